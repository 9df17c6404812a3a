/*
 * Tests the car shop from its catalogue to buying, closing and selling, against a GameRecord g
 * driven through the context cx. A test sets the year, money or trophies, calls OpenKauppa, then
 * clicks; queued host.answers reply to questions, host.messages records what was said, and random
 * supplies the draws. Buying stages weight, switches and offer lists in g.Kauppa while the part
 * names go straight into g. CloseKauppa then hands the staged car to g.Vorsti and g.Tekniikka, and
 * SellCar empties the shop's side first, so the hub still names the sold car until closing. Year
 * and achievements have to be set before OpenKauppa, because opening is when the floor is worked
 * out.
 */
#include "game/cars/kauppa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/core/recalculation.h"
#include "game/tuning/machining.h"
#include "game/tuning/offer_lists.h"
#include "game_fixture.h"
#include "showroom.h"

namespace vorsti {
namespace {

using test::GameTest;
using test::Shown;

// Collects the keys on display by asking VehicleShown for each catalogue row. The set would merge
// equal keys, so its size is a vehicle count only because the catalogue test below proves the keys
// unique.
std::set<std::string> ShownKeys(const GameRecord& g) {
    std::set<std::string> keys;
    for (const Vehicle& v : Vehicles())
        if (VehicleShown(g, v)) keys.emplace(v.key);
    return keys;
}

// ---- The catalogue --------------------------------------------------------

TEST(VehicleCatalogue, HoldsEveryPictureOfTheDealershipOnce) {
    // Four named vehicles plus Picture1 to Picture102 make 106 keys, the total the floor tests
    // subtract from.
    std::set<std::string> expected = {"Mopo", "Mopoauto", "Murre", "Traktori"};
    for (int i = 1; i <= 102; ++i) expected.insert("Picture" + std::to_string(i));
    std::set<std::string> keys;
    // The set alone would hide a repeated key, so the second member of emplace's result, false for
    // a duplicate, is checked for each row.
    for (const Vehicle& v : Vehicles()) EXPECT_TRUE(keys.emplace(v.key).second) << v.key;
    EXPECT_EQ(keys, expected);
}

// Loops over the whole table, so a newly added row is held to the same rules without a test of its
// own.
TEST(VehicleCatalogue, EveryVehicleComesWithItsBasicPartsAndOfferLists) {
    for (const Vehicle& v : Vehicles()) {
        // Names the vehicle in any failure inside the loop, which would otherwise not tell which
        // row broke.
        SCOPED_TRACE(std::string(v.key));
        EXPECT_FALSE(v.name.empty());
        EXPECT_GT(v.price, 0);
        EXPECT_GT(v.weight, 0);
        // Perä is not in this list, because a row may leave it empty, as Picture42 does in the
        // next test.
        for (std::string_view part : {v.Moottori, v.Kaasari, v.Loota, v.Kansi, v.Pakosarja,
                                      v.Putkisto, v.Imusarja, v.Vanteet})
            EXPECT_FALSE(part.empty());
        // The Mopo is the one vehicle without a resale entry; a new vehicle lacking one fails
        // here.
        EXPECT_EQ(v.hasResale(), v.key != "Mopo");
        EXPECT_TRUE(OfferListsFor(v.key).has_value());
    }
}

TEST(VehicleCatalogue, RowsReadAsTheDealerWroteThem) {
    // The ASSERT after each lookup ends the test on an unknown key, before the null pointer is
    // dereferenced.
    const Vehicle* lava = FindVehicle("Picture42");
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->name, "Suzuki Lava 1.0l");
    EXPECT_EQ(lava->price, 650);
    EXPECT_EQ(lava->weight, 800);
    EXPECT_EQ(lava->Kansi, "vakio kansi");  // a dash is the standard part
    EXPECT_EQ(lava->Perä, "");              // an empty cell is no part
    EXPECT_EQ(lava->Vanteet, "13´-Peltivanteet");
    // STREQ compares the characters; EXPECT_EQ on a C string would compare addresses.
    EXPECT_STREQ(lava->resaleName, "Suzuki");

