// Intake manifolds with the fuel system each needs.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// Despite its joined name, "ruiskuturbon imusarja" is marked as needing injection or a turbo, not
// both; the other rows each name a single requirement.
std::span<const IntakeManifoldPart> IntakeManifolds() {
    static constexpr IntakeManifoldPart kTable[] = {
        {"vakio imusarja", 100, 40, IntakeNeeds::vakio},
        {"imusarja tuplille", 300, 200, IntakeNeeds::tuplat},
        {"turbon imusarja", 500, 350, IntakeNeeds::turbo},
        {"ruiskun imusarja", 500, 350, IntakeNeeds::ruisku},
        {"ruiskuturbon imusarja", 1000, 800, IntakeNeeds::ruiskuOrTurbo},
    };
    return kTable;
}

}  // namespace vorsti
