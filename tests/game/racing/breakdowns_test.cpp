// Breakdown risk, breakdowns of either car, worn tyres and the news they
// make, on the quarter mile.
#include "game/racing/breakdowns.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "game/tuning/lehti.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

using Risk = RaceTest;

// The table is a list of single changes to one base car, with the expected sum beside each. The
// base is three times the horsepower, so 100 hp gives 300, and the other figures are that 300 plus
// or minus the amount of the step.
TEST_F(Risk, EveryStepOfTheRisk) {
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> arrange;
        std::int64_t risk;
    };
    // 100 hp at difficulty 2 is the base: 300.
    const Case cases[] = {
        {"base", [](GameRecord&) {}, 300},
        {"limiter removed", [](GameRecord& r) { r.Vorsti.rajoitin.value = 1; }, 500},
        {"locked axle", [](GameRecord& r) { r.Vorsti.lukko.value = 1; }, 340},
        {"head skimmed", [](GameRecord& r) { r.Vorsti.laskettu.value = 1; }, 400},
        {"ports opened", [](GameRecord& r) { r.Vorsti.avarrettu.value = 1; }, 350},
        {"boost 0,8", [](GameRecord& r) { r.Säädöt.bar = "0,8"; }, 325},
        {"boost 1", [](GameRecord& r) { r.Säädöt.bar = "1"; }, 350},
        {"boost 1,2", [](GameRecord& r) { r.Säädöt.bar = "1,2"; }, 400},
        {"boost 1,3", [](GameRecord& r) { r.Säädöt.bar = "1,3"; }, 550},
        {"boost 1,5", [](GameRecord& r) { r.Säädöt.bar = "1,5"; }, 800},
        {"boost 1,8", [](GameRecord& r) { r.Säädöt.bar = "1,8"; }, 1000},
        {"boost 2", [](GameRecord& r) { r.Säädöt.bar = "2"; }, 1100},
        {"boost 2,5", [](GameRecord& r) { r.Säädöt.bar = "2,5"; }, 1200},
        {"boost 3", [](GameRecord& r) { r.Säädöt.bar = "3"; }, 1300},
        {"boost 0,7 adds nothing", [](GameRecord& r) { r.Säädöt.bar = "0,7"; }, 300},
        {"nitrous not inspected", [](GameRecord& r) { r.Säädöt.Ilovarmuus = true; }, 550},
        {"forged pistons", [](GameRecord& r) { r.Vorsti.männät.value = 1; }, 200},
        {"forged pistons at 100",
         [](GameRecord& r) {
             // 33 hp gives 99, less than the 100 that forged pistons take off, so the reduction is
             // skipped and the risk stays at 99 instead of falling below zero.
             r.Vorsti.männät.value = 1;
             r.Hevosvoimat = 33;  // 99
         },
         99},
        {"intercooler", [](GameRecord& r) { r.Cooler = "Pieni cooler"; }, 250},
        {"intercooler at 50",
         [](GameRecord& r) {
             // The same floor for the intercooler, with its own threshold: 16 hp gives 48, less
             // than the 50 it would take off, so 48 stands.
             r.Cooler = "Pieni cooler";
             r.Hevosvoimat = 16;  // 48
         },
         48},
        {"difficulty 1", [](GameRecord& r) { r.Alku.Taso = 1; }, 500},
        {"difficulty 0 halves last",
         [](GameRecord& r) {
             // The order shows in the result: 343 halved is 171, whereas halving 303 first and
             // adding 40 afterwards would give 191.
             r.Alku.Taso = 0;
             r.Vorsti.lukko.value = 1;
             r.Hevosvoimat = 101;  // 303 + 40 = 343, halved down
         },
         171},
        {"all of it in order",
         [](GameRecord& r) {
             // Additions and reductions combine into one sum here, 850, with the 200 for
             // difficulty 1 on top of the rest.
             r.Alku.Taso = 1;
             r.Vorsti.rajoitin.value = 1;
             r.Säädöt.bar = "1";
             r.Säädöt.Ilovarmuus = true;
             r.Vorsti.männät.value = 1;
             r.Cooler = "Pieni cooler";
         },
         300 + 200 + 50 + 250 - 100 - 50 + 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is rebuilt for each case so that steps don't pile up. Ilovarmuus is put to
        // false by hand, because true adds 250 and would move the base away from 300.
        g = GameRecord{};
        g.Alku.Taso = 2;
        g.Hevosvoimat = 100;
        g.Säädöt.Ilovarmuus = false;
        c.arrange(g);
        EXPECT_EQ(QuarterMileRisk(g), c.risk);
    }
}

