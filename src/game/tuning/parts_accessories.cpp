// Accessories: sold only through the magazine, belonging to no category.
#include "game/tuning/part_catalogue.h"

namespace vorsti {

// SaleBaseOf() looks here only after the catalogue parts, so an accessory sharing a part's name
// would sell as the part. "Tekomännät" has base 0 without the flat flag, leaving its price to the
// bonus.
std::span<const Accessory> Accessories() {
    static constexpr Accessory kTable[] = {
        {"Auto hi-fi laitteet", 1000, false, AccessoryUse::hifi},
        {"Sports mittaristo", 280, false, AccessoryUse::gauges},
        {"Ralli ratti & penkki", 600, false, AccessoryUse::rallyWheel},
        {"Nopat ja kuuset", 5, true, AccessoryUse::dice},
        {"Paukkulaakerit", 15, true, AccessoryUse::none},
        {"Kampikammion valo", 10, true, AccessoryUse::none},
        {"Kissanpentuja", 10, true, AccessoryUse::none},
        {"Tekomännät", 0, false, AccessoryUse::none},
    };
    return kTable;
}

}  // namespace vorsti
