// Gearbox offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// Positions count from 1 in the Gearboxes() table, so {1, 4, 6} offers "vakio laatikko", "4-v" and
// "5-v"; inserting a gearbox there shifts the meaning of these numbers.
constexpr std::uint8_t kL1[] = {1, 4, 6};
constexpr std::uint8_t kL2[] = {1, 2, 3, 4};
constexpr std::uint8_t kL3[] = {1, 3, 4, 6};
constexpr std::uint8_t kL4[] = {1, 2, 3, 4, 5};
constexpr std::uint8_t kL5[] = {1, 2, 3, 4, 6};
constexpr std::uint8_t kL6[] = {1, 2, 3, 4, 5, 6};
constexpr std::uint8_t kL7[] = {1, 2, 3, 4, 6, 8};
constexpr std::uint8_t kL8[] = {1, 2, 3, 4, 5, 6, 7};
// Skips positions 3, 5 and 7, which leaves out "3-v", "4-v Getrac" and "5-v Getrac".
constexpr std::uint8_t kL9[] = {1, 2, 4, 6, 8, 9, 10};
constexpr std::uint8_t kL10[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t kL11[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::uint8_t kL12[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
constexpr std::uint8_t kL13[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}  // namespace

std::span<const OfferList> GearboxOfferLists() {
    // Static, because the returned span only refers to the table and would dangle if the array
    // ended with the call.
    static constexpr OfferList kTable[] = {
        {"L1", kL1},   {"L2", kL2},   {"L3", kL3},   {"L4", kL4}, {"L5", kL5},
        {"L6", kL6},   {"L7", kL7},   {"L8", kL8},   {"L9", kL9}, {"L10", kL10},
        {"L11", kL11}, {"L12", kL12}, {"L13", kL13},
    };
    return kTable;
}

}  // namespace vorsti
