// The magazine: the news that fit the game, the issue's draws in their order,
// the classified ads with their conditions, ordering by post and the panels.
#include "game/tuning/lehti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/news.h"
#include "game/tuning/part_catalogue.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;

using test::Pick;

// Each test starts from one known player with 5000 mk in 1980. Five races left fit none of the
// season news items 1 to 4. Tests that read host.calls set Tehosteet to 1 first.
class LehtiTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Alku.Tehosteet = 0;
        g.Raha = 5000;
        g.Divisioona = "4";
        g.Vuosi = 1980;
        g.Ajoja = 5;
        g.Vorsti.Kuski = "Pekka - Racing";
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
    // One issue whose only ad is number `a`, with the given postage (1 to 3).
    void issueWithAd(int a, int postage) {
        // BuyLehti takes its draws from this queue in order: picture, news item, word, postage, ad
        // number, and a last draw of six where 1 ends the list of ads. Item 20 holds for the
        // fixture's record; an item that did not fit would be drawn again together with its word,
        // and every value after it would land in the wrong place.
        for (double v :
             {Pick(1, 4), Pick(20, 30), Pick(1, 6), Pick(postage, 3), Pick(a, 29), Pick(1, 6)})
            random.push(v);
        BuyLehti(cx);
        // This also catches an ad whose condition fails, since the list would then be empty. A
        // fatal assertion here leaves only the helper, not the calling test.
        ASSERT_EQ(g.Lehti.Myynti.size(), 1u);
    }
};

// ---- The news -----------------------------------------------------------------

struct NewsCase {
    const char* what;
    std::function<void(GameRecord&)> set;
    int item;
    bool holds;
};

// Year items are tried on both sides of a limit: item 14 fails in 1970 but holds in 1971. Wins
// must exceed losses, so 3 against 3 fails, and 10 against 9 passes only if the texts are compared
// as numbers, because as text "10" sorts before "9". Boost is cut to a whole number first, so 1,8
// fails where 2 passes.
const NewsCase kNewsCases[] = {
    {"1974 promises the turbo", [](GameRecord& g) { g.Vuosi = 1974; }, 8, true},
    {"1975 no longer", [](GameRecord& g) { g.Vuosi = 1975; }, 8, false},
    {"1976 the cooler", [](GameRecord& g) { g.Vuosi = 1976; }, 9, true},
    {"1977 the wastegate", [](GameRecord& g) { g.Vuosi = 1977; }, 10, true},
    {"1978 nothing promised", [](GameRecord& g) { g.Vuosi = 1978; }, 10, false},
    {"1979 the chip set", [](GameRecord& g) { g.Vuosi = 1979; }, 11, true},
    {"1984 nitrous", [](GameRecord& g) { g.Vuosi = 1984; }, 12, true},
    {"1969 bodies", [](GameRecord& g) { g.Vuosi = 1969; }, 13, true},
    {"1970 between the decades", [](GameRecord& g) { g.Vuosi = 1970; }, 13, false},
    {"1970 not yet front drive", [](GameRecord& g) { g.Vuosi = 1970; }, 14, false},
    {"1971 front drive comes", [](GameRecord& g) { g.Vuosi = 1971; }, 14, true},
    {"1979 still coming", [](GameRecord& g) { g.Vuosi = 1979; }, 14, true},
    {"1980 between", [](GameRecord& g) { g.Vuosi = 1980; }, 15, false},
    {"1981 more front drive", [](GameRecord& g) { g.Vuosi = 1981; }, 15, true},
    {"1989 still", [](GameRecord& g) { g.Vuosi = 1989; }, 15, true},
    {"1990 no news of models yet", [](GameRecord& g) { g.Vuosi = 1990; }, 16, false},
    {"1991 no new models", [](GameRecord& g) { g.Vuosi = 1991; }, 16, true},
    {"10 wins over 9 losses", [](GameRecord& g) { g.Vorsti.voitto = "10", g.Vorsti.tappio = "9"; },
     5, true},
    {"as many wins as losses", [](GameRecord& g) { g.Vorsti.voitto = g.Vorsti.tappio = "3"; }, 5,
     false},
    {"nitrous ticked", [](GameRecord& g) { g.Vorsti.ilokaasu.value = 1; }, 6, true},
    {"no nitrous", [](GameRecord&) {}, 6, false},
    {"boost 1,8 counts as 1", [](GameRecord& g) { g.Säädöt.bar = "1,8"; }, 7, false},
    {"boost 2", [](GameRecord& g) { g.Säädöt.bar = "2"; }, 7, true},
    {"cup button shown", [](GameRecord& g) { g.Vorsti.Cuppi = true; }, 18, true},
    {"no cup", [](GameRecord&) {}, 18, false},
    {"the division always", [](GameRecord&) {}, 17, true},
    {"the sport always", [](GameRecord&) {}, 30, true},
};