    const Vehicle* saab = FindVehicle("Picture99");
    ASSERT_NE(saab, nullptr);
    // combo6Only is the middle case between no rear kit and the full one; the buying tests show it
    // turns on Combo6Enabled but neither kartaani nor lukko.
    EXPECT_EQ(saab->rear, RearKit::combo6Only);
    const Vehicle* murre = FindVehicle("Murre");
    ASSERT_NE(murre, nullptr);
    EXPECT_EQ(murre->Vanteet, "10'-Murren vanteet");  // an apostrophe, not an accent
    EXPECT_EQ(murre->offered, Offered::done);
    const Vehicle* tf = FindVehicle("Picture36");
    ASSERT_NE(tf, nullptr);
    EXPECT_TRUE(tf->ahto);
    EXPECT_EQ(tf->Putkisto, "vakio putkisto");
    EXPECT_EQ(tf->Turbo, "Kisa TwinTurbo");
}

// ---- What is on the floor -------------------------------------------------

TEST_F(GameTest, BeforeTheFirstOpeningEveryOrdinaryVehicleStandsAndNoSpecial) {
    // The shop has not been opened, so the year has not yet thinned the floor: 106 vehicles less
    // the 21 in kSpecials leaves 85, the same count as the plain 1990 case.
    EXPECT_EQ(ShownKeys(g).size(), 106u - 21u);
    EXPECT_FALSE(Shown(g, "Picture33"));
    EXPECT_FALSE(Shown(g, "Mopo"));
}

// One floor situation: a year, an optional change to the record, the exact number of vehicles on
// show, and samples that must or must not be among them. The count catches extra or lost vehicles
// that the samples do not name.
struct FloorCase {
    const char* what;
    int year;
    // May be null, for cases where the year alone decides; the test checks before calling it.
    std::function<void(GameRecord&)> setUp;
    std::size_t count;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.what; }

// GameTest is already a test fixture, so the parameter comes in through WithParamInterface rather
// than through a second fixture base.
class Floor : public GameTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(Floor, ShowsWhatTheYearAndTheAchievementsAllow) {
    const FloorCase& c = GetParam();
    g.Vuosi = c.year;
    // A neutral division is set before setUp runs, so that a case such as TopFuel can override it.
    // Both must come before OpenKauppa, which reads them.
    g.Divisioona = "5";
    if (c.setUp) c.setUp(g);
    OpenKauppa(cx);
    EXPECT_EQ(ShownKeys(g).size(), c.count);
    for (const char* key : c.shown) EXPECT_TRUE(Shown(g, key)) << key;
    for (const char* key : c.hidden) EXPECT_FALSE(Shown(g, key)) << key;
}

// The 21 vehicles that an achievement has to reveal. In the plain 1990 case the whole list must be
// hidden, which shows that no year brings them out by itself.
const std::vector<const char*> kSpecials = {
    "Picture33", "Picture35", "Picture36", "Picture57", "Picture58", "Picture59", "Picture62",
    "Picture65", "Picture67", "Picture68", "Picture69", "Picture70", "Picture72", "Picture73",
    "Picture74", "Picture75", "Picture88", "Mopo",      "Mopoauto",  "Murre",     "Traktori"};

// From 1959 to 1990 the counts grow with the year groups alone, from 12 to 85. The later cases
// stay in 1990 and add revealed specials to that 85: SM adds 7 for 92, TopFuel 4 for 89, MM 3 for
// 88. "shown but not held" differs from SM only in the "0" passed to set, and reveals nothing.
INSTANTIATE_TEST_SUITE_P(
    ByYearAndReveal, Floor,
    ::testing::Values(FloorCase{"1959",
                                1959,
                                nullptr,
                                12,
                                {"Picture45", "Picture96", "Picture102"},
                                {"Picture2", "Picture16", "Picture3", "Picture42"}},
                      FloorCase{"1960",
                                1960,
                                nullptr,
                                22,
                                {"Picture2", "Picture16", "Picture66"},
                                {"Picture3", "Picture42"}},
                      FloorCase{
                          "1975", 1975, nullptr, 37, {"Picture3", "Picture44"}, {"Picture42"}},
                      FloorCase{"1980",
                                1980,
                                nullptr,
                                67,
                                {"Picture42", "Picture63", "Picture92"},
                                {"Picture27", "Picture93"}},
                      FloorCase{"1990", 1990, nullptr, 85, {"Picture27", "Picture93"}, kSpecials},
                      FloorCase{"SM",
                                1990,
                                [](GameRecord& g) { g.Vorsti.smpokaali.set(true, "1"); },
                                92,
                                {"Picture35", "Picture62", "Picture65", "Picture67", "Picture72",
                                 "Picture73", "Picture88"},
                                {"Picture74", "Picture36"}},
                      FloorCase{"shown but not held",
                                1990,
                                [](GameRecord& g) { g.Vorsti.smpokaali.set(true, "0"); },
                                85,
                                {},
                                kSpecials},
                      FloorCase{"TopFuel",
                                1990,
                                [](GameRecord& g) { g.Divisioona = "TopFuel"; },
                                89,
                                {"Picture36", "Picture68", "Picture69", "Picture70"},
                                {"Picture35"}},
                      FloorCase{"gone on",
                                1990,
                                [](GameRecord& g) { g.Jatkokerrat = 1; },
                                88,
                                {"Picture35", "Picture74", "Picture75"},
                                {"Picture62"}},
                      FloorCase{"MM",
                                1990,
                                [](GameRecord& g) { g.Vorsti.MMPokaali.set(true, "1"); },
                                88,
                                {"Picture57", "Picture58", "Picture59"},
                                {"Picture35"}},
                      FloorCase{"small cars",
                                1990,
                                [](GameRecord& g) { g.Vorsti.Pikkupokaali.set(true, "1"); },
                                86,
                                {"Mopoauto"},
                                {"Murre", "Traktori"}},
                      FloorCase{"SM and gone on",
                                1990,
                                [](GameRecord& g) {
                                    // SM reveals 7 and going on reveals 3, but Picture35 belongs
                                    // to both, so the sum is 85 + 7 + 3 - 1 = 94.
                                    g.Vorsti.smpokaali.set(true, "1");
                                    g.Jatkokerrat = 2;
                                },
                                94,
                                {"Picture35", "Picture74", "Picture88"},
                                {"Mopo"}}),
    [](const auto& info) {
        // Parameterised test names may hold only letters, digits and underscores, so "gone on"
        // becomes "gone_on". Two cases must not end up with the same name.
        std::string n = info.param.what;
        // The cast to unsigned char matters because isalnum is undefined for negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Two different rules meet here: a special once revealed stays even after its achievement is lost,
// while year groups are worked out again at each opening. Picture3 is hidden in 1965 and on show
// in 1971; Picture42 still waits.
TEST_F(GameTest, RevealedVehiclesStayWhileYearGroupsFollowTheCalendar) {
    g.Vuosi = 1965;
    g.Vorsti.smpokaali.set(true, "1");
    OpenKauppa(cx);
    EXPECT_TRUE(Shown(g, "Picture67"));
    EXPECT_FALSE(Shown(g, "Picture3"));

    // The trophy is gone (a new career) and the years have passed 1970.
    g.Vorsti.smpokaali.set(false, "0");
    // The floor changes only through the close and reopen that follow; setting the year is not
    // enough.
    g.Vuosi = 1971;
    CloseKauppa(cx);
    OpenKauppa(cx);
    EXPECT_TRUE(Shown(g, "Picture67"));
    EXPECT_TRUE(Shown(g, "Picture3"));
    EXPECT_FALSE(Shown(g, "Picture42"));
}

TEST_F(GameTest, OpeningCoversTheOtherScreensAndStartsTheMoneyDisplay) {
    // The other screens are switched on first, so the checks below prove that opening hides them
    // rather than that they were never visible.
    g.Vorsti.visible = true;
    g.Vorsti.talli2 = true;
    g.Tekniikka.visible = true;
    g.Lehti.visible = true;
    g.Raha = 4000;
    OpenKauppa(cx);
    EXPECT_TRUE(g.Kauppa.visible);
    EXPECT_FALSE(g.Vorsti.visible);
    EXPECT_FALSE(g.Vorsti.talli2);
    EXPECT_FALSE(g.Tekniikka.visible);
    EXPECT_FALSE(g.Lehti.visible);
    EXPECT_EQ(g.Kauppa.Timer1, 100);
    // The money is changed after opening, so the new text can only come from the tick. A debt
    // keeps its minus sign.
    g.Raha = -25;
    KauppaTick(cx);
    EXPECT_EQ(g.Kauppa.txt_raha, "-25");
}

// ---- Buying ---------------------------------------------------------------

class Buying : public GameTest {
protected:
    // 1980 puts Picture42 and Picture2 on the floor, and 4000 covers Picture42's price of 650. The
    // non-standard Alusta is there so that tests can see when it gets replaced: at closing, not at
    // purchase.
    void SetUp() override {
        g.Vuosi = 1980;
        g.Raha = 4000;
        g.Alusta = "Sports alusta";
        OpenKauppa(cx);
    }
    // Everything a refusal must leave as it was.
    void expectNothingBought(std::int32_t raha) {
        // Callers pass the amount they started with, since some tests change it after SetUp. An
        // empty Moottori and a Paino of "0" are the state before any purchase.
        EXPECT_EQ(g.Raha, raha);
        EXPECT_EQ(g.Moottori, "");
        EXPECT_EQ(g.Kauppa.Paino, "0");
    }
};

TEST_F(Buying, ShortOfMoneyIsRefusedWithWhatIsMissing) {
    // One below the price of 650, so the message must name a shortfall of exactly 1. Together with
    // TheLastMarkBuysTheCar this fixes the boundary: equal money is enough.
    g.Raha = 649;
    VehicleClicked(cx, "Picture42");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Sinulla on käteistä vain 649\nSinulta puuttuu 1 käteistä kyseisen auton "
              "ostamiseen.");
    EXPECT_EQ(host.messages[0].title, "Rahat eivät riitä");
    EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(g.Kauppa.Auto.empty());
    expectNothingBought(649);
}

TEST_F(Buying, ACarInUseIsRefused) {
    // A non-empty Auto is what marks a car as in use. The refusal has to come before anything is
    // staged, or the old car's key would be overwritten.
    g.Kauppa.Auto = "Picture2";
    VehicleClicked(cx, "Picture42");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Sinulla on auto käytössä.\nAja ensin vanha autosi talliin tai myy se.");
    EXPECT_EQ(host.messages[0].title, "Auto käytössä");
    EXPECT_EQ(g.Kauppa.Auto, "Picture2");
    expectNothingBought(4000);
}

TEST_F(Buying, SparePartsInStoreAreRefused) {
    // A single stored part is enough to block the purchase, even with no car in use and enough
    // money.
    g.Tekniikka.osat = {"Garret 1"};
    VehicleClicked(cx, "Picture42");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Myy ensin pois käytetyt osat varastostasi");
    EXPECT_EQ(host.messages[0].title, "");
    expectNothingBought(4000);
}

TEST_F(Buying, AnsweringNoBuysNothing) {
    // Queues the reply to the confirmation. Tests that queue nothing see their purchases go
    // through, so the fake host accepts by default.
    host.answers = {Answer::No};
    VehicleClicked(cx, "Picture42");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(g.Kauppa.Auto.empty());
    expectNothingBought(4000);
}

TEST_F(Buying, TheConfirmationNamesTheCarThePriceAndWhatIsLeft) {
    // The remaining sum in the text is worked out before paying: 4000 - 650 = 3350, the same
    // figure Raha must show afterwards.
    VehicleClicked(cx, "Picture42");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Olet ostamassa autoa :Suzuki Lava 1.0l\nAuton hinta on 650\nSinulle jää oston "
              "jälkeen 3350 käyttörahaa.\nOletko ostoksesta täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Autokaupan varmistus");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(g.Raha, 3350);
}

TEST_F(Buying, TheLastMarkBuysTheCar) {
    g.Raha = 650;
    VehicleClicked(cx, "Picture42");
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Kauppa.Auto, "Picture42");
}

