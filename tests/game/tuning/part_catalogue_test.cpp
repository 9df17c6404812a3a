/*
 * Checks the parts catalogue as the single source for names, prices and properties. A part can be
 * reached by category and position or by its exact name, and both ways must lead to the same
 * entry. The later tests ask for properties by name alone, which works only because no name occurs
 * twice. Questions that make no sense for a part, such as the cylinders of a cylinder head, get an
 * empty answer.
 */
#include "game/tuning/part_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>


namespace vorsti {
namespace {

TEST(PartCatalogue, CategoriesCoverEveryPositionOnce) {
    const auto cats = PartCategories();
    ASSERT_EQ(cats.size(), static_cast<std::size_t>(kPartCategoryCount));
    std::set<int> combos;
    for (int n = 1; n <= kPartCategoryCount; ++n) {
        // Categories are numbered from 1 without gaps, which is what makes this cast from the loop
        // counter valid.
        const auto c = static_cast<PartCategory>(n);
        EXPECT_EQ(CategoryInfo(c).category, c);
        EXPECT_TRUE(combos.insert(CategoryInfo(c).combo).second) << n;
        const int size = CategorySize(c);
        ASSERT_GT(size, 0) << n;
        for (int pos = 1; pos <= size; ++pos) {
            const Part* p = PartAt(c, pos);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->position, pos);
            EXPECT_EQ(p->category, c);
            // The addresses are compared, so a second part with the same name would fail here.
            EXPECT_EQ(FindPart(p->name), p) << p->name;
        }
        EXPECT_EQ(PartAt(c, 0), nullptr);
        EXPECT_EQ(PartAt(c, size + 1), nullptr);
    }
    // Only the six categories a vehicle decides are filled at purchase.
    EXPECT_TRUE(CategoryInfo(PartCategory::Turbo).perVehicle);
    EXPECT_FALSE(CategoryInfo(PartCategory::Nokka).perVehicle);
    EXPECT_EQ(CategoryInfo(PartCategory::Pakosarja).combo, 11);
    EXPECT_EQ(CategoryInfo(PartCategory::Loota).tooltip, "Vaihdelaatikot");
}

TEST(PartCatalogue, EveryNameIsUniqueAcrossPartsAccessoriesAndOddRims) {
    // One set is used for all three sources, because a name has to be unique across them and not
    // just within its category. It holds views, not copies, so the names must outlive it.
    std::set<std::string_view> seen;
    for (int n = 1; n <= kPartCategoryCount; ++n) {
        const auto c = static_cast<PartCategory>(n);
        for (int pos = 1; pos <= CategorySize(c); ++pos) {
            EXPECT_TRUE(seen.insert(PartAt(c, pos)->name).second) << PartAt(c, pos)->name;
        }
    }
    for (const Accessory& a : Accessories()) EXPECT_TRUE(seen.insert(a.name).second) << a.name;
    for (const std::string_view r : VehicleOnlyRims()) EXPECT_TRUE(seen.insert(r).second) << r;
}

TEST(PartCatalogue, NamesMatchExactly) {
    ASSERT_NE(FindPart("13´-Peltivanteet"), nullptr);
    EXPECT_EQ(FindPart("13'-Peltivanteet"), nullptr);  // apostrophe, not the accent
    EXPECT_EQ(FindPart("Vakio kansi"), nullptr);
    EXPECT_EQ(FindPart("vakio kansi "), nullptr);
    EXPECT_EQ(FindPart(""), nullptr);
    // This rim is written with an apostrophe, unlike the catalogue rims, and the two signs are not
    // treated as equal.
    EXPECT_TRUE(IsVehicleOnlyRim("10'-Murren vanteet"));
    EXPECT_FALSE(IsVehicleOnlyRim("10´-Murren vanteet"));
    const Part* rim = FindPart(PartCategory::Vanteet, "12´-Hiilikuitu");
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->position, 14);
    // With a category given, the search stays inside it, so a rim is not found among the tyres.
    EXPECT_EQ(FindPart(PartCategory::Kumet, "12´-Hiilikuitu"), nullptr);
}

