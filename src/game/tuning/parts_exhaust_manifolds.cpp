// Exhaust manifolds; the sheet-metal headers cannot go with a turbo.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

std::span<const ExhaustManifoldPart> ExhaustManifolds() {
    static constexpr ExhaustManifoldPart kTable[] = {
        {"vakio sarja", 100, 50, false},         {"Ruiskun pakosarja", 500, 200, false},
        {"Turbon pakosarja", 800, 450, false},   {"Amis Peltisarja", 1000, 500, true},
        {"Tehdas Peltisarja", 1500, 1000, true}, {"Sports Peltisarja", 2000, 1500, true},
        {"Ralli Peltisarja", 3000, 2500, true},
    };
    return kTable;
}

}  // namespace vorsti