TEST_F(LehtiTest, EachNewsItemAppearsOnlyWhenItsConditionHolds) {
    for (const NewsCase& c : kNewsCases) {
        GameRecord fresh;
        // The year is set before the case's own change so that a case can overwrite it. A new
        // record each time keeps one case's wins or boost out of the next.
        fresh.Vuosi = 1980;
        c.set(fresh);
        EXPECT_EQ(!NewsItem(fresh, c.item, 1).empty(), c.holds) << c.what;
    }
}

TEST_F(LehtiTest, TheRaceCountRulesOutTheSeasonNewsBetweenItsRanges) {
    // Item by item, the counts of races left it fits.
    const std::vector<std::vector<int>> fits = {{0, 1}, {3, 4}, {6, 7}, {9, 10}};
    // The loop also covers the gaps: with 2, 5 or 8 races left none of the four items fits, and no
    // count fits two of them.
    for (int ajoja = 0; ajoja <= 10; ++ajoja) {
        g.Ajoja = static_cast<std::int16_t>(ajoja);
        for (int item = 1; item <= 4; ++item) {
            const auto& f = fits[static_cast<std::size_t>(item - 1)];
            const bool expected = std::find(f.begin(), f.end(), ajoja) != f.end();
            EXPECT_EQ(!NewsItem(g, item, 1).empty(), expected)
                << "item " << item << " with " << ajoja << " races left";
        }
    }
}

// The last argument numbers the word to insert, counting from 1. In item 20 word 5 gives
// "asiantuntijat", while the purchase test below gets "yleisö" from word 2.
TEST_F(LehtiTest, NewsTakeTheTeamTheDivisionAndOneWordAsTheyAre) {
    EXPECT_EQ(NewsItem(g, 17, 3),
              "4 sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella "
              "tasaista ja mestaruudesta saa taistella toden teolla.");
    EXPECT_EQ(NewsItem(g, 19, 6),
              "Tällä kaudella on liikkunut huhuja, että Pekka - Racing olisi vaihtamassa "
              "automerkkia, mutta ensikauden valinnoista ei ole mitään varmaa tietoa. toiset "
              "kilpailijat uskovat kovasti että Pekka - Racing vaihtaa kalustonsa tehokkaampaan "
              "ja uudempaan malliin, mutta aika näyttää.");
    // The same word both times, lower case at the start of a sentence.
    EXPECT_EQ(NewsItem(g, 27, 2),
              "yleisö puhuvat, että Vorstipelin kotisivuilla ei kävisi tarpeeksi ihmisiä. yleisö "
              "kuitenkin luottavat siihen että porukka kumminkin vielä innostuu pelaamaan vanhaa "
              "kunnon vorstipeliä.");
    EXPECT_NE(NewsItem(g, 23, 1).find("suuhun. fanitkin kertovat"), std::string::npos);
    EXPECT_TRUE(NewsItem(g, 20, 5).ends_with("kertovat asiantuntijat"));
    // A team name that looks like a placeholder stays as typed.
    g.Vorsti.Kuski = "{W}";
    // Text that has been filled in must not be searched for placeholders again, or a team with
    // this name would lose it to the drawn word.
    EXPECT_TRUE(NewsItem(g, 19, 1).starts_with("Tällä kaudella on liikkunut huhuja, että {W} "));
}

// ---- Buying an issue ----------------------------------------------------------

