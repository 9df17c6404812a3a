#pragma once
// Every part the game knows: the fourteen categories with their price lists,
// the odd rims some vehicles come with, and the accessories the magazine sells.
// Names are compared as exact texts everywhere ("´" is not "'").
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorsti {

// Category numbers as the parts screen keeps them, one per part slot.
enum class PartCategory : std::uint8_t {
    Moottori = 1,
    Kansi = 2,
    Nokka = 3,
    Kaasari = 4,
    Loota = 5,
    Perä = 6,
    Turbo = 7,
    Cooler = 8,
    Pakosarja = 9,
    Putkisto = 10,
    Vanteet = 11,
    Kumet = 12,
    Imusarja = 13,
    Alusta = 14,
};
inline constexpr int kPartCategoryCount = 14;

// How a category shows on the parts screen.
struct PartCategoryInfo {
    PartCategory category;
    std::string_view slot;         // the part slot it fills
    int combo;                     // the offer list is `Combo<n>`
    std::string_view title;        // what the closed list shows
    std::string_view tooltip;      // the list's tooltip
    std::string_view fittedLabel;  // the label that shows the fitted part
    std::string_view picture;      // the small picture under kuvat
    bool perVehicle;               // filled at purchase, not at each opening
};

// One row of a category's price list; its position is its index + 1.
struct PlainPart {
    std::string_view name;
    int buy;       // mk
    int saleBase;  // what a sale starts from; a random bonus is added
};

struct EnginePart {
    std::string_view name;
    int buy;
    int saleBase;
    int cylinders;
};

struct HeadPart {
    std::string_view name;
    int buy;
    int saleBase;
    bool fitsEvery;                // the standard head fits any engine
    std::array<int, 2> cylinders;  // otherwise the cylinder counts it fits
};

struct CarburettorPart {
    std::string_view name;
    int buy;
    int saleBase;
    std::string_view fuelKind;  // "vakio", "tuplat" or "ruisku"
};

struct ExhaustManifoldPart {
    std::string_view name;
    int buy;
    int saleBase;
    bool header;  // a sheet-metal header, never with a turbo
};

struct TyrePart {
    std::string_view name;
    int buy;
    int saleBase;
    bool flatSale;   // sold for the base alone, no bonus
    int life;        // races the tyres last
    int trackWidth;  // twips, the width of the tyre marks in a race
};

// What an intake manifold needs from the fuel system.
enum class IntakeNeeds {
    vakio,          // the standard carburettors
    tuplat,         // twin carburettors
    turbo,          // a turbo
    ruisku,         // injection
    ruiskuOrTurbo,  // injection or a turbo
};

struct IntakeManifoldPart {
    std::string_view name;
    int buy;
    int saleBase;
    IntakeNeeds needs;
};

// What fitting an accessory does.
enum class AccessoryUse {
    hifi,        // shown on the parts screen's `Stereot`
    gauges,      // sports gauges on the race screen
    rallyWheel,  // rally steering wheel and bucket seats
    dice,        // fuzzy dice on the race screen
    none,        // cannot be fitted
};

struct Accessory {
    std::string_view name;
    int saleBase;
    bool flatSale;
    AccessoryUse use;
};

// The tables, each in catalogue order.
std::span<const PartCategoryInfo> PartCategories();  // categories 1 to 14
std::span<const EnginePart> Engines();
std::span<const HeadPart> Heads();
std::span<const PlainPart> Camshafts();
std::span<const CarburettorPart> Carburettors();
std::span<const PlainPart> Gearboxes();
std::span<const PlainPart> RearAxles();
std::span<const PlainPart> Turbos();
std::span<const PlainPart> Coolers();
std::span<const ExhaustManifoldPart> ExhaustManifolds();
std::span<const PlainPart> ExhaustPipes();
std::span<const PlainPart> Rims();
std::span<const TyrePart> Tyres();
std::span<const IntakeManifoldPart> IntakeManifolds();
std::span<const PlainPart> Suspensions();
// Rims some vehicles come with that the price list lacks: they can be sold
// (base 0, bonus only) but never fitted again.
std::span<const std::string_view> VehicleOnlyRims();
std::span<const Accessory> Accessories();

// A catalogue part seen the same way whatever its category.
struct Part {
    PartCategory category;
    int position;  // 1-based, in the category's price list
    std::string_view name;
    int buy;
    int saleBase;
    bool flatSale;
};

const PartCategoryInfo& CategoryInfo(PartCategory c);
// Number of entries in a category's price list.
int CategorySize(PartCategory c);
// The part at a 1-based position of a category, or null.
const Part* PartAt(PartCategory c, int position);
// The catalogue part with exactly this name, or null (accessories and the
// vehicle-only rims are not catalogue parts).
const Part* FindPart(std::string_view name);
// Same, but only within one category.
const Part* FindPart(PartCategory c, std::string_view name);
const Accessory* FindAccessory(std::string_view name);
bool IsVehicleOnlyRim(std::string_view name);

// Attribute look-ups by name; nothing for a name of another kind.
std::optional<int> EngineCylinders(std::string_view engine);
std::optional<std::string_view> FuelKind(std::string_view carburettor);
bool IsHeaderManifold(std::string_view manifold);
const TyrePart* FindTyre(std::string_view tyre);
std::optional<IntakeNeeds> IntakeNeedsOf(std::string_view intakeManifold);
// Whether a head fits an engine with that many cylinders; false for a name
// that is not a head.
bool HeadFits(std::string_view head, int cylinders);

// What a part, an accessory or a vehicle-only rim sells from; nothing for an
// unknown name.
struct SaleBase {
    int base;
    bool flat;  // no bonus on top
};
std::optional<SaleBase> SaleBaseOf(std::string_view name);

}  // namespace vorsti
