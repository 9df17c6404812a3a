// The quarter-mile race driven without a window: launch, lights, keys,
// ticks and every end, with the draws scripted.
#include "game/racing/quarter_mile.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/racing/breakdowns.h"
#include "game/racing/race_support.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

using race::Num;
using Race = RaceTest;

// The fixture starts with tyres at 10 and 5000 mk, so one launch must take the tyres to 9 and add
// the sponsor's 35 to the money. Timer2 drives the lights first, and Timer1 stays off until the
// player launches.
TEST_F(Race, LaunchSetsTheRaceUpAndHidesTheHub) {
    g.Vorsti.Sponsori = "35";
    g.Kauppa.visible = true;
    Launch();
    EXPECT_FALSE(g.Vorsti.visible);
    EXPECT_FALSE(g.Kauppa.visible);
    EXPECT_EQ(g.Rengaskunto, 9);
    EXPECT_EQ(g.Raha, 5035);  // the sponsor pays at every race
    EXPECT_EQ(g.tie.Timer2.interval, 90);
    EXPECT_FALSE(g.tie.Timer1.running());
    EXPECT_TRUE(g.tie.taulu);
    EXPECT_EQ(g.tie.sinä, "Picture2");
    EXPECT_EQ(g.tie.hp, g.Hevosvoimat);
    EXPECT_GT(g.Hevosvoimat, 0);
    EXPECT_EQ(g.race.Vaihde, 1);
    EXPECT_EQ(g.race.Kierrosaskel, 1);
    // Draw 0.5: background Int(1.5) + 1 = 2 in division 5.
    EXPECT_EQ(g.tie.tausta, "/kuvat/tietausta_2.jpg");
    // The risk is worked out at launch and kept in tie.maksu. Working it out again afterwards must
    // give the same number, so the set-up may not change anything the risk depends on once it has
    // been stored.
    EXPECT_EQ(g.tie.maksu, QuarterMileRisk(g));
}

