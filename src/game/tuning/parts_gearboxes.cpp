// Gearboxes.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// The gearbox offer lists refer to these rows by number. Sorting by price would swap "5-v Sports"
// (2000) and "6-v" (1800) and alter those offers.
std::span<const PlainPart> Gearboxes() {
    static constexpr PlainPart kTable[] = {
        {"vakio laatikko", 100, 60}, {"automaatti", 150, 80},   {"3-v", 200, 100},
        {"4-v", 300, 200},           {"4-v Getrac", 600, 300},  {"5-v", 800, 400},
        {"5-v Getrac", 1000, 500},   {"5-v Sports", 2000, 700}, {"6-v", 1800, 1000},
        {"6-v Rally", 3000, 1500},
    };
    return kTable;
}

}  // namespace vorsti
