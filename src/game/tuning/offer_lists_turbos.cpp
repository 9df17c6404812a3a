// Turbo offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// The shortest list: only row 1 of Turbos(), "Japanilainen pikkuturbo".
constexpr std::uint8_t kT1[] = {1};
constexpr std::uint8_t kT2[] = {1, 2};
constexpr std::uint8_t kT3[] = {1, 3};
constexpr std::uint8_t kT4[] = {1, 2, 3};
constexpr std::uint8_t kT5[] = {1, 3, 4};
constexpr std::uint8_t kT6[] = {1, 3, 5};
// Not ascending: "Katepillarin turbo" (3) comes before "Saksalainen turbo" (2), then "Garret 1"
// (5).
constexpr std::uint8_t kT7[] = {1, 3, 2, 5};
constexpr std::uint8_t kT8[] = {1, 3, 4, 5};
constexpr std::uint8_t kT9[] = {1, 3, 5, 6};
constexpr std::uint8_t kT10[] = {1, 2, 3, 4, 5};
constexpr std::uint8_t kT11[] = {1, 3, 4, 5, 6};
constexpr std::uint8_t kT12[] = {1, 2, 3, 4, 5, 6};
constexpr std::uint8_t kT13[] = {1, 2, 3, 5, 6, 7};
constexpr std::uint8_t kT14[] = {1, 3, 4, 5, 6, 7};
// Has the same members as kT13 in another order, with 2 after 5; the two lists differ only in how
// the offer is arranged.
constexpr std::uint8_t kT15[] = {1, 3, 5, 2, 6, 7};
constexpr std::uint8_t kT16[] = {1, 2, 3, 4, 5, 6, 7};
constexpr std::uint8_t kT17[] = {1, 3, 4, 5, 6, 7, 8};
constexpr std::uint8_t kT18[] = {1, 2, 3, 4, 5, 6, 7, 8};
}  // namespace

// Each row pairs a text key with its array, so a new list needs both the array above and a row
// here; without the row it can't be reached from outside.
std::span<const OfferList> TurboOfferLists() {
    static constexpr OfferList kTable[] = {
        {"T1", kT1},   {"T2", kT2},   {"T3", kT3},   {"T4", kT4},   {"T5", kT5},   {"T6", kT6},
        {"T7", kT7},   {"T8", kT8},   {"T9", kT9},   {"T10", kT10}, {"T11", kT11}, {"T12", kT12},
        {"T13", kT13}, {"T14", kT14}, {"T15", kT15}, {"T16", kT16}, {"T17", kT17}, {"T18", kT18},
    };
    return kTable;
}

}  // namespace vorsti