// A refused launch must leave the race form hidden and the tyres unworn. Each case breaks one
// condition of an otherwise complete record, so the refusal can have no other cause.
TEST_F(Race, LaunchRefusals) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        const char* message;  // nullptr: ignored without a word
    };
    const Case cases[] = {
        {"empty tank", [](GameRecord& r) { r.spon.Bensa = 2220; },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"no car", [](GameRecord& r) { r.Vorsti.Auto.clear(); }, "Sinulla ei ole autoa..."},
        {"race running", [](GameRecord& r) { r.tie.Timer1.start(45); }, nullptr},
        {"pre-start running", [](GameRecord& r) { r.tie.Timer2.start(90); }, nullptr},
        {"1000 m open", [](GameRecord& r) { r.pitkä.visible = true; }, nullptr},
        {"not ready", [](GameRecord& r) { r.Kumet.clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest runs SetUp once per test, not once per loop round, so the record is replaced
        // and filled again by hand. The host outlives the record, and its messages need a clearing
        // of their own.
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        c.arrange(g);
        // Read after arrange, so that the comparison below measures what the launch itself did.
        const int tyres = g.Rengaskunto;
        LaunchQuarterMile(cx);
        EXPECT_FALSE(g.tie.visible);
        EXPECT_EQ(g.Rengaskunto, tyres);
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

// The counter goes from 18 to 20 in one tick, which is why the dark and the red state can be
// checked on neighbouring ticks. The lights stay red one after another until 80, where they turn
// green together and the timer's interval halves from 90 to 45.
TEST_F(Race, LightsCountDownAndTurnGreenAtEighty) {
    Launch();
    TicksTo(18);
    EXPECT_EQ(g.tie.valo1, StartLight::musta);
    TicksTo(20);
    EXPECT_EQ(g.tie.valo1, StartLight::punanen);
    TicksTo(60);
    EXPECT_EQ(g.tie.valo3, StartLight::punanen);
    EXPECT_EQ(g.tie.Timer2.interval, 90);
    TicksTo(80);
    EXPECT_EQ(g.tie.valo1, StartLight::vihree);
    EXPECT_EQ(g.tie.valo3, StartLight::vihree);
    EXPECT_EQ(g.tie.Timer2.interval, 45);
    // d = Int(5 * 0.5) - 1 = 1: the opponent reacts on the green tick itself.
    EXPECT_EQ(g.tie.hpTag, "1");
    // Top grows along the track, so a value above 0 shows that the opponent has already moved
    // during the green tick.
    EXPECT_GT(g.tie.vastusBox.Top, 0);
}

// The reaction time is the counter divided by 100, written with a decimal comma and without
// trailing zeros: 66 gives "0,66" and 80 gives "0,8". Space at 64 is a false start, while at 66 it
// launches, although the green comes at 80.
TEST_F(Race, ReactionTimeAndFalseStart) {
    struct Case {
        int counter;
        bool falseStart;
        const char* reaction;
    };
    const Case cases[] = {
        {64, true, ""}, {66, false, "0,66"}, {80, false, "0,8"}, {82, false, "0,82"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        g = GameRecord{};
        SetUp();
        g.tie.vastus = "Picture2";
        g.tie.Hp2 = "48";
        g.tie.Väli2 = "4";
        Launch();
        TicksTo(c.counter);
        // TicksTo stops at or past the wanted count, or earlier if Timer2 stops. Checking the
        // exact count makes sure the key is pressed at the edge the case is about.
        ASSERT_EQ(g.race.Lähtölaskuri, c.counter);
        RaceKeyDown(cx, RaceKey::Space);
        if (c.falseStart) {
            EXPECT_EQ(g.tie.Voittaja, "Varaslähtö");
            EXPECT_FALSE(g.tie.VoittajaGreen);
            EXPECT_TRUE(g.tie.Tulos);
            EXPECT_FALSE(g.tie.Timer1.running());
            EXPECT_FALSE(g.tie.Timer2.running());
            // A false start uses up one of the ten races just as a finished race does.
            EXPECT_EQ(g.Ajoja, 9);
        } else {
            EXPECT_EQ(g.tie.Reaktio, c.reaction);
            // Launching hands the race over from Timer2 to Timer1. With both running, the cars
            // would be moved by two clocks.
            EXPECT_TRUE(g.tie.Timer1.running());
            EXPECT_EQ(g.tie.Timer1.interval, 45);
            EXPECT_FALSE(g.tie.Timer2.running());
            EXPECT_FALSE(g.tie.taulu);
        }
    }
}

TEST_F(Race, RevsAtTheLaunchScaleTheGearing) {
    struct Case {
        int revs;
        const char* väli;
        const char* pito;
        double gearing;
        double grip;
    };
    const Case cases[] = {
        {0, "10", "8", 2.0, 6.8},                                // below 4 counts as 4: factor 0.2
        {4, "10", "8", 2.0, 6.8},   {20, "10", "8", 10.0, 2.0},  // factor 1.0
        {25, "10", "8", 12.5, 0.5},                              // factor 1.25
        {4, "4,9", "8", 1.0, 6.8},                               // 4 * 0.2 = 0.8 is raised to 1
    };
    // Launch normally sets this fallback, but here the set-up is called directly, so it has to be
    // set by hand.
    random.fallback = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revs);
        // The launch scales the gearing and grip held in tie, so every case needs a fresh tie and
        // a fresh set-up. Otherwise the factor of one case would carry over into the next.
        g.tie = TieState{};
        g.Vorsti.Väli = c.väli;
        g.Vorsti.Pito = c.pito;
        g.race = RaceWorking{};
        SetUpQuarterMile(cx);
        g.Vaihteet = 4;
        // Any count past the false-start edge will do; 70 saves running the lights.
        g.race.Lähtölaskuri = 70;
        g.tie.Kierrokset = c.revs;
        RaceKeyDown(cx, RaceKey::Space);
        EXPECT_DOUBLE_EQ(g.tie.väli, c.gearing);
        EXPECT_DOUBLE_EQ(g.tie.pito, c.grip);
        // The speed stops growing at 1.5 times the power, and the gears share that range evenly.
        // With 100 horsepower and four gears the limit would be 150 / 4 = 37.5 before rounding.
        EXPECT_EQ(g.race.Vaihtoraja, Round(1.5 * static_cast<double>(g.tie.hp) / 4));
    }
}

// Each press of Up adds one Kierrosaskel, so five presses at a step of 2 give 10. A tick draws the
// gauge before it takes the step off, and the order matters to what the player sees.
TEST_F(Race, UpRevsOnlyBeforeTheLaunchAndTheRevsFall) {
    Launch();
    g.race.Kierrosaskel = 2;
    for (int i = 0; i < 5; ++i) RaceKeyDown(cx, RaceKey::Up);
    EXPECT_EQ(g.tie.Kierrokset, 10);
    PreStartTick(cx);
    EXPECT_EQ(g.tie.v.x, AnalogueNeedleTip(10).x);  // the needle shows 10 ...
    EXPECT_EQ(g.tie.Kierrokset, 8);                 // ... and the revs fall by a step
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    const int revs = g.tie.Kierrokset;
    RaceKeyDown(cx, RaceKey::Up);
    EXPECT_EQ(g.tie.Kierrokset, revs);
}

TEST_F(Race, RevGaugesAndTheLimiter) {
    struct Case {
        bool digital;
        bool limiterRemoved;
        int revs;
        int revsAfter;
        int risk;   // added to maksu
        int shown;  // bar width or needle tip x for the revs drawn; -1: not moved
    };
    // With the limiter in place the revs are cut to 25, without it to 28, and each cut adds to the
    // risk. The digital bar is still drawn at 26 but a cut from 27 leaves it where it was; without
    // the limiter the cut from 29 draws the width for 28.
    const Case cases[] = {
        {true, false, 26, 26, 0, 1800}, {true, false, 27, 25, 1, -1},
        {false, false, 30, 25, 2, -1},  {true, true, 28, 28, 0, 2000},
        {true, true, 29, 28, 4, 2000},  {false, true, 31, 28, 5, 560},
        {false, false, 14, 14, 0, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revs);
        g.tie.digitaali = c.digital;
        // No gauge position in the table is negative, so -1 left in place proves that the gauge
        // was not redrawn.
        g.tie.w = -1;
        g.tie.v = {-1, -1};
        // Starting from 100 and not from the set-up's risk lets the check read off just what this
        // one call adds.
        g.tie.maksu = 100;
        g.Vorsti.rajoitin.value = c.limiterRemoved ? 1 : 0;
        g.tie.Kierrokset = c.revs;
        UpdateRevGauge(g);
        EXPECT_EQ(g.tie.Kierrokset, c.revsAfter);
        EXPECT_EQ(g.tie.maksu, 100 + c.risk);
        EXPECT_EQ(c.digital ? g.tie.w : g.tie.v.x, c.shown);
    }
    EXPECT_EQ(DigitalBarWidth(13), 700);
    EXPECT_EQ(AnalogueNeedleTip(18).y, 90);
}

// Runs the whole pre-start tick rather than the gauge alone, so the risk added and the fall of the
// revs are checked together: 26 ends at 25 and the risk rises by one.
TEST_F(Race, HeldRevsAboveTwentyFourRaiseTheRisk) {
    Launch();
    const auto risk = g.tie.maksu;
    g.tie.Kierrokset = 26;  // analogue gauge, limiter in place
    PreStartTick(cx);
    EXPECT_EQ(g.tie.maksu, risk + 1);
    EXPECT_EQ(g.tie.Kierrokset, 25);
}

// No key is pressed here: the setting alone puts the revs back to 20 on every tick. The needle is
// drawn before the step comes off, so it shows 20 while the stored revs read 19.
TEST_F(Race, ConstantRevsHoldTwentyEveryTick) {
    g.Säädöt.Check3 = 1;
    Launch();
    TicksTo(70);
    EXPECT_EQ(g.tie.Kierrokset, 19);  // 20, less the step of the tick
    EXPECT_EQ(g.tie.v.x, 600);
    EXPECT_EQ(g.tie.v.y, 180);
}

// The cap is tested before the speed grows, not after. At exactly 150 a car still gains once more
// and ends above the cap, and from the second tick on its speed stands still.
TEST_F(Race, SpeedsStopGrowingPastOneAndAHalfTimesThePower) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    g.tie.hp = 100;
    g.tie.väli = 4;
    g.tie.pito = 0;
    // At 70 the lights are not green yet and the opponent has not reacted. Setting the tag to "1",
    // as the green tick does, gets it moving at once.
    g.tie.hpTag = "1";
    g.tie.Hp2 = "100";
    g.tie.Väli2 = "4";
    g.race.Omavauhti = 150;
    g.race.Vastusvauhti = 150;
    RaceTick(cx);
    EXPECT_EQ(g.race.Omavauhti, 152);     // 150 <= Int(150): Round(150 + 4 * 0.5)
    EXPECT_EQ(g.race.Vastusvauhti, 153);  // Round(150 + 4 * 0.7)
    RaceTick(cx);
    EXPECT_EQ(g.race.Omavauhti, 152);
    EXPECT_EQ(g.race.Vastusvauhti, 153);
}

// Puts both cars just before the line and runs the finishing tick.
class Finish : public RaceTest {
protected:
    // Top is the distance covered, so the car with the larger value is ahead. Power, gearing and
    // grip are set after Space because the launch rescales them. Both speeds of 160 lie above the
    // cap of 150, so neither grows and both cars move equally far in the tick: the gap passed in
    // is the gap at the line.
    void ToTheLine(int playerTop, int opponentTop) {
        Launch();
        TicksTo(70);
        RaceKeyDown(cx, RaceKey::Space);
        g.tie.hp = 100;
        g.tie.väli = 4;
        g.tie.pito = 0;
        g.tie.hpTag = "1";
        g.tie.Hp2 = "100";
        g.tie.Väli2 = "4";
        g.race.Omavauhti = 160;
        g.race.Vastusvauhti = 160;
        g.tie.sinäBox.Top = playerTop;
        g.tie.vastusBox.Top = opponentTop;
        // While the race runs this text holds the ticks counted so far. The finishing tick makes
        // it 21 and then turns it into seconds.
        g.tie.Loppuaika = "20";
        RaceTick(cx);
    }
};

TEST_F(Finish, ATieAtTheLineIsALoss) {
    ToTheLine(8400, 8400);
    ASSERT_TRUE(g.tie.Tulos);
    // Confirms that the cars are still level after the tick, so the loss comes from the tie and
    // not from a small lead. The player has to be strictly ahead to win.
    EXPECT_EQ(g.tie.sinäBox.Top, g.tie.vastusBox.Top);
    EXPECT_EQ(g.tie.Voittaja, "Hävisit kilpailun!");
    EXPECT_FALSE(g.tie.VoittajaGreen);
    EXPECT_EQ(g.tie.Palkinto, "0");
    EXPECT_EQ(g.Vorsti.tappio, "1");
    EXPECT_EQ(g.Vorsti.voitto, "0");
    EXPECT_EQ(g.Ajoja, 9);
    EXPECT_FALSE(g.tie.Timer1.running());
}

TEST_F(Finish, PrizeByClass) {
    const std::pair<const char*, int> table[] = {{"5", 100},       {"4", 200},  {"3", 300},
                                                 {"2", 600},       {"1", 1000}, {"Funny", 1300},
                                                 {"TopFuel", 1500}};
    for (const auto& [division, prize] : table) {
        SCOPED_TRACE(division);
        g = GameRecord{};
        SetUp();
        g.tie.vastus = "Picture2";
        // Has to follow SetUp, which puts the player in division 5.
        g.Divisioona = division;
        g.Sarjapisteet[0] = 3;
        ToTheLine(8400, 8000);
        // The fixture's 5000 plus the prize must be the whole sum, so a prize paid twice would
        // show here. No sponsor is set.
        const int paid = g.Raha;
        EXPECT_EQ(g.tie.Palkinto, std::to_string(prize));
        EXPECT_EQ(g.tie.Voittaja, "Voittaja : Sinä - Racing team");
        EXPECT_TRUE(g.tie.VoittajaGreen);
        EXPECT_EQ(g.Sarjapisteet[0], 4);
        EXPECT_EQ(g.Vorsti.voitto, "1");
        EXPECT_EQ(paid, 5000 + prize);
    }
}

TEST_F(Finish, TimeSpeedAndRecords) {
    ToTheLine(8400, 8000);
    // 21 ticks counted at 0.65 s plus the reaction time 0.70.
    EXPECT_EQ(g.tie.Reaktio, "0,7");
    EXPECT_EQ(g.tie.Loppuaika, "14,35");
    EXPECT_EQ(g.tie.Ennätysaika, "14,35");
    // Speed 162 (Round(160 + 2) is over the cap, so 160 stays) ...
    // f = 0.8 for 101 to 200, plus Int(4 * 0.5) - 2 = 0.
    EXPECT_EQ(g.tie.Huippunopeus2, "128");
    EXPECT_EQ(g.tie.Ennätysnopeus, "128");
}

// The same run at 160 shows 160 * 0.8 = 128, but the record becomes 143, which is 15 more. The gas
// counts while it is still shown, even with nothing left to burn.
TEST_F(Finish, NitrousAddsToTheRecordButNotToTheShownTopSpeed) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    g.tie.Kaasua = true;
    g.tie.KaasuaWidth = 0;  // burnt out, still shown
    g.race.Omavauhti = 160;
    g.tie.hp = 100;
    g.tie.sinäBox.Top = 8400;
    RaceTick(cx);
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_EQ(g.tie.Huippunopeus2, "128");
    EXPECT_EQ(g.tie.Ennätysnopeus, "143");
}