TEST_F(LehtiTest, AnIssueDrawsPictureNewsPostageAndAdsInThatOrder) {
    g.Alku.Tehosteet = 1;
    g.Tekniikka.Combo6Enabled = false;  // a front-wheel-drive car
    g.Lehti.Myyntipalsta = true;
    g.Lehti.Myynti = {"old ad"};
    // A miss is handled differently for news and for ads. A news item that does not fit uses up
    // its item and word, and both are drawn again. An ad that does not fit is passed over, but the
    // draw after it still decides whether the list goes on: here 2 and 6 continue it and 1 stops
    // it.
    for (double v : {Pick(3, 4),                 // picture 3
                     Pick(8, 30), Pick(1, 6),    // 1974 news in 1980: nothing
                     Pick(20, 30), Pick(2, 6),   // bad weather, "yleisö"
                     Pick(3, 3),                 // postage 80
                     Pick(5, 29), Pick(2, 6),    // the short rear axle: not for this car
                     Pick(23, 29), Pick(6, 6),   // rims with tyres
                     Pick(23, 29), Pick(1, 6)})  // the same again, and the list ends
        random.push(v);
    BuyLehti(cx);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku,1)");
    EXPECT_EQ(g.Raha, 4990);
    EXPECT_EQ(g.Lehti.kuva, "/kuvat/lehti/kuva3.png");
    EXPECT_TRUE(g.Lehti.Text1.ends_with("olisi lämmintä, kertovat yleisö"));
    // Postage draws 1, 2 and 3 give 30, 50 and 80 mk.
    EXPECT_EQ(g.Lehti.Postimaksu, "80");
    // The old ad is gone and duplicates are kept, so ad 23 drawn twice gives two lines. ChooseAd
    // goes by line index.
    EXPECT_EQ(g.Lehti.Myynti,
              (std::vector<std::string>{"14' peltivanteet renkailla. Hyvät. Hinta 500",
                                        "14' peltivanteet renkailla. Hyvät. Hinta 500"}));
    EXPECT_TRUE(g.Lehti.visible);
    EXPECT_FALSE(g.Lehti.Myyntipalsta);
}

TEST_F(LehtiTest, AnIssueIsSoldOnCreditAndMayCarryNoAds) {
    g.Raha = 4;
    // Ad 7 is refused because its list is switched off below, and the 1 after it ends the list
    // before another ad is tried.
    for (double v : {Pick(1, 4), Pick(30, 30), Pick(1, 6), Pick(1, 3), Pick(7, 29), Pick(1, 6)})
        random.push(v);
    g.Tekniikka.Combo8Enabled = false;  // no coolers this year
    BuyLehti(cx);
    EXPECT_EQ(g.Raha, -6);
    EXPECT_TRUE(g.Lehti.Myynti.empty());
    EXPECT_EQ(g.Lehti.Postimaksu, "30");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LehtiTest, AdConditionsFollowWhatIsOnSaleForTheCar) {
    struct Case {
        int ad;
        bool TekniikkaState::*list;
    };
    for (const Case c :
         {Case{5, &TekniikkaState::Combo6Enabled}, Case{6, &TekniikkaState::Combo7Enabled},
          Case{7, &TekniikkaState::Combo8Enabled}}) {
        GameRecord fresh;
        EXPECT_TRUE(AdAvailable(fresh, c.ad)) << c.ad;
        fresh.Tekniikka.*c.list = false;
        EXPECT_FALSE(AdAvailable(fresh, c.ad)) << c.ad;
        // The other ads do not care.
        for (int a = 1; a <= kAdCount; ++a)
            if (a < 5 || a > 7) {
                EXPECT_TRUE(AdAvailable(fresh, a)) << a;
            }
    }
}

TEST(LehtiAds, EveryAdSellsSomethingTheGameKnows) {
    const std::vector<std::string_view> machining = {"Kartaani ja vauhtipyörä", "Tuplalevy kytkin",
                                                     "Takomännät"};
    for (int a = 1; a <= kAdCount; ++a) {
        const Ad& ad = AdNumber(a);
        // The comparison is by address, so two ads with the same text could not both pass. Texts
        // have to be unique because an issue's list holds nothing but texts.
        EXPECT_EQ(FindAd(ad.text), &ad);
        // The price stands both in the text the player reads and in the number that is charged;
        // this keeps the two equal.
        EXPECT_TRUE(ad.text.ends_with("Hinta " + std::to_string(ad.price))) << ad.text;
        const bool known =
            FindPart(ad.item) || FindAccessory(ad.item) ||
            std::find(machining.begin(), machining.end(), ad.item) != machining.end() ||
            ad.item == "Vanteet ja kumet";
        EXPECT_TRUE(known) << ad.item;
    }
    EXPECT_TRUE(FindPart("14´-Peltivanteet"));
    EXPECT_TRUE(FindPart("185 Normaalikumet"));
    EXPECT_EQ(FindAd("no such ad"), nullptr);
}

// ---- Ordering -------------------------------------------------------------------