// Checks each thing a purchase writes, and also what it must leave alone: Alusta, the enabled
// flags of männät, and the value of ilokaasu.
TEST_F(Buying, APurchaseStagesTheWholeCar) {
    // These start out opposite to, or different from, what a fresh car would have, so the checks
    // below can tell a real reset from an untouched default.
    g.Kauppa.sips.enabled = true;
    g.Kauppa.männät = {1, false};
    g.Kauppa.putsari = {1, false};
    g.Kauppa.ilokaasu = {1, false};
    g.Raha = 50000;
    VehicleClicked(cx, "Picture66");  // Dodge: rear-axle kit, no wastegate
    const KauppaState& k = g.Kauppa;
    EXPECT_EQ(k.Auto, "Picture66");
    EXPECT_EQ(k.Paino, "1700");
    EXPECT_EQ(g.Moottori, "6.0v-8");
    EXPECT_EQ(g.Kaasari, "2x35mm Solexin tuplat");
    EXPECT_EQ(g.Loota, "automaatti");
    EXPECT_EQ(g.Kansi, "16-v twincam");
    EXPECT_EQ(g.Nokka, "vakio nokka");
    EXPECT_EQ(g.Perä, "vakio perä");
    EXPECT_EQ(g.Turbo, "GM:n remmiahto");
    EXPECT_EQ(g.Cooler, "");
    EXPECT_EQ(g.Pakosarja, "vakio sarja");
    EXPECT_EQ(g.Putkisto, "2.5´x2 Walker");
    EXPECT_EQ(g.Imusarja, "imusarja tuplille");
    EXPECT_EQ(g.Vanteet, "15´-Peltivanteet");
    EXPECT_EQ(g.Kumet, "vakio kumet");
    EXPECT_EQ(g.Alusta, "Sports alusta");  // left for closing

    // Picture66 has the rear kit, so kartaani, lukko and Combo6Enabled go on together; ahto stays
    // off although the car has a Turbo, since that switch follows the vehicle's own ahto flag.
    EXPECT_TRUE(k.kartaani.enabled);
    EXPECT_TRUE(k.lukko.enabled);
    EXPECT_FALSE(k.ahto.enabled);
    EXPECT_FALSE(k.sips.enabled);
    EXPECT_TRUE(k.kori.enabled);
    EXPECT_TRUE(k.Combo6Enabled);
    EXPECT_EQ(k.männät.value, 0);
    EXPECT_FALSE(k.männät.enabled);  // availability of these is the machinist's
    EXPECT_EQ(k.putsari.value, 0);
    EXPECT_EQ(k.ilokaasu.value, 1);

    const auto lists = OfferListsFor("Picture66");
    ASSERT_TRUE(lists.has_value());
    // The lists sit at fixed indexes, 1, 2, 4, 5, 7 and 8, and the same indexes are used in
    // g.Tekniikka at closing. Moving one means moving both.
    EXPECT_EQ(k.Combo[1], lists->engines);
    EXPECT_EQ(k.Combo[2], lists->heads);
    EXPECT_EQ(k.Combo[4], lists->carburettors);
    EXPECT_EQ(k.Combo[5], lists->gearboxes);
    EXPECT_EQ(k.Combo[7], lists->turbos);
    EXPECT_EQ(k.Combo[8], lists->coolers);
    // Guards against the comparisons above passing merely because both sides are empty.
    EXPECT_FALSE(k.Combo[1].empty());
}