// A win by the opponent's false start is booked differently from one at the line, where voitto
// becomes 1 and one point is added in every class. Here voitto rises by 2, or by 3 in Funny and
// TopFuel, which also give two points.
TEST_F(Race, OpponentFalseStartPaysThePrize) {
    struct Case {
        const char* division;
        int prize;
        int wins;    // voitto afterwards
        int points;  // added to Sarjapisteet[0]
    };
    const Case cases[] = {
        {"5", 100, 2, 1}, {"1", 1000, 2, 1}, {"Funny", 1300, 3, 2}, {"TopFuel", 1500, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        g = GameRecord{};
        SetUp();
        g.tie.vastus = "Picture2";
        g.tie.Hp2 = "48";
        g.Divisioona = c.division;
        g.Taulukko.SaboTag = "0";
        Launch();
        // Stops one tick short of the green. Every tick draws, so numbers pushed any earlier would
        // be used up before the tick that needs them.
        TicksTo(78);
        // The tick to 80: d, then e = 1.
        random.push(0.5);
        // The fallback of 0.5 would make e = 16 and the opponent would wait for the lights; 0.0
        // makes e = 1, which is the false start.
        random.push(0.0);
        PreStartTick(cx);
        EXPECT_EQ(g.tie.Voittaja, "Vastustaja otti varaslähdön");
        EXPECT_TRUE(g.tie.VoittajaGreen);
        EXPECT_EQ(g.tie.Palkinto, std::to_string(c.prize));
        EXPECT_EQ(g.Raha, 5000 + c.prize);
        EXPECT_EQ(g.Vorsti.voitto, std::to_string(c.wins));
        EXPECT_EQ(g.Sarjapisteet[0], c.points);
        EXPECT_EQ(g.tie.Loppuaika, "0");
        EXPECT_EQ(g.tie.Hp2, "0");
        // The player is placed just past 8000 without having driven, and the opponent's power and
        // the time are set to zero.
        EXPECT_EQ(g.tie.sinäBox.Top, 8001);
        EXPECT_EQ(g.Ajoja, 9);
        EXPECT_TRUE(g.tie.Tulos);
        EXPECT_FALSE(g.tie.Timer2.running());
    }
}

// Without Space the race stays on Timer2, so the pre-start tick itself has to carry the opponent
// to the line and close the race.
TEST_F(Race, OpponentRunsTheWholeWayWhileThePlayerWaits) {
    Launch();
    TicksTo(80);
    int ticks = 0;
    while (!g.tie.Tulos && ticks++ < 500) PreStartTick(cx);
    // The loop also ends after 500 ticks, so the result has to be checked before anything is read
    // from it.
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_GT(g.tie.vastusBox.Top, 8000);
    EXPECT_EQ(g.tie.Voittaja, "Hävisit kilpailun!");
    EXPECT_EQ(g.Ajoja, 9);
    // Whole seconds: Int(0.65 * ticks counted).
    EXPECT_EQ(g.tie.Loppuaika.find(','), std::string::npos);
}

TEST_F(Race, EscGivesUpAndCostsARaceButNotInACupWhenBehind) {
    Launch();
    TicksTo(40);
    RaceKeyDown(cx, RaceKey::Esc);
    EXPECT_EQ(g.tie.Voittaja, "Keskeytit kilpailun");
    EXPECT_TRUE(g.tie.Tulos);
    EXPECT_EQ(g.Ajoja, 9);

    g = GameRecord{};
    SetUp();
    g.cup.visible = true;
    Launch();
    // Neither car has moved yet, so the player is not ahead. Giving up then drops the player from
    // the cup, and the ten races left stay untouched.
    RaceKeyDown(cx, RaceKey::Esc);
    EXPECT_EQ(g.tie.Voittaja, "Tipahdit cupista");
    EXPECT_EQ(g.Ajoja, 10);
    // Keys after the result do nothing.
    RaceKeyDown(cx, RaceKey::Space);
    EXPECT_EQ(g.tie.Voittaja, "Tipahdit cupista");
}

// Unlike Esc, which takes a race off Ajoja, this way out leaves all ten. The time becomes "?"
// because there is no finishing time to show.
TEST_F(Race, KeskeytäAbortsWithoutCountingARace) {
    Launch();
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    RaceTick(cx);
    AbortRace(cx);
    EXPECT_EQ(g.tie.Voittaja, "Keskeytit kilpailun");
    EXPECT_EQ(g.tie.Loppuaika, "?");
    EXPECT_EQ(g.tie.Palkinto, "0");
    EXPECT_FALSE(g.tie.Timer1.running());
    EXPECT_EQ(g.Ajoja, 10);
}

TEST_F(Race, NitrousOpensOnceAfterSixtyFour) {
    g.spon.NOS = "2";
    g.Vorsti.ilokaasu.value = 1;
    Launch();
    const auto risk = g.tie.maksu;
    TicksTo(64);
    RaceKeyDown(cx, RaceKey::Ctrl);
    EXPECT_FALSE(g.tie.Kaasua);
    TicksTo(66);
    RaceKeyDown(cx, RaceKey::Ctrl);
    // The second press must change nothing: NOS goes from 2 to 1 and not to 0, and the risk rises
    // by 100 once.
    RaceKeyDown(cx, RaceKey::Ctrl);
    EXPECT_TRUE(g.tie.Kaasua);
    EXPECT_EQ(g.spon.NOS, "1");
    EXPECT_TRUE(g.Säädöt.Ilovarmuus);
    EXPECT_EQ(g.tie.maksu, risk + 100);
    RaceKeyDown(cx, RaceKey::Space);
    const int top = g.tie.sinäBox.Top;
    const int speed = g.race.Omavauhti;
    RaceTick(cx);
    // Push 25 (mixture 1) + 3 * nozzle 2, plus the speed of the tick.
    EXPECT_GE(g.tie.sinäBox.Top, top + 31 + speed);
    EXPECT_EQ(g.tie.KaasuaWidth, 900 - 37);
}

TEST_F(Race, AWholeRaceWithSoundChangesGearsAndEnds) {
    g.Alku.Tehosteet = 1;
    Launch();
    TicksTo(80);
    for (int i = 0; i < 10; ++i) RaceKeyDown(cx, RaceKey::Up);
    // A strong engine, so that the revs climb a step or two a tick.
    g.tie.hp = 300;
    // More gears lower the limit for changing up: 1.5 * 300 / 8 is about 56, far below the top
    // speed of 450, so the race is sure to pass it.
    g.Vaihteet = 8;
    RaceKeyDown(cx, RaceKey::Space);
    const int ticks = RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos) << ticks;
    EXPECT_GT(g.race.Vaihde, 1);
    EXPECT_GT(g.tie.raita1.Height + g.tie.raita2.Height, 0);
    // Fuel used starts at 0 and must have risen without reaching the 2220 of an empty tank.
    EXPECT_LT(g.spon.Bensa, 2220);
    EXPECT_GT(g.spon.Bensa, 0);
    EXPECT_NE(g.tie.Loppuaika, "0");
    // The engine note follows the revs.
    bool rated = false;
    // rfind with position 0 looks at the start of the text alone, so it tests whether the call
    // begins with this name.
    for (const auto& call : host.calls) rated = rated || call.rfind("soundSetFrequency", 0) == 0;
    EXPECT_TRUE(rated);
}

