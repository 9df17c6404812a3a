// Suspensions; a car from the dealership has the standard one.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

std::span<const PlainPart> Suspensions() {
    static constexpr PlainPart kTable[] = {
        {"vakio alusta", 100, 50},  {"40 mm alusta", 200, 100},      {"60 mm alusta", 300, 200},
        {"80 mm alusta", 400, 300}, {"Konin säädettävä", 1000, 850},
    };
    return kTable;
}

}  // namespace vorsti