TEST_F(Buying, RearKitAndWastegateFollowTheVehicle) {
    // Enough for all three purchases in a row, so no row can fail for lack of money.
    g.Raha = 1000000;
    struct Row {
        const char* key;
        bool kit, combo6, ahto;
    };
    // The same record is used for the three rows, so each purchase must write the switches anew.
    // Picture99 turns on Combo6Enabled alone, and Picture36 then needs all of them on.
    for (const Row& r :
         {Row{"Picture42", false, false, false}, Row{"Picture99", false, true, false},
          Row{"Picture36", true, true, true}}) {
        // The previous row's car would otherwise cause the car-in-use refusal.
        g.Kauppa.Auto.clear();
        // Picture36 is a special and would not be on the floor; adding its key to revealed stands
        // in for the achievement.
        g.Kauppa.revealed.insert("Picture36");
        VehicleClicked(cx, r.key);
        // Stops at a purchase that did not happen, since the switches would then still be those of
        // the row before.
        ASSERT_EQ(g.Kauppa.Auto, r.key);
        EXPECT_EQ(g.Kauppa.kartaani.enabled, r.kit) << r.key;
        EXPECT_EQ(g.Kauppa.lukko.enabled, r.kit) << r.key;
        EXPECT_EQ(g.Kauppa.Combo6Enabled, r.combo6) << r.key;
        EXPECT_EQ(g.Kauppa.ahto.enabled, r.ahto) << r.key;
    }
}

TEST_F(Buying, AVehicleNotOnTheFloorCannotBeBought) {
    // One vehicle is hidden as an unrevealed special, the other by its year. No message at all
    // means the click is dropped before the money check or the confirmation.
    VehicleClicked(cx, "Picture33");
    VehicleClicked(cx, "Picture93");  // 1990 car in 1980
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g.Kauppa.Auto.empty());
}