// Gear changes hang on the effects setting, which the fixture turns off. The car must still reach
// a result in first gear.
TEST_F(Race, WithoutSoundTheRevsNeverChangeGear) {
    Launch();
    TicksTo(80);
    RevAndGo();
    RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_EQ(g.race.Vaihde, 1);
}

TEST_F(Race, TheHareOnceHitSoundsOnEveryTick) {
    g.Alku.Tehosteet = 1;
    Launch();
    // Set after the launch, whose draws of 0.5 leave the hare hidden.
    g.tie.Hahmo.visible = true;
    TicksTo(70);
    RaceKeyDown(cx, RaceKey::Space);
    g.tie.sinäBox.Top = 6500;
    g.race.Omavauhti = 20;
    // Drops the calls of the launch and the lights, so the count below covers the two race ticks
    // alone.
    host.calls.clear();
    RaceTick(cx);
    RaceTick(cx);
    EXPECT_TRUE(g.tie.HahmoHit);
    int hare = 0;
    // A hare sound is the choice of slot 11 directly followed by a play, so calls are compared in
    // pairs. Writing i + 1 < size() also keeps the loop from wrapping round when the list is
    // empty.
    for (std::size_t i = 0; i + 1 < host.calls.size(); ++i)
        if (host.calls[i] == "soundSetSlot(tie,11)" &&
            host.calls[i + 1] == "soundPlaySample(tie,once)")
            ++hare;
    EXPECT_EQ(hare, 2);
}

