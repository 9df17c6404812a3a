// Cylinder heads with the cylinder counts each fits.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// A 0 in the cylinder pair means no second count, as in {5, 0}. The standard head has {0, 0}
// because its fitsEvery flag makes HeadFits() return before reading the pair.
std::span<const HeadPart> Heads() {
    static constexpr HeadPart kTable[] = {
        {"vakio kansi", 100, 50, true, {0, 0}},       {"8-venttiilinen", 200, 100, false, {4, 0}},
        {"10-venttiilinen", 300, 200, false, {5, 0}}, {"12-venttiilinen", 600, 300, false, {6, 0}},
        {"16-v twincam", 800, 700, false, {4, 8}},    {"20-v twincam", 1000, 900, false, {5, 10}},
        {"24-v twincam", 1500, 1300, false, {6, 12}}, {"32-v twincam", 2000, 1700, false, {8, 0}},
        {"40-v twincam", 4000, 3000, false, {10, 0}}, {"48-v twincam", 5000, 4000, false, {12, 0}},
    };
    return kTable;
}

}  // namespace vorsti