struct OrderCase {
    const char* name;
    int ad;
    bool rearDrive;
    // The names expected in Tekniikka.osat, in delivery order; empty when the ad is a job that
    // ticks a box instead.
    std::vector<std::string> store;
    int vauhtipyörä, kartaani, kytkin, männät;
    std::int32_t tyres;  // Rengaskunto after; 3 untouched
};

// Ad 16 depends on the drive: vauhtipyörä is ticked either way, kartaani only with rear drive.
// Tyres set Rengaskunto to 15 whether sold alone (ad 21) or with rims (ad 23). The two piston ads
// differ too: 25 puts an item in the store, 19 ticks männät.
const OrderCase kOrders[] = {
    {"CatalogueEngine", 1, true, {"2.0s-4"}, 0, 0, 0, 0, 3},
    {"RimsWithTyres", 23, true, {"14´-Peltivanteet", "185 Normaalikumet"}, 0, 0, 0, 0, 15},
    {"WideTyres", 21, true, {"225 Normaalikumet"}, 0, 0, 0, 0, 15},
    {"Kittens", 24, true, {"Kissanpentuja"}, 0, 0, 0, 0, 3},
    {"PlasticPistons", 25, true, {"Tekomännät"}, 0, 0, 0, 0, 3},
    {"FlywheelRearDrive", 16, true, {}, 1, 1, 0, 0, 3},
    {"FlywheelFrontDrive", 16, false, {}, 1, 0, 0, 0, 3},
    {"Clutch", 18, true, {}, 0, 0, 1, 0, 3},
    {"ForgedPistons", 19, true, {}, 0, 0, 0, 1, 3},
};

class Ordering : public LehtiTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Ordering, ThePostBringsTheItemAndCharges) {
    const OrderCase& c = GetParam();
    g.Tekniikka.Combo6Enabled = c.rearDrive;
    // The value differs from the 15 that new tyres give, so an untouched Rengaskunto can be told
    // from a renewed one.
    g.Rengaskunto = 3;
    issueWithAd(c.ad, 2);  // postage 50
    ChooseAd(cx, 0);
    const int price = AdNumber(c.ad).price;
    EXPECT_EQ(g.Lehti.Hinta, std::to_string(price));
    EXPECT_EQ(g.Lehti.Yhteensä, std::to_string(price + 50));
    host.messages.clear();
    OrderAd(cx);

    // The issue took 10 of the 5000 mk. For ad 23 the order takes 500 + 50 more and leaves 4440.
    EXPECT_EQ(g.Raha, 4990 - price - 50);
    EXPECT_EQ(g.Tekniikka.osat, c.store);
    EXPECT_EQ(g.Vorsti.vauhtipyörä.value, c.vauhtipyörä);
    EXPECT_EQ(g.Vorsti.kartaani.value, c.kartaani);
    EXPECT_EQ(g.Vorsti.kytkin.value, c.kytkin);
    EXPECT_EQ(g.Vorsti.männät.value, c.männät);
    // Ticked by the post, the boxes stay as enabled as they were.
    EXPECT_TRUE(g.Vorsti.vauhtipyörä.enabled && g.Vorsti.männät.enabled);
    EXPECT_EQ(g.Rengaskunto, c.tyres);
    EXPECT_EQ(texts(), std::vector<std::string>{"Tilasit juuri osat..."});
    // The choice is emptied so that a second press orders nothing, while the total stays on show.
    EXPECT_EQ(g.Lehti.Osa, "");
    EXPECT_EQ(g.Lehti.Hinta, "0");
    EXPECT_EQ(g.Lehti.Yhteensä, std::to_string(price + 50));
}

INSTANTIATE_TEST_SUITE_P(Ads, Ordering, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LehtiTest, RimsAndTyresWithTheDearestPostageCost580) {
    issueWithAd(23, 3);
    ChooseAd(cx, 0);
    EXPECT_EQ(g.Lehti.Yhteensä, "580");
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 4990 - 580);
    EXPECT_EQ(g.Tekniikka.osat.size(), 2u);
}

