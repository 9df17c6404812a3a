/*
 * Checks which parts each vehicle is offered. Every offer list holds positions in the catalogue of
 * its own category, and the first test follows those numbers to real parts. The others start from
 * a vehicle's picture name and compare the part names that come out, since the order of a list is
 * part of what the player sees.
 */
#include "game/tuning/offer_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/tuning/offer_list_tables.h"
#include "game/tuning/part_catalogue.h"

namespace vorsti {
namespace {

// A name that is missing gives the size of the list, one past the last valid index.
std::ptrdiff_t IndexOf(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) - list.begin();
}

TEST(OfferLists, EveryListNamesExistingPositionsOnce) {
    // One letter per category, in the order of kVehicleListCategories, so a new category needs its
    // letter here. Lists are numbered from 1: the first engine list, at index 0, is M1.
    const char letters[] = "MKSLTC";
    for (std::size_t f = 0; f < kVehicleListCategories.size(); ++f) {
        const PartCategory c = kVehicleListCategories[f];
        const auto family = OfferListFamily(c);
        ASSERT_FALSE(family.empty());
        for (std::size_t i = 0; i < family.size(); ++i) {
            const OfferList& list = family[i];
            EXPECT_EQ(list.id, letters[f] + std::to_string(i + 1));
            EXPECT_EQ(FindOfferList(c, static_cast<int>(i + 1)), &list);
            ASSERT_FALSE(list.positions.empty()) << list.id;
            std::set<int> seen;
            for (const int pos : list.positions) {
                EXPECT_NE(PartAt(c, pos), nullptr) << list.id << " position " << pos;
                // The second value of insert is false when the position was already there. The set
                // is new for each list, because different lists may share parts.
                EXPECT_TRUE(seen.insert(pos).second) << list.id << " repeats " << pos;
            }
        }
        EXPECT_EQ(FindOfferList(c, 0), nullptr);
        EXPECT_EQ(FindOfferList(c, static_cast<int>(family.size()) + 1), nullptr);
    }
    EXPECT_EQ(EngineOfferLists().size(), 52u);
    EXPECT_EQ(HeadOfferLists().size(), 18u);
    EXPECT_EQ(FuelOfferLists().size(), 18u);
    EXPECT_EQ(GearboxOfferLists().size(), 13u);
    EXPECT_EQ(TurboOfferLists().size(), 18u);
    EXPECT_EQ(CoolerOfferLists().size(), 6u);
    EXPECT_TRUE(OfferListFamily(PartCategory::Nokka).empty());
}

TEST(OfferLists, RiemukuplaOffersThirtyEnginesInItsOwnOrder) {
    const auto lists = OfferListsFor("Picture74");
    ASSERT_TRUE(lists.has_value());
    const auto& engines = lists->engines;
    EXPECT_EQ(engines.size(), 30u);
    EXPECT_EQ(std::count(engines.begin(), engines.end(), "2.8s-6"), 1);
    const auto at = IndexOf(engines, "2.8s-6");
    // Read together, the three comparisons also prove that the names are present: each index is
    // below the next and the last is below the size, so none can be the value for a missing name.
    EXPECT_LT(IndexOf(engines, "2.5s-6"), at);
    EXPECT_LT(at, IndexOf(engines, "3.0s-6"));
    EXPECT_LT(IndexOf(engines, "3.0s-6"), static_cast<std::ptrdiff_t>(engines.size()));
    // The V-engines come after the straight ones up to 3.8.
    EXPECT_LT(IndexOf(engines, "3.8s-6"), IndexOf(engines, "2.5v-6"));
    EXPECT_EQ(engines.front(), "1.0s-4");
    EXPECT_EQ(engines.back(), "10.5v-12");
}

TEST(OfferLists, OctaviaTurbosInOfferOrder) {
    const auto lists = OfferListsFor("Picture94");
    ASSERT_TRUE(lists.has_value());
    EXPECT_EQ(lists->turbos,
              (std::vector<std::string>{"Japanilainen pikkuturbo", "Katepillarin turbo",
                                        "Saksalainen turbo", "Garret 1"}));
}

TEST(OfferLists, SuzukiLava) {
    const auto lists = OfferListsFor("Picture42");
    ASSERT_TRUE(lists.has_value());
    EXPECT_EQ(lists->engines,
              (std::vector<std::string>{"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4"}));
    EXPECT_EQ(lists->heads,
              (std::vector<std::string>{"vakio kansi", "8-venttiilinen", "16-v twincam"}));
    EXPECT_EQ(lists->gearboxes,
              (std::vector<std::string>{"vakio laatikko", "automaatti", "3-v", "4-v", "5-v"}));
    EXPECT_EQ(lists->turbos, std::vector<std::string>{"Japanilainen pikkuturbo"});
    EXPECT_EQ(lists->coolers, std::vector<std::string>{"Pieni cooler"});
    EXPECT_EQ(lists->carburettors.size(), 14u);
    EXPECT_EQ(lists->carburettors.back(), "2x50mm Dellorton tuplat");
}

}  // namespace
}  // namespace vorsti
