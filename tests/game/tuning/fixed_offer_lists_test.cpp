/*
 * Checks which parts are offered for the categories that do not depend on the vehicle.
 * ComputeFixedOfferLists takes either a set of gates (division, trophy, having gone on, year) or
 * the game record, and returns one list per category plus flags for turbos and coolers. The tests
 * open the gates one by one and together, and compare the lists with the part catalogue.
 */
#include "game/tuning/fixed_offer_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vorsti {
namespace {

// Categories are numbered from 1 and the number is used as the index as it is, with nothing
// subtracted.
const std::vector<std::string>& List(const FixedOfferLists& f, PartCategory c) {
    return f.lists[static_cast<std::size_t>(c)];
}
// A list read out of a temporary would dangle at the end of the statement.
const std::vector<std::string>& List(FixedOfferLists&&, PartCategory) = delete;

TEST(FixedOfferLists, CamshaftGates) {
    struct Case {
        std::string_view division;
        bool sm;
        int goneOn;
        std::vector<std::string> extra;  // after the six always on offer
    };
    // The gates work independently and add their parts in a fixed order: division 320, trophy 350,
    // going on 400. The division is compared exactly, so "topfuel" opens nothing, and a `goneOn`
    // of 2 opens the same gate as 1.
    const Case cases[] = {
        {"2", false, 0, {}},
        {"5", false, 0, {}},
        {"1", false, 0, {"320 ralli nokka"}},
        {"Funny", false, 0, {"320 ralli nokka"}},
        {"TopFuel", false, 0, {"320 ralli nokka"}},
        {"topfuel", false, 0, {}},
        {"2", true, 0, {"350 ralli nokka"}},
        {"2", false, 1, {"400 super nokka"}},
        {"TopFuel", true, 2, {"320 ralli nokka", "350 ralli nokka", "400 super nokka"}},
    };
    for (const Case& c : cases) {
        const auto lists = ComputeFixedOfferLists(OfferGates{c.division, c.sm, c.goneOn, 1980});
        const auto& cams = List(lists, PartCategory::Nokka);
        // ASSERT, because the lines below index the sixth entry and step six places into the list.
        ASSERT_EQ(cams.size(), 6 + c.extra.size()) << c.division;
        EXPECT_EQ(cams[5], "290 ralli nokka");
        EXPECT_EQ(std::vector<std::string>(cams.begin() + 6, cams.end()), c.extra) << c.division;
    }
}

TEST(FixedOfferLists, RimsAndManifoldsAfterGoingOn) {
    for (const int goneOn : {0, 1}) {
        const auto lists = ComputeFixedOfferLists(OfferGates{"5", false, goneOn, 1980});
        const auto& rims = List(lists, PartCategory::Vanteet);
        const auto& manifolds = List(lists, PartCategory::Pakosarja);
        if (goneOn == 0) {
            EXPECT_EQ(rims.size(), 13u);
            EXPECT_EQ(rims[9], "13´-Hiilikuitu");
            EXPECT_EQ(std::count(rims.begin(), rims.end(), "12´-Hiilikuitu"), 0);
            EXPECT_EQ(manifolds.back(), "Sports Peltisarja");
        } else {
            ASSERT_EQ(rims.size(), 14u);
            // The new rim is put in at index 9 and not at the end, so 13´ moves from 9 to 10 and
            // the list grows from 13 to 14.
            EXPECT_EQ(rims[9], "12´-Hiilikuitu");
            EXPECT_EQ(rims[10], "13´-Hiilikuitu");
            EXPECT_EQ(rims.back(), "16´-Hiilikuitu");
            EXPECT_EQ(manifolds.back(), "Ralli Peltisarja");
        }
    }
}

TEST(FixedOfferLists, OnlyTheFixedCategoriesAndNoRepeats) {
    // Opens every gate at once, so the lists reach their full length.
    const auto lists = ComputeFixedOfferLists(OfferGates{"TopFuel", true, 1, 1990});
    std::set<PartCategory> fixed;
    for (const FixedOfferEntry& e : FixedOfferEntries()) fixed.insert(e.category);
    for (int n = 1; n <= kPartCategoryCount; ++n) {
        const auto c = static_cast<PartCategory>(n);
        const auto& list = List(lists, c);
        // The entry table and the `perVehicle` flags are kept separately. A category must be in
        // exactly one group, or its parts would be offered twice or not at all.
        EXPECT_EQ(fixed.count(c) == 1, !CategoryInfo(c).perVehicle) << n;
        if (fixed.count(c) == 0) {
            EXPECT_TRUE(list.empty()) << n;
            continue;
        }
        // With every gate open a fixed list offers its whole category.
        EXPECT_EQ(static_cast<int>(list.size()), CategorySize(c)) << n;
        // A set drops repeats, so equal sizes mean that no part is listed twice.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << n;
    }
    EXPECT_EQ(List(lists, PartCategory::Kumet).front(), "Elokuva Renkaat");
    EXPECT_EQ(List(lists, PartCategory::Alusta).back(), "Konin säädettävä");
}

TEST(FixedOfferLists, TurbosFrom1975CoolersFrom1977) {
    struct Case {
        int year;
        bool turbos, coolers;
    };
    // The years stand on both sides of each limit: 1974 and 1975 for turbos, 1976 and 1977 for
    // coolers.
    for (const Case c :
         {Case{1960, false, false}, Case{1974, false, false}, Case{1975, true, false},
          Case{1976, true, false}, Case{1977, true, true}, Case{1990, true, true}}) {
        GameRecord g;
        g.Vuosi = c.year;
        g.Divisioona = "5";
        const auto lists = ComputeFixedOfferLists(g);
        EXPECT_EQ(lists.turbosOnSale, c.turbos) << c.year;
        EXPECT_EQ(lists.coolersOnSale, c.coolers) << c.year;
        EXPECT_EQ(OnSaleIn(PartCategory::Turbo, c.year), c.turbos);
        EXPECT_TRUE(OnSaleIn(PartCategory::Moottori, c.year));
    }
}

TEST(FixedOfferLists, ReadsTheGatesFromTheRecord) {
    GameRecord g;
    g.Vuosi = 1980;
    g.Divisioona = "Funny";
    // This tag opens the trophy gate, which brings the 350. "Funny" brings the 320, and the 400 is
    // missing because the new record has not gone on.
    g.Vorsti.smpokaali.tag = "1";
    const auto lists = ComputeFixedOfferLists(g);
    const auto& cams = List(lists, PartCategory::Nokka);
    EXPECT_EQ(cams,
              (std::vector<std::string>{"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka",
                                        "260 sports nokka", "290 ralli nokka", "320 ralli nokka",
                                        "350 ralli nokka"}));
}

}  // namespace
}  // namespace vorsti
