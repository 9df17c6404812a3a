// Carburettor and injection offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// Every fuel list begins with position 1. S1 to S4 then jump straight to 7, and each adds one more
// position at the end.
constexpr std::uint8_t kS1[] = {1, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::uint8_t kS2[] = {1, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::uint8_t kS3[] = {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::uint8_t kS4[] = {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// Has 6 but stops at 17, while S6 lacks 6 and goes on to 18, so neither contains the other.
constexpr std::uint8_t kS5[] = {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr std::uint8_t kS6[] = {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::uint8_t kS7[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Same length as S7, but with 15 in place of 14.
constexpr std::uint8_t kS8[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
constexpr std::uint8_t kS9[] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr std::uint8_t kS10[] = {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::uint8_t kS11[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Position 4 alone is missing between 1 and 16.
constexpr std::uint8_t kS12[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::uint8_t kS13[] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::uint8_t kS14[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::uint8_t kS15[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// The only list with position 19; the longer S18 stops at 18.
constexpr std::uint8_t kS16[] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::uint8_t kS17[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr std::uint8_t kS18[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
}  // namespace

std::span<const OfferList> FuelOfferLists() {
    // Rows run from shorter to longer lists, but the row is also the list number, so a new list
    // goes last whatever its length.
    static constexpr OfferList kTable[] = {
        {"S1", kS1},   {"S2", kS2},   {"S3", kS3},   {"S4", kS4},   {"S5", kS5},   {"S6", kS6},
        {"S7", kS7},   {"S8", kS8},   {"S9", kS9},   {"S10", kS10}, {"S11", kS11}, {"S12", kS12},
        {"S13", kS13}, {"S14", kS14}, {"S15", kS15}, {"S16", kS16}, {"S17", kS17}, {"S18", kS18},
    };
    return kTable;
}

}  // namespace vorsti