TEST_F(Buying, TheMotorbikeComesWithAWarning) {
    g.Kauppa.revealed.insert("Mopo");
    // Exactly the price, so Raha ends at 0 and shows that the warning does not stop the sale.
    g.Raha = 5000;
    VehicleClicked(cx, "Mopo");
    EXPECT_EQ(g.Raha, 0);
    EXPECT_TRUE(host.saw("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu..."));
}

// An empty g.Kauppa.Oma means that no edited car exists; clicking the slot then gives a message
// and no confirmation.
TEST_F(Buying, TheEditedCarSlotIsEmptyUntilTheEditorFillsIt) {
    PointAtOma(cx);
    EXPECT_EQ(g.Kauppa.text1, "Oma editoitu auto");
    OmaClicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Et ole valinnut editoitua autoa");
    expectNothingBought(4000);
}

TEST_F(Buying, AnEditedCarIsBoughtLikeAnyOther) {
    // The path in Oma doubles as the car's key, so it is what ends up in Auto after the purchase.
    g.Kauppa.Oma = "/kuvat/oma.bmp";
    // Price and weight are text fields in the editor: "3000" has to be read as a number, 4000 -
    // 3000 = 1000, while "950" is passed on as the weight.
    g.Edit.Hinta = "3000";
    g.Edit.Paino = "950";
    g.Edit.Veto = "Etu";
    OmaClicked(cx);
    EXPECT_EQ(g.Raha, 1000);
    EXPECT_EQ(g.Kauppa.Auto, "/kuvat/oma.bmp");
    EXPECT_EQ(g.Kauppa.Paino, "950");
    EXPECT_EQ(g.Moottori, "1.2s-4");
    EXPECT_EQ(g.Perä, "");
    EXPECT_FALSE(g.Kauppa.Combo6Enabled);
    EXPECT_FALSE(g.Kauppa.ahto.enabled);
}

TEST_F(Buying, PointingShowsNameAndPrice) {
    // Pointing writes text1 and maksaa without buying, and needs no money for it: 15000 is shown
    // to a player who has 4000.
    PointAtVehicle(cx, "Picture13");
    EXPECT_EQ(g.Kauppa.text1, "Chevrolet ChevyVan 5.0 V8 automat");
    EXPECT_EQ(g.Kauppa.maksaa, "15000");
    PointAtSulje(cx);
    EXPECT_EQ(g.Kauppa.text1, "Sulje autokauppa");
    PointAtEditoidut(cx);
    EXPECT_EQ(g.Kauppa.text1, "Voi liittää oman auton autokauppaan");
}

// ---- Closing --------------------------------------------------------------

TEST_F(Buying, ClosingHandsTheStagedCarToTheHub) {
    g.Raha = 50000;
    VehicleClicked(cx, "Picture66");
    // Set after the purchase because buying resets this value to 0. The hub's own box starts as 0
    // and enabled, so the result 1 and enabled shows that the value is copied and the flag is not.
    g.Kauppa.putsari = {1, false};
    g.Vorsti.putsari = {0, true};
    // Gives the list a caption and an outdated entry: closing must replace the items but keep the
    // caption.
    g.Tekniikka.Combo[1].text = "Moottorit";
    g.Tekniikka.Combo[1].items = {"old engine"};
    CloseKauppa(cx);
    const VorstiState& hub = g.Vorsti;
    EXPECT_EQ(hub.Auto, "Picture66");
    EXPECT_EQ(hub.Paino, "1700");
    EXPECT_EQ(g.Alusta, "vakio alusta");
    EXPECT_TRUE(hub.kartaani.enabled);
    EXPECT_FALSE(hub.sips.enabled);
    EXPECT_EQ(hub.putsari.value, 1);
    EXPECT_TRUE(hub.putsari.enabled);  // only the value of these moves
    EXPECT_TRUE(g.Tekniikka.Combo6Enabled);
    EXPECT_EQ(g.Tekniikka.Combo[1].items, g.Kauppa.Combo[1]);
    EXPECT_EQ(g.Tekniikka.Combo[1].text, "Moottorit");
    EXPECT_EQ(g.Tekniikka.Combo[8].items, g.Kauppa.Combo[8]);
    EXPECT_TRUE(hub.visible);
    EXPECT_FALSE(g.Kauppa.visible);
    EXPECT_EQ(g.Kauppa.Timer1, 0);
}

// With the same car on both sides and no trade made, closing must not copy the shop's staged
// values, or work done on the hub's car would be lost. Paino "1234" and the Alusta would show such
// a copy.
TEST_F(Buying, ClosingWithTheSameCarChangesNothingOnTheHub) {
    g.Vorsti.Auto = "Picture2";
    g.Kauppa.Auto = "Picture2";
    g.Vorsti.Paino = "1234";
    g.Alusta = "Sports alusta";
    CloseKauppa(cx);
    EXPECT_EQ(g.Vorsti.Paino, "1234");
    EXPECT_EQ(g.Alusta, "Sports alusta");
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(g.Kauppa.visible);
}

// ---- Selling --------------------------------------------------------------

