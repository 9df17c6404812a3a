// Carburettors and injection with the fuel-system kind each gives.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// FuelKind() returns the last column, which can't be inferred from the name: "vakio ruisku" is of
// kind "ruisku", not "vakio". Positions 1 to 11 are "vakio", 12 to 14 "tuplat" and 15 to 19
// "ruisku".
std::span<const CarburettorPart> Carburettors() {
    // Not sorted by price: "50mm 1-k Dellorto" costs 550 and the next row 500, so position says
    // nothing certain about cost.
    static constexpr CarburettorPart kTable[] = {
        {"vakio kaasari", 100, 20, "vakio"},
        {"30mm 1-k Ping", 150, 50, "vakio"},
        {"35mm 1-k Solex", 200, 80, "vakio"},
        {"40mm 1-k Vajert", 300, 100, "vakio"},
        {"45mm 1-k Weber", 400, 200, "vakio"},
        {"50mm 1-k Dellorto", 550, 300, "vakio"},
        {"30mm/30mm 2-k Solex", 500, 400, "vakio"},
        {"35mm/35mm 2-k Solex", 600, 500, "vakio"},
        {"38mm/38mm 2-k Weber", 700, 600, "vakio"},
        {"35mm/45mm 2-k Vajert", 800, 700, "vakio"},
        {"40mm/40mm 2-k Dellorto", 1000, 800, "vakio"},
        {"2x35mm Solexin tuplat", 1200, 900, "tuplat"},
        {"2x45mm Weberin tuplat", 1400, 1000, "tuplat"},
        {"2x50mm Dellorton tuplat", 1600, 1200, "tuplat"},
        {"vakio ruisku", 2000, 1000, "ruisku"},
        {"1-piste ruisku", 2300, 1800, "ruisku"},
        {"2-piste ruisku", 2600, 2100, "ruisku"},
        {"4-piste ruisku", 4000, 2500, "ruisku"},
        {"Kisa viritys ruisku", 5000, 3000, "ruisku"},
    };
    return kTable;
}

}  // namespace vorsti
