// The fixed offer lists, filled in this order at each opening of the parts
// screen: camshafts, rear axles, exhaust pipes, exhaust manifolds, rims,
// tyres, intake manifolds, suspensions.
#include "game/tuning/fixed_offer_lists.h"

namespace vorsti {

namespace {

using C = PartCategory;
using G = OfferGate;

// ComputeFixedOfferLists appends names in row order, so moving a row within its category moves the
// name on the parts screen. The number is a place in the category's price list, not in the offer:
// with `goneOn` closed the rims run 1 to 13, and once it opens, 14 stands between 9 and 10.
constexpr FixedOfferEntry kEntries[] = {
    {C::Nokka, 1, G::always},
    {C::Nokka, 2, G::always},
    {C::Nokka, 3, G::always},
    {C::Nokka, 4, G::always},
    {C::Nokka, 5, G::always},
    {C::Nokka, 6, G::always},
    {C::Nokka, 7, G::topDivision},
    {C::Nokka, 8, G::championship},
    {C::Nokka, 9, G::goneOn},

    {C::Perä, 1, G::always},
    {C::Perä, 2, G::always},
    {C::Perä, 3, G::always},
    {C::Perä, 4, G::always},

    {C::Putkisto, 1, G::always},
    {C::Putkisto, 2, G::always},
    {C::Putkisto, 3, G::always},
    {C::Putkisto, 4, G::always},
    {C::Putkisto, 5, G::always},
    {C::Putkisto, 6, G::always},
    {C::Putkisto, 7, G::always},
    {C::Putkisto, 8, G::always},
    {C::Putkisto, 9, G::always},

    {C::Pakosarja, 1, G::always},
    {C::Pakosarja, 2, G::always},
    {C::Pakosarja, 3, G::always},
    {C::Pakosarja, 4, G::always},
    {C::Pakosarja, 5, G::always},
    {C::Pakosarja, 6, G::always},
    {C::Pakosarja, 7, G::goneOn},

    // The dearest carbon rim comes before the other carbon ones.
    {C::Vanteet, 1, G::always},
    {C::Vanteet, 2, G::always},
    {C::Vanteet, 3, G::always},
    {C::Vanteet, 4, G::always},
    {C::Vanteet, 5, G::always},
    {C::Vanteet, 6, G::always},
    {C::Vanteet, 7, G::always},
    {C::Vanteet, 8, G::always},
    {C::Vanteet, 9, G::always},
    {C::Vanteet, 14, G::goneOn},
    {C::Vanteet, 10, G::always},
    {C::Vanteet, 11, G::always},
    {C::Vanteet, 12, G::always},
    {C::Vanteet, 13, G::always},

    {C::Kumet, 1, G::always},
    {C::Kumet, 2, G::always},
    {C::Kumet, 3, G::always},
    {C::Kumet, 4, G::always},
    {C::Kumet, 5, G::always},
    {C::Kumet, 6, G::always},
    {C::Kumet, 7, G::always},
    {C::Kumet, 8, G::always},
    {C::Kumet, 9, G::always},
    {C::Kumet, 10, G::always},
    {C::Kumet, 11, G::always},
    {C::Kumet, 12, G::always},
    {C::Kumet, 13, G::always},
    {C::Kumet, 14, G::always},
    {C::Kumet, 15, G::always},
    {C::Kumet, 16, G::always},
    {C::Kumet, 17, G::always},
    {C::Kumet, 18, G::always},

    {C::Imusarja, 1, G::always},
    {C::Imusarja, 2, G::always},
    {C::Imusarja, 3, G::always},
    {C::Imusarja, 4, G::always},
    {C::Imusarja, 5, G::always},

    {C::Alusta, 1, G::always},
    {C::Alusta, 2, G::always},
    {C::Alusta, 3, G::always},
    {C::Alusta, 4, G::always},
    {C::Alusta, 5, G::always},
};

// The year given is the first one on sale: turbos are missing in 1974 and there in 1975. A
// category without a row has no limit.
constexpr YearLimit kYearLimits[] = {
    {C::Turbo, 1975},
    {C::Cooler, 1977},
};

}  // namespace

// The span looks straight into the constant table, so it stays valid for the whole run and callers
// need no copy.
std::span<const FixedOfferEntry> FixedOfferEntries() { return kEntries; }

std::span<const YearLimit> YearLimits() { return kYearLimits; }

OfferGates GatesOf(const GameRecord& g) {
    // `Divisioona` is a string_view here, so the result refers to text it does not own. Use it
    // while that text stands unchanged, and take a new one after the division changes.
    return OfferGates{g.Divisioona, g.Vorsti.smpokaali.won(), g.Jatkokerrat, g.Vuosi};
}

// Each gate looks at one fact alone and none includes another: holding the trophy opens
// `championship` but not `topDivision` in a lower division.
bool GateOpen(OfferGate gate, const OfferGates& s) {
    switch (gate) {
        case OfferGate::always:
            return true;
        case OfferGate::topDivision:
            return s.Divisioona == "1" || s.Divisioona == "Funny" || s.Divisioona == "TopFuel";
        case OfferGate::championship:
            return s.smpokaali;
        case OfferGate::goneOn:
            return s.Jatkokerrat > 0;
    }
    // Reached only by a value outside the enum; such an entry stays off the lists.
    return false;
}

bool OnSaleIn(PartCategory c, int year) {
    for (const YearLimit& limit : kYearLimits) {
        // One matching limit is enough to refuse; a category that matches no row falls through to
        // true.
        if (limit.category == c && year < limit.fromYear) return false;
    }
    return true;
}

// Starts from empty lists each time, so nothing offered under an earlier career state carries
// over. In division "1" without the trophy and with `Jatkokerrat` 0, the gates pass camshafts 1 to
// 7, exhaust manifolds 1 to 6 and rims 1 to 13.
FixedOfferLists ComputeFixedOfferLists(const OfferGates& s) {
    FixedOfferLists out;
    for (const FixedOfferEntry& e : kEntries) {
        if (!GateOpen(e.gate, s)) continue;
        // A position the catalogue does not know is skipped without a gap, so an index in the
        // finished list need not match the price-list position.
        if (const Part* p = PartAt(e.category, e.position)) {
            out.lists[static_cast<std::size_t>(e.category)].emplace_back(p->name);
        }
    }
    // Turbos and coolers get only a flag here, as the table has no rows for them and their lists
    // stay empty. For 1976 this gives turbos true and coolers false.
    out.turbosOnSale = OnSaleIn(PartCategory::Turbo, s.Vuosi);
    out.coolersOnSale = OnSaleIn(PartCategory::Cooler, s.Vuosi);
    return out;
}

}  // namespace vorsti
