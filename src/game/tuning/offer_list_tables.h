#pragma once
// The per-vehicle offer lists: numbered lists of catalogue positions for the
// six categories a vehicle decides (engines M, heads K, fuel systems S,
// gearboxes L, turbos T, coolers C), and which lists each dealership vehicle
// gets.
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tuning/part_catalogue.h"

namespace vorsti {

// One list: catalogue positions in the order the offer list shows them.
struct OfferList {
    std::string_view id;  // "M10", "K3"...
    std::span<const std::uint8_t> positions;
};

// Each family in number order: list n is at index n - 1.
std::span<const OfferList> EngineOfferLists();   // M1-M52
std::span<const OfferList> HeadOfferLists();     // K1-K18
std::span<const OfferList> FuelOfferLists();     // S1-S18
std::span<const OfferList> GearboxOfferLists();  // L1-L13
std::span<const OfferList> TurboOfferLists();    // T1-T18
std::span<const OfferList> CoolerOfferLists();   // C1-C6

// The list numbers a dealership vehicle gets, by family.
struct VehicleOfferChoice {
    std::string_view vehicle;  // dealership key
    int engines, heads, fuel, gearboxes, turbos, coolers;
};
std::span<const VehicleOfferChoice> VehicleOfferChoices();

// The six vehicle-decided categories, in the order of a vehicle's lists.
inline constexpr std::array<PartCategory, 6> kVehicleListCategories{
    PartCategory::Moottori, PartCategory::Kansi, PartCategory::Kaasari,
    PartCategory::Loota,    PartCategory::Turbo, PartCategory::Cooler};

// The family of lists for one of the six categories (empty for the others).
std::span<const OfferList> OfferListFamily(PartCategory c);
// List n of a category's family, or null.
const OfferList* FindOfferList(PartCategory c, int number);

}  // namespace vorsti