// A car at speed in the middle of the road, ready to break.
class Breakdown : public RaceTest {
protected:
    // Builds the moving car directly, without a start, so that PlayerBreakdown can be called on
    // its own. Replacing tie whole empties Rikki and hides both marks. The numbers set here are
    // the ones the cases without a breakdown expect to find again.
    void Racing() {
        g.tie = TieState{};
        g.tie.Timer1.start(45);
        g.tie.hp = 100;
        g.tie.maksu = 1500;
        g.tie.sinäBox.Top = 3000;
        g.race.Omavauhti = 90;
    }
    // Launched, the car broken down on the way, one tick short of the line;
    // the opponent home already or far behind.
    void OneTickFromTheLineBrokenDown(bool won) {
        // The start and the ticks must come first, since the power, speed and positions written
        // below replace whatever they left. The visible patch alone marks the car as broken; Rikki
        // is not filled.
        Launch();
        TicksTo(70);
        RaceKeyDown(cx, RaceKey::Space);
        g.tie.läikkä.visible = true;
        g.tie.hp = 100;
        g.race.Omavauhti = 160;
        g.tie.sinäBox.Top = 8400;
        // A larger Top is further along the road: 0 leaves the opponent behind the player's 8400,
        // 9000 puts it ahead.
        g.tie.vastusBox.Top = won ? 0 : 9000;
    }
};

// Goes through the eight draws of PlayerBreakdown, and for draws 4, 5 and 8 both with and without
// the condition they depend on. The slot is a pointer to the member that must be emptied, so the
// same checks serve every part.
TEST_F(Breakdown, EveryCaseOfThePlayersCar) {
    struct Case {
        int draw;
        std::function<void(GameRecord&)> arrange;
        const char* listed;  // nullptr: nothing happens
        std::string GameRecord::*slot;
        std::int64_t power;
        bool patch;  // läikkä, else Palaset
        bool noise;  // slot 5 loops
    };
    const auto none = [](GameRecord&) {};
    const Case cases[] = {
        {1, none, "Alakerta", &GameRecord::Moottori, 30, true, true},
        {2, none, "Kansi kieroon", &GameRecord::Kansi, 30, true, true},
        {3, none, "Nokka sileäksi", &GameRecord::Nokka, 30, true, true},
        {4, [](GameRecord& r) { r.Vorsti.lukko.enabled = true, r.Perä = "vakio perä"; },
         "Perä laukesi", &GameRecord::Perä, 20, true, false},
        {4, [](GameRecord& r) { r.Perä = "vakio perä"; }, nullptr, &GameRecord::Perä, 100, false,
         false},  // front-wheel drive
        {5, [](GameRecord& r) { r.Turbo = "Garret 1"; }, "Turbon laakerit", &GameRecord::Turbo, 40,
         false, false},
        {5, none, nullptr, &GameRecord::Turbo, 100, false, false},  // no turbo to break
        {6, none, "Laatikko remonttiin", &GameRecord::Loota, 50, true, true},
        {7, none, nullptr, &GameRecord::Moottori, 100, false, false},
        {8, [](GameRecord& r) { r.tie.Kaasua = true; }, "Imusarja suli", &GameRecord::Imusarja, 70,
         false, false},
        {8, none, nullptr, &GameRecord::Imusarja, 100, false, false},  // no nitrous burning
        {1, [](GameRecord& r) { r.Moottori.clear(); }, nullptr, &GameRecord::Moottori, 100, false,
         false},  // the engine is gone already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        // A breakdown empties a part slot of the car, so the car is set up again before the next
        // case.
        SetUp();
        g.Alku.Tehosteet = 1;
        Racing();
        c.arrange(g);
        const std::string before = g.*c.slot;
        // Cleared after the set-up, so that the search for the looped sound below sees calls made
        // by PlayerBreakdown and no earlier ones.
        host.calls.clear();
        // Lands just inside the wanted eighth of the range: draw 4 becomes 0.385, and Int(8 *
        // 0.385) + 1 = 4. The 0.01 keeps rounding from dropping the value into the eighth below.
        random.push((c.draw - 1) / 8.0 + 0.01);
        PlayerBreakdown(cx);
        if (!c.listed) {
            // A draw without effect must leave everything Racing set as it was, the part included,
            // and must not stop the race.
            EXPECT_TRUE(g.tie.Rikki.empty());
            EXPECT_EQ(g.*c.slot, before);
            EXPECT_EQ(g.tie.hp, 100);
            EXPECT_EQ(g.tie.maksu, 1500);
            EXPECT_EQ(g.race.Omavauhti, 90);
            EXPECT_FALSE(g.tie.Keskeytä);
            EXPECT_FALSE(g.tie.läikkä.visible || g.tie.Palaset.visible);
            continue;
        }
        ASSERT_EQ(g.tie.Rikki.size(), 1u);
        EXPECT_EQ(g.tie.Rikki[0], c.listed);
        EXPECT_TRUE((g.*c.slot).empty());
        EXPECT_EQ(g.tie.hp, c.power);
        // The drop from 1500 to 500 is the same for every breakdown, unlike the power, which
        // depends on the part.
        EXPECT_EQ(g.tie.maksu, 500);
        EXPECT_EQ(g.race.Omavauhti, 0);
        EXPECT_TRUE(g.tie.Keskeytä);
        EXPECT_EQ(g.tie.focus, TieState::Focus::Keskeytä);
        // The mark is placed from the car's own box: 40 above its lower edge and 50 to the right
        // of its Left, which is 240.
        const RoadItem& mark = c.patch ? g.tie.läikkä : g.tie.Palaset;
        EXPECT_TRUE(mark.visible);
        EXPECT_EQ(mark.Top, 3000 + g.tie.sinäBox.Height - 40);
        EXPECT_EQ(mark.Left, 240 + 50);
        // The tag starts the growth that the next test follows. Palaset appears at its full size
        // and leaves the tag at 0.
        EXPECT_EQ(g.tie.läikkäTag, c.patch ? 1 : 0);
        const bool looped = std::find(host.calls.begin(), host.calls.end(),
                                      "soundPlaySample(tie,loop)") != host.calls.end();
        EXPECT_EQ(looped, c.noise);
    }
}