class Selling : public GameTest {
protected:
    // Kuski appears in the magazine texts, so it needs a known value here.
    void SetUp() override {
        g.Raha = 100;
        g.Vorsti.Kuski = "Ville - Team";
        // A rumour needs a draw below 0.4, so this fallback keeps the magazine quiet in tests that
        // queue no draws.
        random.fallback = 0.9;  // no rumour unless a test says so
    }
    // Gives shop and hub the same car with eleven parts fitted, enough to count as complete. Perä,
    // Turbo and Cooler are not set, and the offer for the Dodge is still the full one. A test
    // removes one of the eleven to get a car with missing parts.
    void own(const char* key) {
        g.Kauppa.Auto = key;
        g.Vorsti.Auto = key;
        g.Moottori = "6.0v-8";
        g.Kansi = "vakio kansi";
        g.Nokka = "vakio nokka";
        g.Kaasari = "vakio kaasari";
        g.Loota = "4-v";
        g.Pakosarja = "vakio sarja";
        g.Imusarja = "vakio imusarja";
        g.Putkisto = "vakio putkisto";
        g.Vanteet = "13´-Peltivanteet";
        g.Kumet = "vakio kumet";
        g.Alusta = "vakio alusta";
    }
};

TEST_F(Selling, TheDodgeFetchesItsBasePriceAndTwiceTheHorsepower) {
    own("Picture66");
    // The offer is 30000 + 2 x 120 = 30240.
    g.Hevosvoimat = 120;
    ResaleOffer(cx);
    EXPECT_EQ(g.Kauppa.text1, "Dodge");
    EXPECT_EQ(g.Kauppa.maksaa, "30240");
    SellCar(cx);
    EXPECT_EQ(g.Raha, 100 + 30240);
    EXPECT_TRUE(host.saw("Myit juuri autosi..."));
}

TEST_F(Selling, MissingPartsTakeTheHorsepowerOutOfTheOffer) {
    own("Picture66");
    // One missing part is enough. ResaleOffer then sets Hevosvoimat itself to 0, so the offer
    // falls from 30240 to the bare 30000, before any reduction made at the sale.
    g.Kumet.clear();
    g.Hevosvoimat = 120;
    ResaleOffer(cx);
    EXPECT_EQ(g.Hevosvoimat, 0);
    EXPECT_EQ(g.Kauppa.maksaa, "30000");
}

// An edited car has no table price and is valued from OmaTag. From 1301 the buyer takes 30
// percent, 390.3, and 911 is left; simply cutting 910.7 down would give 910, so the rounding
// matters.
TEST_F(Selling, ABuyerKnocksThirtyPercentOffACarWithMissingParts) {
    g.Kauppa.Oma = "/kuvat/oma.bmp";
    g.Kauppa.OmaTag = "1627";  // 1627 x 0.8 = 1301.6: offers start at 1301
    own("/kuvat/oma.bmp");
    g.Turbo = "Garret 1";
    g.Putkisto.clear();
    SellCar(cx);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text,
              "Olet myymässä autoasi.\nOstaja kuitenkin valittaa, että autostasi puuttuu "
              "osia,\nmutta suostuu maksamaan autosta sinulle : 911\nSuostutko tarjoukseen ?");
    EXPECT_EQ(host.messages[0].title, "Autostasi löytyi vikoja");
    EXPECT_EQ(g.Raha, 100 + 911);
    EXPECT_EQ(g.Kauppa.maksaa, "911");
    EXPECT_FALSE(host.saw(
        "Ostaja kehui massiivisia hifi-laitteitasi ja suostui maksamaan niistä vielä lisäksi "
        "1500"));
}

// With all parts in place the hi-fi goes with the car for nothing. With one missing, Picture42's
// 350 loses 30 percent, 105, and gains 1500, making 1745. The hi-fi is gone from the record in
// both cases.
TEST_F(Selling, HiFiIsPaidForOnlyWhenPartsAreMissing) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        g.Raha = 0;
        // The sale in the previous pass cleared the car and its parts, so each pass fits them
        // again.
        own("Picture42");
        if (missing) g.Moottori.clear();
        // Keeps horsepower out of the offer, leaving the plain base price of 350.
        g.Hevosvoimat = 0;
        g.Tekniikka.Stereot = "Auto hi-fi laitteet";
        g.Tekniikka.StereotVisible = true;
        host.messages.clear();
        SellCar(cx);
        const bool bonus = host.saw(
            "Ostaja kehui massiivisia hifi-laitteitasi ja suostui maksamaan niistä vielä lisäksi "
            "1500");
        EXPECT_EQ(bonus, missing);
        EXPECT_EQ(g.Raha, missing ? 350 - 105 + 1500 : 350);
        EXPECT_EQ(g.Tekniikka.Stereot, "");
        EXPECT_FALSE(g.Tekniikka.StereotVisible);
    }
}

TEST_F(Selling, DecliningTheReducedOfferKeepsTheCar) {
    own("Picture42");
    // The missing part brings up the reduced offer, the question that the queued No answers. A
    // refusal must return before any part, money or car is touched.
    g.Vanteet.clear();
    host.answers = {Answer::No};
    SellCar(cx);
    EXPECT_EQ(g.Raha, 100);
    EXPECT_EQ(g.Kauppa.Auto, "Picture42");
    EXPECT_EQ(g.Moottori, "6.0v-8");
    EXPECT_FALSE(host.saw("Myit juuri autosi..."));
}

