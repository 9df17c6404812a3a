// Cylinder-head offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// Numbers are 1-based rows of Heads(): 1, 2 and 5 are "vakio kansi", "8-venttiilinen" and "16-v
// twincam", which all fit a four-cylinder engine.
constexpr std::uint8_t kK1[] = {1, 2, 5};
constexpr std::uint8_t kK2[] = {1, 2, 4, 5};
constexpr std::uint8_t kK3[] = {1, 2, 4, 5, 7};
constexpr std::uint8_t kK4[] = {1, 4, 5, 7, 8};
constexpr std::uint8_t kK5[] = {1, 2, 3, 4, 5, 6};
constexpr std::uint8_t kK6[] = {1, 2, 4, 5, 6, 7};
constexpr std::uint8_t kK7[] = {1, 2, 4, 5, 7, 8};
constexpr std::uint8_t kK8[] = {1, 4, 5, 6, 7, 8};
constexpr std::uint8_t kK9[] = {1, 2, 3, 4, 5, 6, 7};
constexpr std::uint8_t kK10[] = {1, 2, 4, 5, 6, 7, 8};
constexpr std::uint8_t kK11[] = {1, 2, 4, 5, 7, 8, 9};
constexpr std::uint8_t kK12[] = {1, 4, 5, 6, 7, 8, 9};
constexpr std::uint8_t kK13[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t kK14[] = {1, 2, 4, 5, 6, 7, 8, 9};
constexpr std::uint8_t kK15[] = {1, 2, 4, 5, 7, 8, 9, 10};
constexpr std::uint8_t kK16[] = {1, 4, 5, 6, 7, 8, 9, 10};
constexpr std::uint8_t kK17[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
// Holds the same positions as kK17 but puts 7 before 6, so "24-v twincam" is offered ahead of
// "20-v twincam". The order carries meaning, so sorting this row would change the offer.
constexpr std::uint8_t kK18[] = {1, 2, 4, 5, 7, 6, 8, 9, 10};
}  // namespace

// Hands out a view of a static table, so the caller owns nothing and the span stays valid for the
// whole run.
std::span<const OfferList> HeadOfferLists() {
    static constexpr OfferList kTable[] = {
        {"K1", kK1},   {"K2", kK2},   {"K3", kK3},   {"K4", kK4},   {"K5", kK5},   {"K6", kK6},
        {"K7", kK7},   {"K8", kK8},   {"K9", kK9},   {"K10", kK10}, {"K11", kK11}, {"K12", kK12},
        {"K13", kK13}, {"K14", kK14}, {"K15", kK15}, {"K16", kK16}, {"K17", kK17}, {"K18", kK18},
    };
    return kTable;
}

}  // namespace vorsti