TEST_F(LehtiTest, NothingIsOrderedTwiceNorWithoutAChoiceNorWithoutTheMoney) {
    g.Alku.Tehosteet = 1;
    // Nothing chosen ever: "??" stays, nothing is charged.
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 5000);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku,4)");

    issueWithAd(3, 1);  // the camshaft, 600 + 30
    ChooseAd(cx, 0);
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 4990 - 630);
    // Again without a new choice: nothing.
    host.messages.clear();
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 4990 - 630);
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"230 sports nokka"});
    EXPECT_TRUE(host.messages.empty());

    // Short of the total: refused, nothing changes.
    ChooseAd(cx, 0);
    g.Raha = 629;
    OrderAd(cx);
    EXPECT_EQ(texts(), std::vector<std::string>{"Ei sinulla ole varaa tilata tuota osaa..."});
    EXPECT_EQ(g.Raha, 629);
    EXPECT_EQ(g.Lehti.Osa, "230 sports nokka");
    EXPECT_EQ(g.Tekniikka.osat.size(), 1u);
    // Exactly the total is enough.
    g.Raha = 630;
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Tekniikka.osat.size(), 2u);

    // A line out of the list chooses nothing.
    ChooseAd(cx, 1);
    // Lines count from 0 and this issue has one, so 1 and -1 both fall outside it.
    ChooseAd(cx, -1);
    EXPECT_EQ(g.Lehti.Osa, "");
}

TEST_F(LehtiTest, KittensCostOnlyThePostage) {
    issueWithAd(24, 2);
    ChooseAd(cx, 0);
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 4990 - 50);
}

TEST_F(LehtiTest, AChoiceOutlivesTheIssueAndKeepsItsTotal) {
    issueWithAd(2, 3);  // the Solex pair, 1100 + 80
    ChooseAd(cx, 0);
    // Buying replaces the ads and the postage but not the choice. The total was fixed when
    // choosing, at 1100 + 80 = 1180; worked out again with the new postage it would be 1130. Two
    // issues at 10 mk each leave 4980 before the order.
    issueWithAd(14, 1);  // the next issue, postage 30
    EXPECT_EQ(g.Lehti.Osa, "2x35mm Solexin tuplat");
    EXPECT_EQ(g.Lehti.Yhteensä, "1180");
    OrderAd(cx);
    EXPECT_EQ(g.Raha, 4980 - 1180);
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"2x35mm Solexin tuplat"});
}

// ---- Rumours and panels -----------------------------------------------------------

TEST_F(LehtiTest, ARumourReplacesOnlyTheNews) {
    issueWithAd(4, 2);
    g.Lehti.visible = false;
    g.Lehti.Myyntipalsta = true;
    // The copy is taken after both flags are set, so the checks below compare with the state just
    // before the rumour. Unlike a bought issue, a rumour leaves the ad panel open.
    const LehtiState before = g.Lehti;
    const auto raha = g.Raha;
    const int draws = random.draws;
    PublishRumour(g, "Huhu");
    EXPECT_EQ(g.Lehti.Text1, "Huhu");
    EXPECT_TRUE(g.Lehti.visible);
    EXPECT_EQ(g.Lehti.Myynti, before.Myynti);
    EXPECT_EQ(g.Lehti.Postimaksu, before.Postimaksu);
    EXPECT_EQ(g.Lehti.kuva, before.kuva);
    EXPECT_TRUE(g.Lehti.Myyntipalsta);
    EXPECT_EQ(g.Raha, raha);
    EXPECT_EQ(random.draws, draws);
}

TEST_F(LehtiTest, PanelsOpenAndCloseWithTheirSounds) {
    g.Alku.Tehosteet = 1;
    g.Lehti.visible = true;
    struct Step {
        void (*op)(Context&);
        int sound;
        bool ads, own, up;
    };
    // The steps share one state, so their order matters: each row holds the flags after its own
    // step and those before it. The toggle plays sound 2 both ways, while the two close calls play
    // 1. The sixth step leaves both columns open so that the last can show CloseLehti shutting
    // them together with the magazine.
    const Step steps[] = {
        {ToggleMyyntipalsta, 2, true, false, true}, {ToggleMyyntipalsta, 2, false, false, true},
        {OpenOstopalsta, 2, false, true, true},     {CloseOstopalsta, 1, false, false, true},
        {ToggleMyyntipalsta, 2, true, false, true}, {OpenOstopalsta, 2, true, true, true},
        {CloseLehti, 1, false, false, false},
    };
    for (const Step& s : steps) {
        host.calls.clear();
        s.op(cx);
        EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku," + std::to_string(s.sound) + ")");
        EXPECT_EQ(g.Lehti.Myyntipalsta, s.ads);
        EXPECT_EQ(g.Lehti.Ostopalsta, s.own);
        EXPECT_EQ(g.Lehti.visible, s.up);
    }
}

}  // namespace
}  // namespace vorsti