TEST_F(Selling, NothingToSellWithoutACar) {
    // Without a car, pointing at the resale only changes the text, while trying to sell gives a
    // message; neither pays anything.
    ResaleOffer(cx);
    EXPECT_EQ(g.Kauppa.text1, "Ei ole autoa...");
    SellCar(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Sinulla ei ole autoa..");
    EXPECT_EQ(g.Raha, 100);
}

TEST_F(Selling, TheCarLeavesWithItsPartsAccessoriesAndSettings) {
    own("Picture66");
    g.Vorsti.tarra = "/kuvat/logo1.jpg";
    g.Vorsti.Sponsori = "300";
    g.Vorsti.Paino = "1700";
    g.Kauppa.Paino = "1700";
    // Accessories, settings and switches all get values other than their reset ones, so each check
    // below shows that the sale wrote it.
    g.tie.Mittaristo = g.tie.Nopat = true;
    g.tie.ratti1Tag = "1";
    g.Säädöt.maavara1 = "7";
    g.Säädöt.säätö2 = 3;
    g.Kauppa.kori = {1, true};
    g.Kauppa.ilokaasu = {1, true};
    g.Kauppa.Combo6Enabled = false;
    g.Kauppa.Combo[1] = {"6.0v-8"};
    // The sale takes the ignition timing from its first draw; 0.0 gives the lowest value expected
    // here, -5. The rumour draw that follows falls back to 0.9.
    random.push(0.0);  // ignition timing -5
    SellCar(cx);
    EXPECT_TRUE(g.Kauppa.Auto.empty());
    EXPECT_EQ(g.Vorsti.Auto, "Picture66");  // the hub learns on closing
    EXPECT_TRUE(g.Vorsti.tarra.empty());
    EXPECT_EQ(g.Vorsti.Sponsori, "0");
    EXPECT_EQ(g.Vorsti.Paino, "0");
    for (const std::string* slot :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Pakosarja, &g.Putkisto, &g.Imusarja, &g.Vanteet, &g.Kumet, &g.Alusta})
        EXPECT_TRUE(slot->empty());
    EXPECT_FALSE(g.tie.Mittaristo);
    EXPECT_FALSE(g.tie.Nopat);
    EXPECT_EQ(g.tie.ratti1Tag, "0");
    EXPECT_EQ(g.Säädöt.maavara1, "20");
    EXPECT_EQ(g.Säädöt.säätö2, 10);
    EXPECT_EQ(g.Säädöt.jakaja, -5);
    // The two boxes are cleared differently: kori is also disabled, while ilokaasu loses its value
    // but stays available.
    EXPECT_EQ(g.Kauppa.kori.value, 0);
    EXPECT_FALSE(g.Kauppa.kori.enabled);
    EXPECT_EQ(g.Kauppa.ilokaasu.value, 0);
    EXPECT_TRUE(g.Kauppa.ilokaasu.enabled);
    EXPECT_TRUE(g.Kauppa.Combo6Enabled);
    // The offer lists survive the sale; the next purchase replaces them.
    EXPECT_EQ(g.Kauppa.Combo[1], std::vector<std::string>{"6.0v-8"});

    // Closing hands the empty car to the hub, with the sold car's weight.
    CloseKauppa(cx);
    // The shop's empty Auto differs from the hub's Picture66, so closing copies the staged state.
    // SellCar had set the hub's Paino to "0" but not the shop's, which is why "1700" comes back.
    EXPECT_TRUE(g.Vorsti.Auto.empty());
    EXPECT_EQ(g.Vorsti.Paino, "1700");
    EXPECT_FALSE(g.Vorsti.kori.enabled);
}

// A random draw and the magazine text it must lead to.
struct RumourCase {
    double r;
    std::string text;  // empty: no rumour
};

void PrintTo(const RumourCase& c, std::ostream* os) {
    *os << "draw " << c.r << (c.text.empty() ? ", no rumour" : ", a rumour");
}

class Rumour : public Selling, public ::testing::WithParamInterface<RumourCase> {};

TEST_P(Rumour, ASaleMayGetIntoTheMagazine) {
    own("Picture42");
    // The order of the two pushes matters: the timing is drawn first, so swapping them would feed
    // the case's value to the timing.
    random.push(0.5);  // ignition timing
    random.push(GetParam().r);
    SellCar(cx);
    // Both queued draws must have been used, or the rumour could have been decided by the fallback
    // instead.
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(g.Lehti.Text1, GetParam().text);
    // The magazine opens only when there is something to read.
    EXPECT_EQ(g.Lehti.visible, !GetParam().text.empty());
}

// 0.39 and 0.4 sit on either side of the limit between a rumour and none, and 0.0 and 0.39 pick
// the two different texts. Where the first text gives way to the second is not fixed here.
INSTANTIATE_TEST_SUITE_P(
    FiveWays, Rumour,
    ::testing::Values(
        RumourCase{0.0,
                   "Ville - Team vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun Ville - "
                   "Team nähtiin paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa "
                   "merkkivalintaa odotellaankin jo innoissaan."},
        RumourCase{0.39,
                   "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto "
                   "jolla ajaa Ville - Team. Seuraavasta autovalinnastakin on liikkunut huhuja, "
                   "mutta mitään varmaa ei ole tiedossa."},
        RumourCase{0.4, ""}, RumourCase{0.99, ""}),
    [](const auto& info) {
        // "Draw0_39"
        const long hundredths = std::lround(info.param.r * 100);
        return "Draw" + std::to_string(hundredths / 100) + (hundredths % 100 < 10 ? "_0" : "_") +
               std::to_string(hundredths % 100);
    });

