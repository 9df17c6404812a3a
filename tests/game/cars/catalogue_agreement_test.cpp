// The car rules' tables agree with the parts catalogue and the offer lists
// below them, and the stock car the tests drive is the dealership's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "game/cars/performance_effects.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/tuning/offer_list_tables.h"
#include "game/tuning/offer_lists.h"
#include "game/tuning/part_catalogue.h"
#include "stock_car.h"

namespace vorsti {
namespace {

TEST(OfferLists, EveryDealershipVehicleHasItsSixLists) {
    std::set<std::string_view> keys;
    for (const VehicleOfferChoice& v : VehicleOfferChoices()) {
        EXPECT_TRUE(keys.insert(v.vehicle).second) << v.vehicle;
        const int numbers[] = {v.engines, v.heads, v.fuel, v.gearboxes, v.turbos, v.coolers};
        for (std::size_t f = 0; f < 6; ++f) {
            EXPECT_NE(FindOfferList(kVehicleListCategories[f], numbers[f]), nullptr)
                << v.vehicle << " list " << f;
        }
        const auto lists = OfferListsFor(v.vehicle);
        ASSERT_TRUE(lists.has_value()) << v.vehicle;
        for (const auto* l : {&lists->engines, &lists->heads, &lists->carburettors,
                              &lists->gearboxes, &lists->turbos, &lists->coolers}) {
            EXPECT_FALSE(l->empty()) << v.vehicle;
            EXPECT_EQ(std::set<std::string>(l->begin(), l->end()).size(), l->size()) << v.vehicle;
        }
    }
    // The dealership's vehicles and these lists are the same set of keys.
    EXPECT_EQ(keys.size(), Vehicles().size());
    for (const Vehicle& v : Vehicles()) EXPECT_TRUE(keys.count(v.key)) << v.key;

    EXPECT_FALSE(OfferListsFor("Oma").has_value());
    EXPECT_FALSE(OfferListsFor("picture42").has_value());
    EXPECT_FALSE(OfferListsFor("").has_value());
}

TEST(OfferLists, EveryPartAVehicleComesWithIsInTheCatalogue) {
    std::set<std::string_view> oddRimsUsed;
    for (const Vehicle& v : Vehicles()) {
        const std::pair<PartCategory, std::string_view> fitted[] = {
            {PartCategory::Moottori, v.Moottori},   {PartCategory::Kaasari, v.Kaasari},
            {PartCategory::Loota, v.Loota},         {PartCategory::Kansi, v.Kansi},
            {PartCategory::Perä, v.Perä},           {PartCategory::Turbo, v.Turbo},
            {PartCategory::Pakosarja, v.Pakosarja}, {PartCategory::Putkisto, v.Putkisto},
            {PartCategory::Imusarja, v.Imusarja},
        };
        for (const auto& [category, name] : fitted) {
            if (name.empty()) continue;
            EXPECT_NE(FindPart(category, name), nullptr) << v.key << ": " << name;
        }
        EXPECT_FALSE(v.Moottori.empty()) << v.key;
        if (IsVehicleOnlyRim(v.Vanteet)) {
            oddRimsUsed.insert(v.Vanteet);
        } else {
            EXPECT_NE(FindPart(PartCategory::Vanteet, v.Vanteet), nullptr) << v.key;
        }
    }
    // Each odd rim is there because some vehicle comes with it.
    EXPECT_EQ(oddRimsUsed.size(), VehicleOnlyRims().size());
}

// The performance rows name parts of the same catalogue; a misspelt name
// there would silently do nothing.
TEST(PartCatalogue, PerformanceRowsNameCataloguePartsAndAgreeOnAttributes) {
    for (const PartEffect& e : PartEffects()) {
        if (e.name.empty()) continue;
        EXPECT_NE(FindPart(e.slot, e.name), nullptr) << e.name;
    }
    for (const EnginePart& engine : Engines()) {
        const PartEffect* e = FindEffect(PartCategory::Moottori, engine.name);
        ASSERT_NE(e, nullptr) << engine.name;
        EXPECT_EQ(e->pytty, std::to_string(engine.cylinders)) << engine.name;
    }
    for (const CarburettorPart& c : Carburettors()) {
        const PartEffect* e = FindEffect(PartCategory::Kaasari, c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->fuelKind, c.fuelKind) << c.name;
    }
    for (const PlainPart& g : Gearboxes()) {
        const PartEffect* e = FindEffect(PartCategory::Loota, g.name);
        ASSERT_NE(e, nullptr) << g.name;
        EXPECT_GE(e->gears, 3);
        EXPECT_LE(e->gears, 6);
    }
    for (const TyrePart& t : Tyres()) EXPECT_NE(FindEffect(PartCategory::Kumet, t.name), nullptr);
}

// The stock car is written out for the floors below the car rules; it is the
// dealership's Mosse as it comes.
TEST(StockCar, IsTheDealershipsMosse) {
    GameRecord g;
    test::FitStockMosse(g);
    const Vehicle* v = FindVehicle(g.Vorsti.Auto);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(g.Vorsti.Paino, std::to_string(v->weight));
    const std::pair<const std::string&, std::string_view> fitted[] = {
        {g.Moottori, v->Moottori}, {g.Kaasari, v->Kaasari},     {g.Loota, v->Loota},
        {g.Kansi, v->Kansi},       {g.Pakosarja, v->Pakosarja}, {g.Putkisto, v->Putkisto},
        {g.Imusarja, v->Imusarja}, {g.Vanteet, v->Vanteet},
    };
    for (const auto& [slot, part] : fitted) EXPECT_EQ(slot, part);
}

}  // namespace
}  // namespace vorsti
