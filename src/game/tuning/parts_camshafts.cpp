// Camshafts.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// Row order defines the position used by PartAt(): "180 nokka" is 2. Append new rows at the end to
// keep existing positions stable.
std::span<const PlainPart> Camshafts() {
    static constexpr PlainPart kTable[] = {
        {"vakio nokka", 100, 40},        {"180 nokka", 300, 100},
        {"200 nokka", 500, 300},         {"230 sports nokka", 700, 500},
        {"260 sports nokka", 900, 700},  {"290 ralli nokka", 1200, 900},
        {"320 ralli nokka", 1500, 1000}, {"350 ralli nokka", 2000, 1500},
        {"400 super nokka", 3000, 2000},
    };
    return kTable;
}

}  // namespace vorsti