// Being caught costs a fine of 2000 from the 5000 and all the points, yet the sabotage still
// works: the opponent's 48 is cut to 30 %, 14.4, stored as 14.
TEST_F(Race, SabotageAtSetup) {
    g.Taulukko.SaboTag = "1";
    g.Taulukko.SaboEnabled = false;
    g.Sarjapisteet[0] = 4;
    g.Vorsti.Väli = "4";
    // Background, hare, no sticker, player's marks, opponent's marks, caught.
    for (double v : {0.5, 0.5, 0.0, 0.5, 0.5, 0.0}) random.push(v);
    LaunchQuarterMile(cx);
    EXPECT_EQ(host.messages.back().text,
              "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen "
              "moottorisi.Lisäksi sait 2000 mk sakot!!");
    EXPECT_EQ(g.Raha, 3000);
    EXPECT_TRUE(g.Moottori.empty());
    EXPECT_EQ(g.Sarjapisteet[0], 0);
    EXPECT_EQ(g.tie.Hp2, "14");
    // The set-up takes 0.2 off the gearing in tie, so 4 becomes 3.8, and leaves the player's own
    // value as it was.
    EXPECT_DOUBLE_EQ(g.tie.väli, Num(g.Vorsti.Väli) - 0.2);
    EXPECT_EQ(g.tie.Sabo, 50);
    EXPECT_TRUE(g.Taulukko.SaboEnabled);
    // All six scripted draws must be used. One draw more or less in the set-up would shift the
    // meaning of those after it.
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(Race, TheGearsFollowTheEffectsBoxNotTheSoundDevice) {
    struct Case {
        const char* name;
        int tehosteet;
        bool deviceOpens;
        bool gearsChange;
    };
    const Case cases[] = {{"ticked, device opens", 1, true, true},
                          {"ticked, no device", 1, false, true},
                          {"not ticked", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g = GameRecord{};
        SetUp();
        host = RecordingHost{};
        // The failure has to be in place before InitialiseSounds, and after the host is replaced,
        // which would wipe it.
        if (!c.deviceOpens) host.failing.insert("soundInitialise");
        g.Alku.Tehosteet = c.tehosteet;
        InitialiseSounds(cx);
        Launch();
        TicksTo(80);
        for (int i = 0; i < 10; ++i) RaceKeyDown(cx, RaceKey::Up);
        g.tie.hp = 300;
        g.Vaihteet = 8;
        RaceKeyDown(cx, RaceKey::Space);
        RaceToEnd();
        ASSERT_TRUE(g.tie.Tulos);
        EXPECT_EQ(g.race.Vaihde > 1, c.gearsChange);
        // Without a device the race makes no sound call at all.
        EXPECT_EQ(host.callsStarting("soundSetFrequency(tie").empty(),
                  !(c.deviceOpens && c.tehosteet));
    }
}

// However the race ends, the order it carried is used up: the next race from
// the hub carries none, and the button can be pressed again.
TEST_F(Race, ASabotageOrderIsUsedUpHoweverTheRaceEnds) {
    struct Case {
        const char* name;
        bool cup;
        // The endings capture the fixture, which a plain function pointer cannot do. The loop
        // assigns a new record into the same g, so the lambdas keep working on the current case.
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Esc at the second light", false,
         [this] {
             TicksTo(40);
             RaceKeyDown(cx, RaceKey::Esc);
         }},
        {"player's false start", false,
         [this] {
             TicksTo(40);
             RaceKeyDown(cx, RaceKey::Space);
         }},
        {"opponent's false start", false,
         [this] {
             TicksTo(78);
             random.push(0.5);
             random.push(0.0);
             PreStartTick(cx);
         }},
        {"breakdown, then Keskeytä", false,
         [this] {
             TicksTo(40);
             g.tie.Keskeytä = true;
             AbortRace(cx);
         }},
        {"finish", false,
         [this] {
             TicksTo(80);
             RevAndGo();
             RaceToEnd();
         }},
        {"cup race given up", true, [this] { RaceKeyDown(cx, RaceKey::Esc); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g = GameRecord{};
        SetUp();
        g.Taulukko.SaboTag = "1";
        g.Taulukko.SaboEnabled = false;
        g.cup.visible = c.cup;
        Launch();
        if (c.cup) {
            // A cup heat carries the order without carrying it out.
            g.Taulukko.SaboTag = "1";
            g.Taulukko.SaboEnabled = false;
        }
        c.end();
        ASSERT_TRUE(g.tie.Tulos);
        EXPECT_EQ(g.Taulukko.SaboTag, "0");

        // The next division race from the hub.
        g.cup.visible = false;
        // Clears what would stop a second launch or blur its result: the result panel, the used
        // fuel, car parts that may be lost, and an opponent's power already cut by the first race.
        // A cut seen below can then come from the second launch alone.
        g.tie.visible = false;
        g.tie.Tulos = false;
        g.Vorsti.visible = true;
        g.spon.Bensa = 0;
        FitStockMosse(g);
        g.tie.Hp2 = "48";
        Launch();
        EXPECT_EQ(g.tie.Sabo, 0);
        EXPECT_EQ(g.tie.Hp2, "48");  // not cut to 30 %
        EXPECT_TRUE(g.Taulukko.SaboEnabled);
    }
}

}  // namespace
}  // namespace vorsti::test