TEST_F(Selling, TheMotorbikeFetchesOnlyItsHorsepowerHoweverOftenPointedAt) {
    own("Mopo");
    g.Hevosvoimat = 40;
    // Without a resale price the offer is just 2 x 40 = 80. It must be computed afresh: adding to
    // the old text, or to the first call's result, would give a growing sum.
    g.Kauppa.maksaa = "180000";  // a price pointed at earlier
    ResaleOffer(cx);
    ResaleOffer(cx);
    EXPECT_EQ(g.Kauppa.text1, "Tämä on autokauppa, ei pyöräkauppa!!");
    EXPECT_EQ(g.Kauppa.maksaa, "80");
}

TEST_F(Selling, AfterSellingANewCarCanBeBoughtInTheSameVisit) {
    g.Vuosi = 1980;
    g.Raha = 4000;
    OpenKauppa(cx);
    VehicleClicked(cx, "Picture42");
    // Refused because Picture42 is in use; the same click succeeds after the sale, without the
    // shop being closed in between.
    VehicleClicked(cx, "Picture2");
    EXPECT_TRUE(host.saw("Sinulla on auto käytössä.\nAja ensin vanha autosi talliin tai myy se."));
    SellCar(cx);
    VehicleClicked(cx, "Picture2");
    EXPECT_EQ(g.Kauppa.Auto, "Picture2");
    CloseKauppa(cx);
    EXPECT_EQ(g.Vorsti.Auto, "Picture2");
}

// Follows the männät job across a trade. Pressing it leaves the box at 1 and disabled, so unless
// selling, buying and closing also enable it again, the next car could never have the job done.
TEST_F(Selling, ForgedPistonsBoughtForTheLastCarCanBeBoughtForTheNext) {
    g.Vuosi = 1980;
    g.Raha = 10000;
    OpenKauppa(cx);
    VehicleClicked(cx, "Picture2");
    CloseKauppa(cx);
    Recalculate(g);  // the cylinder count the price needs
    MachiningPressed(cx, MachiningJob::männät);
    ASSERT_EQ(g.Vorsti.männät.value, 1);
    ASSERT_FALSE(g.Vorsti.männät.enabled);

    OpenKauppa(cx);
    SellCar(cx);
    VehicleClicked(cx, "Picture42");
    CloseKauppa(cx);
    EXPECT_EQ(g.Vorsti.männät.value, 0);
    EXPECT_TRUE(g.Vorsti.männät.enabled);
    // The car has changed, so the derived figures are worked out again before the price is read.
    Recalculate(g);
    const int before = g.Raha;
    MachiningPressed(cx, MachiningJob::männät);
    EXPECT_EQ(g.Vorsti.männät.value, 1);
    // JobPrice is read after the job is done, so this also relies on the price not changing once
    // the box is ticked.
    EXPECT_EQ(g.Raha, before - JobPrice(g, MachiningJob::männät));
    // A price of 0 would let the comparison above pass without any payment.
    EXPECT_GT(JobPrice(g, MachiningJob::männät), 0);
}

// Buying the same model again leaves shop and hub with equal keys, so comparing keys alone would
// take it for no trade, and the old car's work and weight would stay on the new one.
TEST_F(Selling, SellingAndBuyingTheSameModelHandsOverTheNewCar) {
    g.Vuosi = 1980;
    g.Raha = 10000;
    OpenKauppa(cx);
    VehicleClicked(cx, "Picture2");
    CloseKauppa(cx);
    const std::string tableWeight = std::to_string(FindVehicle("Picture2")->weight);
    ASSERT_EQ(g.Vorsti.Paino, tableWeight);
    // The hub machines the car: every job done, the body lightened.
    VorstiState& hub = g.Vorsti;
    for (CheckBox* job : {&hub.tasapaino, &hub.venttiilit, &hub.avarrettu, &hub.laskettu,
                          &hub.vauhtipyörä, &hub.kytkin, &hub.rajoitin, &hub.kori})
        *job = CheckBox{1, false};
    hub.putsari.value = 1;
    hub.männät.value = 1;
    // Differs from the table weight, so a hand-over that is skipped shows up as "900".
    hub.Paino = "900";
    g.Alusta = "Sports alusta";

    OpenKauppa(cx);
    SellCar(cx);
    VehicleClicked(cx, "Picture2");
    ASSERT_EQ(g.Kauppa.Auto, "Picture2");
    CloseKauppa(cx);

    EXPECT_EQ(hub.Auto, "Picture2");
    EXPECT_EQ(hub.Paino, tableWeight);
    EXPECT_EQ(g.Alusta, "vakio alusta");
    for (const CheckBox* job : {&hub.tasapaino, &hub.venttiilit, &hub.avarrettu, &hub.laskettu,
                                &hub.vauhtipyörä, &hub.kytkin, &hub.rajoitin, &hub.kori}) {
        // Both halves are needed: the value must drop to 0 and the box must be enabled again, or
        // the jobs could not be ordered for the new car.
        EXPECT_EQ(job->value, 0);
        EXPECT_TRUE(job->enabled);
    }
    EXPECT_EQ(hub.putsari.value, 0);
    EXPECT_EQ(hub.männät.value, 0);
    // A visit without a trade leaves the hub's car alone.
    hub.Paino = "750";
    OpenKauppa(cx);
    CloseKauppa(cx);
    EXPECT_EQ(hub.Paino, "750");
}

}  // namespace
}  // namespace vorsti