TEST_F(Breakdown, ThePatchGrowsForFifteenTicksAndStays) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    // The patch is laid by hand with the tag at 1, which makes the width of 200 and the left edge
    // of 300 known starting points.
    g.tie.läikkä = RoadItem{true, 300, 2000, 200, 100};
    g.tie.läikkäTag = 1;
    // Five ticks more than the growth lasts. After fifteen the width is 425 and the left edge 225,
    // and the rest must not move them.
    for (int i = 0; i < 20; ++i) RaceTick(cx);
    EXPECT_EQ(g.tie.läikkäTag, 0);
    EXPECT_EQ(g.tie.läikkä.Width, 200 + 15 * 15);
    EXPECT_EQ(g.tie.läikkä.Left, 300 - 5 * 15);
    EXPECT_TRUE(g.tie.läikkä.visible);
}

TEST_F(Breakdown, TheOpponentBreaksOnceAndNotAfterAPatch) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    // Power and gearing of the opponent are texts with a decimal comma, so the breakdown has to
    // read them as numbers and write them back: 200 * 0.5 becomes "100".
    g.tie.Hp2 = "200";
    g.tie.Väli2 = "8,5";
    g.race.Vastusvauhti = 100;
    g.tie.vastusBox.Top = 1000;
    // a (no breakdown), b = 0, then the cut f = (Int(9 * 0.5) + 1) * 0.1 = 0.5.
    random.push(0.9);
    random.push(0.0);
    random.push(0.5);
    RaceTick(cx);
    EXPECT_EQ(g.tie.Hp2, "100");
    EXPECT_EQ(g.tie.Väli2, "7");
    EXPECT_TRUE(g.tie.läikkä.visible);
    EXPECT_EQ(g.tie.Sabo, 2000);
    // Rikki lists what broke on the player's car, so the opponent's breakdown leaves it empty
    // although the patch is the same one.
    EXPECT_TRUE(g.tie.Rikki.empty());
    // A second b = 0 finds the patch on the road: nothing more.
    random.push(0.9);
    random.push(0.0);
    RaceTick(cx);
    EXPECT_EQ(g.tie.Hp2, "100");
}

TEST_F(Breakdown, WornTyresSwervePastFiveHundredAndBlowAtTheLine) {
    g.Rengaskunto = 1;  // the start takes the last race off them
    g.Alku.Tehosteet = 1;
    Launch();
    EXPECT_EQ(g.Rengaskunto, 0);
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    // The first tick is run short of 500 to show that worn tyres alone don't move the car; the
    // second starts past it.
    g.tie.sinäBox.Top = 400;
    g.tie.hp = 100;
    RaceTick(cx);
    EXPECT_EQ(g.tie.sinäBox.Left, 240);  // not yet past 500
    g.tie.sinäBox.Top = 600;
    g.race.Omavauhti = 40;
    // a, b, then the swerve draw: Int(40 * 0.9) - Int(20) = 16.
    random.push(0.9);
    random.push(0.9);
    random.push(0.9);
    RaceTick(cx);
    EXPECT_EQ(g.tie.sinäBox.Left, 256);
    EXPECT_EQ(g.tie.hp, 90);
    EXPECT_TRUE(g.tie.Keskeytä);
    EXPECT_EQ(g.tie.Luisuääni, 1);
    // The blown tyres are added at the line, which is why the last entry of Rikki is read and not
    // the first: other parts may have been listed on the way.
    RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    ASSERT_FALSE(g.tie.Rikki.empty());
    EXPECT_EQ(g.tie.Rikki.back(), "Kumet räjähtivät");
    EXPECT_TRUE(g.Kumet.empty());
}

