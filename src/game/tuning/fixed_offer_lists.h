#pragma once
// The offer lists the parts screen builds from the catalogue each time it
// opens, with the entries that only open up later in a career, and the years
// before which turbos and coolers do not exist yet.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/record/game_record.h"
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// What must hold for an entry to be offered.
enum class OfferGate {
    always,
    topDivision,   // `Divisioona` is "1", "Funny" or "TopFuel"
    championship,  // the `smpokaali` trophy is held
    goneOn,        // `Jatkokerrat` above 0
};

struct FixedOfferEntry {
    PartCategory category;
    int position;  // in the category's price list
    OfferGate gate;
};

// In the order the lists are filled, each list in its offer order.
std::span<const FixedOfferEntry> FixedOfferEntries();

// A category that is not on sale before a year; before it, the slot is
// emptied and the list disabled.
struct YearLimit {
    PartCategory category;
    int fromYear;
};
std::span<const YearLimit> YearLimits();

// The career facts the gates look at.
struct OfferGates {
    std::string_view Divisioona;
    bool smpokaali = false;
    int Jatkokerrat = 0;
    int Vuosi = 0;
};
OfferGates GatesOf(const GameRecord& g);
bool GateOpen(OfferGate gate, const OfferGates& s);

struct FixedOfferLists {
    // Names by category number (index 0 unused); only the fixed categories
    // (3, 6, 9, 10, 11, 12, 13, 14) are filled.
    std::array<std::vector<std::string>, kPartCategoryCount + 1> lists{};
    bool turbosOnSale = true;   // `Combo7` enabled; otherwise `Turbo` is emptied
    bool coolersOnSale = true;  // `Combo8` enabled; otherwise `Cooler` is emptied
};

// The fixed lists and the year limits for a career state.
FixedOfferLists ComputeFixedOfferLists(const OfferGates& s);
inline FixedOfferLists ComputeFixedOfferLists(const GameRecord& g) {
    return ComputeFixedOfferLists(GatesOf(g));
}
// Whether a category is on sale in a year (only turbos and coolers have limits).
bool OnSaleIn(PartCategory c, int year);

}  // namespace vorsti
