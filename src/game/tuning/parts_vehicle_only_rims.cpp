// Rims some vehicles come with that are not on the price list.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

std::span<const std::string_view> VehicleOnlyRims() {
    static constexpr std::string_view kTable[] = {
        "10'-Murren vanteet",
        "12´- Minin vanteet",
        "13´-Festivalvanteet",
        "13´-LadaSportit",
        "15´",
        "50'-Traktorinvanteet",
        "Prätkän vanteet",
    };
    return kTable;
}

}  // namespace vorsti
