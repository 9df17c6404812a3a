// Rear axles, for rear-wheel drive only.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

std::span<const PlainPart> RearAxles() {
    static constexpr PlainPart kTable[] = {
        {"vakio perä", 100, 10},
        {"pitkävälitteinen", 150, 50},
        {"lyhytvälitteinen", 300, 100},
        {"superlyhyt", 500, 150},
    };
    return kTable;
}

}  // namespace vorsti
