// Intercooler offer lists: catalogue positions in offer order.
#include "game/tuning/offer_list_tables.h"

namespace vorsti {

namespace {
// Each list extends the one before by one position, so C4 offers 1 to 4.
constexpr std::uint8_t kC1[] = {1};
constexpr std::uint8_t kC2[] = {1, 2};
constexpr std::uint8_t kC3[] = {1, 2, 3};
constexpr std::uint8_t kC4[] = {1, 2, 3, 4};
constexpr std::uint8_t kC5[] = {1, 2, 3, 4, 5};
constexpr std::uint8_t kC6[] = {1, 2, 3, 4, 5, 6};
}  // namespace

std::span<const OfferList> CoolerOfferLists() {
    // Static, because the returned span only points at the rows. Row order sets the list number.
    static constexpr OfferList kTable[] = {
        {"C1", kC1}, {"C2", kC2}, {"C3", kC3}, {"C4", kC4}, {"C5", kC5}, {"C6", kC6},
    };
    return kTable;
}

}  // namespace vorsti
