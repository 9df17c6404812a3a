// Intercoolers.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// Columns are name, buying price and sale base; "Pieni cooler" costs 500 and sells from 200 before
// any bonus.
std::span<const PlainPart> Coolers() {
    static constexpr PlainPart kTable[] = {
        {"Pieni cooler", 500, 200},    {"Normaali cooler", 1000, 500},
        {"Sports cooler", 1500, 1000}, {"Iso cooler", 2000, 1500},
        {"Rally cooler", 3000, 2000},  {"Tupla kisa Cooler", 4000, 3000},
    };
    return kTable;
}

}  // namespace vorsti