TEST(PartCatalogue, PricesThatBreakThePattern) {
    const Part* carbon = FindPart("12´-Hiilikuitu");
    for (const PlainPart& r : Rims()) {
        // The carbon rim is left out because it cannot be cheaper than itself; all the others must
        // cost less than its 4000.
        if (r.name != carbon->name) {
            EXPECT_LT(r.buy, carbon->buy) << r.name;
        }
    }
    EXPECT_EQ(carbon->buy, 4000);
    const Part* six = FindPart("6-v");
    const Part* sports = FindPart("5-v Sports");
    // Buying price and sale base are separate figures: the 6-v costs less than the 5-v Sports but
    // has the higher sale base, so neither can be worked out from the other.
    EXPECT_LT(six->buy, sports->buy);
    EXPECT_GT(six->saleBase, sports->saleBase);
}

TEST(PartCatalogue, Attributes) {
    EXPECT_EQ(EngineCylinders("1.0s-4"), 4);
    EXPECT_EQ(EngineCylinders("2.5s-5"), 5);
    // The count is the number after the dash, and it may have two digits.
    EXPECT_EQ(EngineCylinders("10.5v-12"), 12);
    EXPECT_EQ(EngineCylinders("vakio kansi"), std::nullopt);

    EXPECT_EQ(FuelKind("50mm 1-k Dellorto"), "vakio");
    EXPECT_EQ(FuelKind("2x45mm Weberin tuplat"), "tuplat");
    EXPECT_EQ(FuelKind("vakio ruisku"), "ruisku");
    EXPECT_EQ(FuelKind("1.0s-4"), std::nullopt);

    for (const ExhaustManifoldPart& m : ExhaustManifolds()) {
        EXPECT_EQ(IsHeaderManifold(m.name), m.name.find("Peltisarja") != std::string_view::npos)
            << m.name;
    }

    EXPECT_EQ(IntakeNeedsOf("ruiskuturbon imusarja"), IntakeNeeds::ruiskuOrTurbo);
    EXPECT_EQ(IntakeNeedsOf("turbon imusarja"), IntakeNeeds::turbo);
    EXPECT_EQ(IntakeNeedsOf("imusarja tuplille"), IntakeNeeds::tuplat);

    const TyrePart* soft = FindTyre("305 Pehmeäseos");
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->life, 19);
    EXPECT_EQ(soft->trackWidth, 100);
    EXPECT_EQ(FindTyre("165 Normaalikumet")->trackWidth, 75);

    struct Fit {
        std::string_view head;
        int cylinders;
        bool fits;
    };
    // The 16-v head fits 4 and 8 cylinders but not 6, so the cylinder count alone does not settle
    // it in either direction. The last two cases cover a count of 0 and a name that is an engine,
    // not a head; both must be refused.
    for (const Fit f :
         {Fit{"vakio kansi", 12, true}, Fit{"16-v twincam", 4, true}, Fit{"16-v twincam", 8, true},
          Fit{"16-v twincam", 6, false}, Fit{"20-v twincam", 10, true},
          Fit{"8-venttiilinen", 5, false}, Fit{"48-v twincam", 12, true},
          Fit{"48-v twincam", 0, false}, Fit{"1.0s-4", 4, false}}) {
        EXPECT_EQ(HeadFits(f.head, f.cylinders), f.fits) << f.head << " / " << f.cylinders;
    }
}

TEST(PartCatalogue, SaleBases) {
    struct Case {
        std::string_view name;
        int base;
        bool flat;
    };
    // A base of 0 is a real answer and differs from no answer: Tekomännät has a value of 0, while
    // an unknown name gives an empty optional.
    for (const Case c : {Case{"Elokuva Renkaat", 0, true}, Case{"vakio kumet", 5, false},
                         Case{"Nopat ja kuuset", 5, true}, Case{"Tekomännät", 0, false},
                         Case{"Auto hi-fi laitteet", 1000, false}, Case{"15´", 0, false},
                         Case{"Konin säädettävä", 850, false}}) {
        const auto s = SaleBaseOf(c.name);
        ASSERT_TRUE(s.has_value()) << c.name;
        EXPECT_EQ(s->base, c.base) << c.name;
        EXPECT_EQ(s->flat, c.flat) << c.name;
    }
    EXPECT_FALSE(SaleBaseOf("Kissanpennut").has_value());
}

}  // namespace
}  // namespace vorsti