TEST_F(Breakdown, AnEmptyTankCutsPowerAndIsListed) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    // Bensa counts upwards as fuel is used, and 2220 is an empty tank. It is set after the start,
    // so the tank runs dry with the car already moving.
    g.spon.Bensa = 2220;
    g.tie.hp = 100;
    g.race.Omavauhti = 60;
    RaceTick(cx);
    EXPECT_EQ(g.tie.hp, 80);
    EXPECT_TRUE(g.tie.Keskeytä);
    RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_EQ(g.tie.Rikki.back(), "Bensa loppui");
}

TEST_F(Breakdown, AFuelContractRefillsAtTheLine) {
    g.spon.Bensasopimus = false;
    // The count of used fuel goes back to 0 at the line, with Bensasopimus false.
    g.spon.Bensa = 500;
    Launch();
    TicksTo(70);
    RevAndGo();
    RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_EQ(g.spon.Bensa, 0);
}

// The last of five draws picks the story. A lost race has one for 0.0, 0.3 and 0.6 and none for
// 0.9; a won race has one for 0.9 and none for 0.0.
TEST_F(Breakdown, NewsOfABreakdownGoesToTheMagazine) {
    struct Case {
        double draw;
        bool won;
        const char* starts;  // nullptr: no story
    };
    const Case cases[] = {
        {0.0, false, "Sinä - Racing team hajotti taas tekniikan."},
        {0.3, false, "Uusi keskeytys konerikkoon. Sinä - Racing team otti"},
        {0.6, false, "Sinä - Racing team menettää pisteitään konerikkoihin."},
        {0.9, true, "Sinä - Racing team säälipistein voittoon"},
        {0.9, false, nullptr},
        {0.0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        g = GameRecord{};
        SetUp();
        OneTickFromTheLineBrokenDown(c.won);
        // a, b, opponent's start, the top-speed draw, then the story.
        for (double v : {0.9, 0.9, 0.9, 0.5, c.draw}) random.push(v);
        RaceTick(cx);
        ASSERT_TRUE(g.tie.Tulos);
        if (c.starts) {
            // rfind with position 0 tests for a prefix, so a failure prints the whole story while
            // only its opening is fixed here.
            EXPECT_EQ(g.Lehti.Text1.rfind(c.starts, 0), 0u) << g.Lehti.Text1;
            EXPECT_TRUE(g.Lehti.visible);
        } else {
            EXPECT_TRUE(g.Lehti.Text1.empty());
            EXPECT_FALSE(g.Lehti.visible);
        }
    }
}

TEST_F(Breakdown, TheNewsWaitsBehindTheResultUntilItIsClosed) {
    OneTickFromTheLineBrokenDown(false);
    for (double v : {0.9, 0.9, 0.9, 0.5, 0.0}) random.push(v);
    const int before = random.draws;
    RaceTick(cx);
    // The story is drawn at the line, as ever, and waits behind the result.
    EXPECT_EQ(random.draws - before, 5);
    EXPECT_EQ(random.left(), 0u);
    ASSERT_TRUE(g.tie.Tulos);
    const std::string story = g.Lehti.Text1;
    ASSERT_EQ(story.rfind("Sinä - Racing team hajotti taas tekniikan.", 0), 0u);
    EXPECT_TRUE(g.Lehti.visible);
    EXPECT_FALSE(MagazineInView(g));

    // Closing the result draws what it draws without a story too.
    GameRecord quiet = g;
    // The copy is taken with the result still open and differs from g in its empty magazine. Both
    // contexts share one random source, so the number of draws is compared, not their values.
    quiet.Lehti = LehtiState{};
    Context quietCx{quiet, random, host, folder};
    int draws = random.draws;
    CloseRace(quietCx);
    const int quietDraws = random.draws - draws;
    draws = random.draws;
    CloseRace(cx);
    EXPECT_EQ(random.draws - draws, quietDraws);
    EXPECT_FALSE(g.tie.visible);
    EXPECT_TRUE(MagazineInView(g));
    EXPECT_EQ(g.Lehti.Text1, story);
    // Shows that the story brings the magazine up, not the closing itself.
    EXPECT_FALSE(MagazineInView(quiet));
}

}  // namespace
}  // namespace vorsti::test
