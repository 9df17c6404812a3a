/*
 * Turns a dealership vehicle's key into the part names it can be offered. The key selects a row of
 * six list numbers, each number selects a list in its category's family, and `Names` looks up that
 * list's positions in the catalogue.
 */
#include "game/tuning/offer_lists.h"

#include <algorithm>

#include "game/tuning/offer_list_tables.h"

namespace vorsti {

std::span<const OfferList> OfferListFamily(PartCategory c) {
    switch (c) {
        case PartCategory::Moottori:
            return EngineOfferLists();
        case PartCategory::Kansi:
            return HeadOfferLists();
        case PartCategory::Kaasari:
            return FuelOfferLists();
        case PartCategory::Loota:
            return GearboxOfferLists();
        case PartCategory::Turbo:
            return TurboOfferLists();
        case PartCategory::Cooler:
            return CoolerOfferLists();
        // The empty span makes `FindOfferList` return null for every other category.
        default:
            return {};
    }
}

// Numbers start at 1, so engine list 52 is index 51, while 0 and 53 give null. The test comes
// before the unsigned cast, where 0 minus 1 would wrap.
const OfferList* FindOfferList(PartCategory c, int number) {
    const auto family = OfferListFamily(c);
    if (number < 1 || number > static_cast<int>(family.size())) return nullptr;
    return &family[static_cast<std::size_t>(number) - 1];
}

namespace {

std::vector<std::string> Names(PartCategory c, int number) {
    std::vector<std::string> names;
    const OfferList* list = FindOfferList(c, number);
    if (list == nullptr) return names;
    names.reserve(list->positions.size());
    for (const auto position : list->positions) {
        // A position without a catalogue part is skipped, so an index into the names need not
        // match one into `positions`.
        if (const Part* p = PartAt(c, position)) names.emplace_back(p->name);
    }
    return names;
}

}  // namespace

std::optional<VehicleOfferLists> OfferListsFor(std::string_view vehicleKey) {
    const auto choices = VehicleOfferChoices();
    const auto it = std::find_if(choices.begin(), choices.end(), [&](const VehicleOfferChoice& v) {
        return v.vehicle == vehicleKey;
    });
    // An unknown key gives no result at all, unlike a known vehicle with an empty list.
    if (it == choices.end()) return std::nullopt;
    VehicleOfferLists lists;
    lists.engines = Names(PartCategory::Moottori, it->engines);
    lists.heads = Names(PartCategory::Kansi, it->heads);
    lists.carburettors = Names(PartCategory::Kaasari, it->fuel);
    lists.gearboxes = Names(PartCategory::Loota, it->gearboxes);
    lists.turbos = Names(PartCategory::Turbo, it->turbos);
    lists.coolers = Names(PartCategory::Cooler, it->coolers);
    return lists;
}

}  // namespace vorsti
