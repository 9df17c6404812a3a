/*
 * Flattens the typed price lists into uniform Part rows, one vector per category, and answers
 * look-ups by position or exact name. The index is built once, on first use, and is only read
 * afterwards; CategorySize, PartAt and FindPart work from it. Attributes that Part doesn't carry,
 * such as cylinders or fuel kind, are found by scanning the typed tables through FindRow.
 * SaleBaseOf joins catalogue parts, accessories and vehicle-only rims into one answer.
 */
#include "game/tuning/part_catalogue.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vorsti {

namespace {

// Every category's rows seen as plain parts, and a name index over them.
struct Index {
    // Indexed directly by category number, hence the extra element: slot 0 stays empty because
    // categories start at 1.
    std::array<std::vector<Part>, kPartCategoryCount + 1> byCategory;
    // Keys are views and values point into byCategory, so neither the names nor the vectors may
    // move or change once this is filled.
    std::unordered_map<std::string_view, const Part*> byName;

    template <typename Row>
    void add(PartCategory c, std::span<const Row> rows) {
        auto& list = byCategory[static_cast<int>(c)];
        int position = 0;
        for (const Row& r : rows) {
            bool flat = false;
            // Only TyrePart has a flatSale field; the compile-time test keeps the access from
            // being compiled for the other row types.
            if constexpr (std::is_same_v<Row, TyrePart>) flat = r.flatSale;
            list.push_back(Part{c, ++position, r.name, r.buy, r.saleBase, flat});
        }
    }

    // The name index is filled after every add(), since push_back can reallocate a vector and
    // invalidate pointers taken earlier.
    Index() {
        add(PartCategory::Moottori, Engines());
        add(PartCategory::Kansi, Heads());
        add(PartCategory::Nokka, Camshafts());
        add(PartCategory::Kaasari, Carburettors());
        add(PartCategory::Loota, Gearboxes());
        add(PartCategory::Perä, RearAxles());
        add(PartCategory::Turbo, Turbos());
        add(PartCategory::Cooler, Coolers());
        add(PartCategory::Pakosarja, ExhaustManifolds());
        add(PartCategory::Putkisto, ExhaustPipes());
        add(PartCategory::Vanteet, Rims());
        add(PartCategory::Kumet, Tyres());
        add(PartCategory::Imusarja, IntakeManifolds());
        add(PartCategory::Alusta, Suspensions());
        // Names are unique across the catalogue; the first one wins should
        // that ever change.
        for (const auto& list : byCategory)
            for (const Part& p : list) byName.emplace(p.name, &p);
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

// Linear search that returns a pointer into the table itself, or null when no name matches
// exactly.
template <typename Row>
const Row* FindRow(std::span<const Row> rows, std::string_view name) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Relies on PartCategories() being in category order: Turbo, number 7, is read from index 6. There
// is no range check.
const PartCategoryInfo& CategoryInfo(PartCategory c) {
    return PartCategories()[static_cast<std::size_t>(c) - 1];
}

int CategorySize(PartCategory c) {
    return static_cast<int>(TheIndex().byCategory[static_cast<int>(c)].size());
}

// Position 1 is index 0; zero, negative and too large positions give null.
const Part* PartAt(PartCategory c, int position) {
    const auto& list = TheIndex().byCategory[static_cast<int>(c)];
    if (position < 1 || position > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(position) - 1];
}

const Part* FindPart(std::string_view name) {
    const auto& byName = TheIndex().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// A name that exists in another category gives null, just like an unknown one.
const Part* FindPart(PartCategory c, std::string_view name) {
    const Part* p = FindPart(name);
    return p != nullptr && p->category == c ? p : nullptr;
}

const Accessory* FindAccessory(std::string_view name) { return FindRow(Accessories(), name); }

bool IsVehicleOnlyRim(std::string_view name) {
    const auto rims = VehicleOnlyRims();
    return std::find(rims.begin(), rims.end(), name) != rims.end();
}

std::optional<int> EngineCylinders(std::string_view engine) {
    const EnginePart* e = FindRow(Engines(), engine);
    if (e == nullptr) return std::nullopt;
    return e->cylinders;
}

std::optional<std::string_view> FuelKind(std::string_view carburettor) {
    const CarburettorPart* c = FindRow(Carburettors(), carburettor);
    if (c == nullptr) return std::nullopt;
    return c->fuelKind;
}

bool IsHeaderManifold(std::string_view manifold) {
    const ExhaustManifoldPart* m = FindRow(ExhaustManifolds(), manifold);
    return m != nullptr && m->header;
}

const TyrePart* FindTyre(std::string_view tyre) { return FindRow(Tyres(), tyre); }

std::optional<IntakeNeeds> IntakeNeedsOf(std::string_view intakeManifold) {
    const IntakeManifoldPart* m = FindRow(IntakeManifolds(), intakeManifold);
    if (m == nullptr) return std::nullopt;
    return m->needs;
}

bool HeadFits(std::string_view head, int cylinders) {
    const HeadPart* h = FindRow(Heads(), head);
    if (h == nullptr) return false;
    if (h->fitsEvery) return true;
    // The cylinder pairs are padded with 0, so a count of 0 must be refused first or it would
    // match the padding of {4, 0}. For "16-v twincam", {4, 8}, a count of 8 fits and 6 doesn't.
    return cylinders > 0 &&
           std::find(h->cylinders.begin(), h->cylinders.end(), cylinders) != h->cylinders.end();
}

// Tries parts, then accessories, then vehicle-only rims. The rim "15´" gives {0, false}, while
// "Elokuva Renkaat" gives {0, true} and so gets no bonus.
std::optional<SaleBase> SaleBaseOf(std::string_view name) {
    if (const Part* p = FindPart(name)) return SaleBase{p->saleBase, p->flatSale};
    if (const Accessory* a = FindAccessory(name)) return SaleBase{a->saleBase, a->flatSale};
    if (IsVehicleOnlyRim(name)) return SaleBase{0, false};
    return std::nullopt;
}

}  // namespace vorsti
