// The 1000 m race driven without a window: the entry, the lights, the keys,
// the race tick with its pushing, every end, the breakdowns and the series
// close, with the draws scripted.
#include "game/racing/pitka.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/numbers.h"
#include "game/racing/breakdowns.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/race_support.h"
#include "game/tuning/lehti.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {
namespace {

using race::Num;

// Drives the 1000 m race by calling its ticks, keys and closing steps directly, with every random
// draw scripted. A race passes from LaunchThousand through the pre-start ticks to the launch on
// Space, then through race ticks to a result, and CloseThousand moves the series on. All of it
// works on the one record g, so tests either launch for real or set the fields of a moment by
// hand. Draws must be pushed in the order the code takes them, and most tests end by checking that
// none are left over.
class Thousand : public GameTest {
protected:
    // Tests that loop over cases call this by hand after g = GameRecord{}, so each case starts
    // from the same car and season. It leaves the host and the random script alone: a case that
    // counts messages has to clear them itself.
    void SetUp() override {
        g.Vorsti.visible = true;
        g.Alku.visible = false;
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 2;
        g.Vorsti.TasoTag = "2";
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Tuhatsarja = "4";
        g.Tuhatajoja = 10;
        g.Rengaskunto = 10;
        g.Vuosi = 1980, g.Kuukausi = 1, g.Viikko = 1;
        FitStockMosse(g);
        g.pitkä.vastus = "Picture2";
        g.pitkä.hp2 = "55";
        g.pitkä.hp2Tag = "3,5";
        g.Säädöt.Ilovarmuus = false;
    }

    // Enters the race with draws that put no sticker on the opponent.
    void Launch() {
        random.push(0.1);  // no opponent sticker
        LaunchThousand(cx);
        ASSERT_TRUE(g.pitkä.visible);
        // Proves the entry took exactly the one draw pushed above. A leftover would be taken by
        // the next draw of the test and shift its whole script.
        ASSERT_EQ(random.left(), 0u);
    }

    // Pre-start ticks until the counter reads `count`.
    void TicksTo(int count) {
        while (g.race.Lähtölaskuri < count && g.pitkä.Timer2.running()) ThousandPreStartTick(cx);
    }

    // A race in full flight: launched, the opponent far ahead and out of
    // reach of the pushing, the board far down the road.
    void Flying(double v) {
        // Only the fields set here are fresh. The result flag, the nitrous, Keskeytä, the frame,
        // both push values and the drift keep what an earlier case left, so tests that depend on
        // those set them after this call or replace g.pitkä before it.
        PitkäState& p = g.pitkä;
        p.visible = true;
        p.Timer1.start(15);
        p.vauhti1 = v;
        p.hp = 1000;
        p.hp2 = "1000";
        // Equal speeds keep the opponent where it is, since it moves by the difference of the two.
        p.vauhti2 = v;
        p.sinäBox = {360, 360};
        p.vastusBox = {1560, 9000};
        // Far enough away that the board doesn't come round, which would take two more draws from
        // the script.
        p.mainosTop = 1e9;
        p.Maksu = 0;
    }

    // The breakdown draw that breaks nothing.
    void NoBreakdown() { random.push(0.9); }
};

// The values set before the launch are deliberately stale or unusual, so that the checks show what
// entering overwrites: the hub windows are up, Vetotila is -1 and the drift is 12.
TEST_F(Thousand, EnteringSetsTheRaceUpAndHidesTheHub) {
    g.Vorsti.Sponsori = "35,7";
    g.Vorsti.tarra = "/kuvat/sponsorit/Picture4.png";
    g.Kauppa.visible = true;
    g.Maailma.visible = true;
    g.Vetotila = -1;
    g.race.Ohjaus = 12;
    random.push(0.9);  // the opponent gets a sticker...
    random.push(0.0);  // ...the first logo
    LaunchThousand(cx);

    const PitkäState& p = g.pitkä;
    ASSERT_TRUE(p.visible);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(g.Vorsti.visible);
    EXPECT_FALSE(g.Kauppa.visible);
    EXPECT_FALSE(g.Maailma.visible);
    EXPECT_EQ(g.Vetotila, 0);
    // Entering costs two weeks, from 1 to 3.
    EXPECT_EQ(g.Viikko, 3);
    // The sponsor's "35,7" pays whole marks only: 5000 + 35.
    EXPECT_EQ(g.Raha, 5035);
    EXPECT_EQ(g.Rengaskunto, 10);  // only the breakdown draws wear the tyres here
    // The lights run on a slow timer, 600 + 6 · 45 = 870. The tick that turns them green shortens
    // it to 45.
    EXPECT_EQ(p.Timer2.interval, 600 + 6 * 45);
    EXPECT_FALSE(p.Timer1.running());
    EXPECT_TRUE(p.valot);
    EXPECT_EQ(p.valo1, StartLight::musta);
    EXPECT_EQ(p.matka, 1000);
    EXPECT_EQ(p.sinäBox.Left, 360);
    EXPECT_EQ(p.vastusBox.Left, 1560);
    EXPECT_EQ(p.sinä, "Picture2");
    EXPECT_TRUE(p.Tarra3Visible);
    EXPECT_NE(p.Tarra3.find("Picture43"), std::string::npos);
    EXPECT_TRUE(p.tarra2Visible);
    EXPECT_EQ(p.tarra2, g.Vorsti.tarra);
    EXPECT_EQ(p.Maksu, ThousandRisk(g));
    EXPECT_EQ(p.hp, g.Hevosvoimat);
    EXPECT_GT(g.Hevosvoimat, 0);
    EXPECT_EQ(g.race.Vastusvauhti, 4);  // Round(3,5) to the even neighbour
    EXPECT_EQ(g.race.Omavauhti, static_cast<int>(Round(Num(g.Vorsti.Väli))));
    const int weight = static_cast<int>(Num(g.Vorsti.Paino));
    // A heavier car steers in smaller steps. The division is between whole numbers, so 1000 and
    // 1099 both give 40 - 10 = 30.
    EXPECT_EQ(g.race.Ohjausaskel, 40 - weight / 100);
    EXPECT_EQ(g.race.Ohjaus, 0);
    EXPECT_EQ(p.KaasuaTag, 25);  // mixture 1
    EXPECT_FALSE(p.Kaasua);
    EXPECT_FALSE(p.Tulos);
    EXPECT_EQ(p.focus, PitkäState::Focus::tie);
}

// Every refusal has to leave the race unstarted and the calendar still: the week stays at 1, where
// a real entry would have moved it to 3. A refusal gives exactly one message, except for a race
// already up, which is ignored in silence.
TEST_F(Thousand, EntryRefusals) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        const char* message;  // nullptr: ignored without a word
    };
    // Bensa counts the fuel burnt, not the fuel left, so the high figure of 2220 is the empty
    // tank.
    const Case cases[] = {
        {"no car", [](GameRecord& r) { r.Vorsti.Auto.clear(); }, "Sinulla ei ole autoa..."},
        {"already up", [](GameRecord& r) { r.pitkä.visible = true; }, nullptr},
        {"empty tank", [](GameRecord& r) { r.spon.Bensa = 2220; },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"not ready", [](GameRecord& r) { r.Kumet.clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {"Top Fuel car", [](GameRecord& r) { r.Vorsti.Auto = "Picture69"; },
         "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        c.arrange(g);
        // Read after the case is arranged, because the "already up" row starts with the race
        // visible and must keep it so.
        const bool wasUp = g.pitkä.visible;
        LaunchThousand(cx);
        EXPECT_EQ(g.pitkä.visible, wasUp);
        EXPECT_EQ(g.Viikko, 1);
        EXPECT_FALSE(g.pitkä.Timer2.running());
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

// The fourth tick is the boundary: it shows green and changes the timer, but neither the opponent
// nor the clock moves until the fifth.
TEST_F(Thousand, LightsTurnRedOneByOneAndGreenAtFourThenTheOpponentGoes) {
    Launch();
    const PitkäState& p = g.pitkä;
    const StartLight r = StartLight::punanen, d = StartLight::musta;
    // Rows are ticks and columns are lamps, so each tick adds one red and leaves those already
    // lit.
    const StartLight expected[3][3] = {{r, d, d}, {r, r, d}, {r, r, r}};
    for (int tick = 1; tick <= 3; ++tick) {
        ThousandPreStartTick(cx);
        EXPECT_EQ(p.valo1, expected[tick - 1][0]);
        EXPECT_EQ(p.valo2, expected[tick - 1][1]);
        EXPECT_EQ(p.valo3, expected[tick - 1][2]);
        EXPECT_EQ(p.vastusBox.Top, 360);
    }
    ThousandPreStartTick(cx);
    EXPECT_EQ(p.valo3, StartLight::vihree);
    EXPECT_EQ(p.Timer2.interval, 45);
    EXPECT_EQ(p.vastusBox.Top, 360);
    EXPECT_EQ(p.Loppuaika, "0");
    // From the fifth tick the opponent speeds up by its gearing each tick
    // and the race clock runs.
    ThousandPreStartTick(cx);
    // The gearing "3,5" was rounded to 4 on entry. The speed goes 4, 8 and is added to Top each
    // tick: 360 + 4 = 364, then 364 + 8 = 372.
    EXPECT_EQ(p.vauhti2, 4);
    EXPECT_EQ(p.vastusBox.Top, 364);
    ThousandPreStartTick(cx);
    EXPECT_EQ(p.vauhti2, 8);
    EXPECT_EQ(p.vastusBox.Top, 372);
    EXPECT_EQ(p.Loppuaika, "2");
    // The opponent stops gaining speed above twice its power.
    g.pitkä.vauhti2 = 111;
    ThousandPreStartTick(cx);
    // The opponent's power is 55, so the limit is 110 and a speed of 111 gains nothing more.
    EXPECT_EQ(p.vauhti2, 111);
}

// The reaction is the number of ticks since the green one, in tenths: Space after 6 ticks is 6 - 4
// = 2, shown as "0,2". Pressing it on the green tick itself is a legal start with reaction "0".
TEST_F(Thousand, SpaceFromTheGreenTickLaunchesWithTheReactionInTenths) {
    struct Case {
        int ticks;
        const char* reaction;
    };
    for (const Case c : {Case{4, "0"}, Case{6, "0,2"}, Case{9, "0,5"}}) {
        SCOPED_TRACE(c.ticks);
        g = GameRecord{};
        SetUp();
        Launch();
        TicksTo(c.ticks);
        ThousandKeyDown(cx, PitkäKey::Space);
        EXPECT_EQ(g.pitkä.Reaktio, c.reaction);
        EXPECT_FALSE(g.pitkä.valot);
        EXPECT_FALSE(g.pitkä.Timer2.running());
        EXPECT_EQ(g.pitkä.Timer1.interval, 15);  // a third of the tick
        // Space again in the race changes nothing.
        g.pitkä.Loppuaika = "30";
        // An interval the launch would not choose. If Space were heard again, the timer would go
        // back to 15 and the check below would see it.
        g.pitkä.Timer1.start(70);
        ThousandKeyDown(cx, PitkäKey::Space);
        EXPECT_EQ(g.pitkä.Reaktio, c.reaction);
        EXPECT_EQ(g.pitkä.Timer1.interval, 70);
    }
}

// Both ways of ending early use up a race of the season, 10 to 9. Only a false start makes a draw,
// which decides whether the newspaper writes about it: 0,1 gets in, 0,5 and 0,9 don't.
TEST_F(Thousand, FalseStartAndEscEndTheRaceEarly) {
    struct Case {
        const char* what;
        int ticks;
        PitkäKey key;
        double newsDraw;  // < 0: no draw expected
        const char* verdict;
        bool news;
    };
    const Case cases[] = {
        {"Space on the first red", 1, PitkäKey::Space, 0.5, "Varaslähtö!", false},
        {"Space on the third red, in the news", 3, PitkäKey::Space, 0.1, "Varaslähtö!", true},
        {"Space before any light", 0, PitkäKey::Space, 0.9, "Varaslähtö!", false},
        {"Esc at the lights", 2, PitkäKey::Esc, -1, "Keskeytys!", false},
        {"Esc in the race", 8, PitkäKey::Esc, -1, "Keskeytys!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g = GameRecord{};
        SetUp();
        g.Vorsti.Kuski = "Ässät";
        Launch();
        TicksTo(c.ticks);
        // Eight ticks is past the green, so Space launches the car first and Esc then meets a
        // running race. In the other rows the lights are still red or dark.
        if (c.ticks > 4) ThousandKeyDown(cx, PitkäKey::Space);
        // Pushed only after the entry, because Launch insists that the script is empty when it
        // returns.
        if (c.newsDraw >= 0) random.push(c.newsDraw);
        ThousandKeyDown(cx, c.key);
        const PitkäState& p = g.pitkä;
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(p.Voittaja, c.verdict);
        EXPECT_FALSE(p.VoittajaGreen);
        EXPECT_TRUE(p.Tulos);
        EXPECT_EQ(p.focus, PitkäState::Focus::Command1);
        EXPECT_FALSE(p.Timer1.running());
        EXPECT_FALSE(p.Timer2.running());
        EXPECT_EQ(g.Tuhatajoja, 9);
        EXPECT_EQ(g.Lehti.visible, c.news);
        if (c.news) {
            EXPECT_EQ(g.Lehti.Text1, std::string(thousand_texts::kFalseStartNews1) + "Ässät" +
                                         std::string(thousand_texts::kFalseStartNews2));
        }
        // The result panel takes no more keys.
        ThousandKeyDown(cx, PitkäKey::Esc);
        // The result is up, so a second Esc must not take another race off the season.
        EXPECT_EQ(g.Tuhatajoja, 9);
    }
}

// The limit is tested on the drift before the key, not after it. With a step of 30, a drift of -29
// still accepts Left and ends at -59, while -30 refuses it. A key that is accepted also moves the
// car 3 sideways at once; a refused one moves nothing.
TEST_F(Thousand, ArrowsSteerWithinOneStepEachWay) {
    struct Case {
        int drift;
        PitkäKey key;
        int driftAfter;
        double leftAfter;
    };
    const Case cases[] = {
        {0, PitkäKey::Left, -30, 357},
        {0, PitkäKey::Right, 30, 363},
        {-30, PitkäKey::Left, -30, 360},  // already a full step left
        {30, PitkäKey::Right, 30, 360},   // already a full step right
        {-30, PitkäKey::Right, 0, 363},
        {-29, PitkäKey::Left, -59, 357},  // not yet a full step: one more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drift);
        g.pitkä.visible = true;
        g.pitkä.Tulos = false;
        g.pitkä.sinäBox = {360, 360};
        g.race.Ohjausaskel = 30;
        g.race.Ohjaus = c.drift;
        ThousandKeyDown(cx, c.key);
        EXPECT_EQ(g.race.Ohjaus, c.driftAfter);
        EXPECT_EQ(g.pitkä.sinäBox.Left, c.leftAfter);
    }
}

// The interval is the speed setting of 45 times a factor that shrinks as the car goes faster, with
// the fraction dropped: 1,7 · 45 = 76,5 gives 76 at the slow end, and 0,4 · 45 gives 18 above
// 1000.
TEST_F(Thousand, TheTickComesSoonerAndTheRoadRunsFasterWithSpeed) {
    struct Case {
        double v;
        int frames;
        int interval;  // with speed 45; 1,4 · 45 comes out a hair below 63
        int kmh;
    };
    // The rows sit on both sides of the limits where a factor changes. The shown km/h has steps of
    // its own: 241 · 0,7 gives 168, but 251 · 0,6 gives only 150, and 1001 · 0,3 gives 300 where
    // 1000 gave 400.
    const Case cases[] = {
        {0, 1, 76, 0},      {99, 1, 76, 69},    {100, 1, 72, 70},  {160, 1, 72, 112},
        {161, 1, 67, 112},  {240, 1, 67, 168},  {241, 1, 62, 168}, {251, 1, 62, 150},
        {300, 1, 62, 180},  {301, 1, 58, 180},  {401, 2, 54, 200}, {501, 2, 49, 250},
        {601, 3, 45, 240},  {701, 3, 40, 280},  {801, 4, 36, 320}, {901, 4, 27, 360},
        {1000, 4, 27, 400}, {1001, 5, 18, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Needed for every row because the top speed only rises: without a fresh state the 168 of
        // one row would hide the 150 of the next.
        g.pitkä = PitkäState{};
        Flying(c.v);
        g.pitkä.Kuva = 2;
        NoBreakdown();
        ThousandRaceTick(cx);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(g.pitkä.Kuva, 2 + c.frames > 9 ? 1 : 2 + c.frames);
        EXPECT_EQ(g.pitkä.Timer1.interval, c.interval);
        EXPECT_EQ(g.pitkä.Huippunopeus, std::to_string(c.kmh));
        // Each tick takes 2 off the distance and then the whole part of 0,003 times the speed. At
        // 99 that part is 0, leaving 998; at 401 it is 1, leaving 997.
        EXPECT_EQ(g.pitkä.matka, 1000 - 2 - static_cast<int>(0.003 * c.v));
        EXPECT_EQ(g.pitkä.Loppuaika, "1");
    }
    // The frame wraps past t9, and the top speed never goes down.
    g.pitkä = PitkäState{};
    Flying(1200);
    g.pitkä.Kuva = 7;
    g.pitkä.Huippunopeus = "500";
    NoBreakdown();
    ThousandRaceTick(cx);
    // 7 + 5 frames is 12, past 9, and the picture starts again from 1 instead of carrying the
    // excess over.
    EXPECT_EQ(g.pitkä.Kuva, 1);
    // 1200 shows as 360 km/h, which is below the 500 already reached.
    EXPECT_EQ(g.pitkä.Huippunopeus, "500");
    // The fastest tick never drops to nothing.
    g.Säädöt.speed = "1";
    NoBreakdown();
    ThousandRaceTick(cx);
    // 0,4 · 1 would be cut to 0, so the interval is held at 1 or more.
    EXPECT_EQ(g.pitkä.Timer1.interval, 1);
}

// When the board leaves the screen, the tick takes two more draws after the breakdown one: first
// how far away the board comes back, then which advertisement it carries. Text and both colours
// change together.
TEST_F(Thousand, TheBoardComesRoundAgainWithADrawnAdvertisement) {
    struct Case {
        double pick;
        const char* text;
        std::uint32_t colour, back;
    };
    const Case cases[] = {
        {0.0, "+ Battery +", 0xFFFF00, 0x404040}, {0.35, "Play Station", 0xFFFFFF, 0x404040},
        {0.65, "Esso", 0xFFFFFF, 0xFF0000},       {0.75, "Shell", 0xFF0000, 0xFFFF00},
        {0.99, "N.B.K", 0xFF0000, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Flying(200);
        g.pitkä.mainosTop = 35;  // 136 up the road this tick: past -100
        NoBreakdown();
        random.push(0.25);
        random.push(c.pick);
        ThousandRaceTick(cx);
        EXPECT_EQ(random.left(), 0u);
        // The distance draw spreads over 10000: 0,25 gives 2500 on top of 30001.
        EXPECT_EQ(g.pitkä.mainosTop, 30000 + 2500 + 1);
        EXPECT_EQ(g.pitkä.text, c.text);
        EXPECT_EQ(g.pitkä.textColour, c.colour);
        EXPECT_EQ(g.pitkä.textBack, c.back);
    }
    // Still on screen: it only moves up.
    Flying(200);
    g.pitkä.mainosTop = 36;
    NoBreakdown();
    ThousandRaceTick(cx);
    // 36 - 136 is exactly -100, which still counts as on screen. Only a Top below -100 brings the
    // board round, so no extra draws are pushed here.
    EXPECT_DOUBLE_EQ(g.pitkä.mainosTop, -100);
}

// The acceleration comes first and the opponent then moves by the new difference, not the old one.
// In the second row the speeds become 206 and 100, so the opponent falls back by 0,35 · 106 =
// 37,1, to 8962,9.
TEST_F(Thousand, SpeedsGrowAndTheOpponentMovesByTheDifference) {
    struct Case {
        double v, w;  // before the tick
        int push, opponentPush;
        double v2, w2;  // after the acceleration
        double top;     // the opponent's Top after the tick, from 9000
    };
    const Case cases[] = {
        // Equal speeds: the opponent stays.
        {100, 100, 0, 0, 100, 100, 9000},
        // The player faster: v > w/2 and v > w pull the opponent back.
        {200, 100, 5, 0, 206, 100, 9000 - 0.05 * 106 - 0.1 * 106 - 0.2 * 106},
        // The opponent much faster: all three lines push it on.
        {10, 100, 0, 10, 10, 112, 9000 + 0.05 * 102 + 0.1 * 102 + 0.2 * 102},
        // Above twice the power no more speed: hp 1000 allows up to 2000.
        {2001, 100, 10, 0, 2001, 100, 9000 - 0.35 * 1901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        Flying(c.v);
        g.pitkä.vauhti2 = c.w;
        g.pitkä.vastusBox.Top = 9000;
        // The push values have to follow Flying by hand, as it doesn't set them. Here a push of 5
        // adds 6 to the speed and one of 10 adds 12.
        g.race.Omavauhti = c.push;
        g.race.Vastusvauhti = c.opponentPush;
        NoBreakdown();
        ThousandRaceTick(cx);
        EXPECT_EQ(g.pitkä.vauhti1, c.v2);
        EXPECT_EQ(g.pitkä.vauhti2, c.w2);
        // Fractions such as 0,05 and 0,1 are not exact in binary, so the sum of the three moves
        // may differ in its last digits.
        EXPECT_NEAR(g.pitkä.vastusBox.Top, c.top, 1e-9);
    }
}

// A car past an edge is not set back on the road at once. From 0 a drift of -20 takes it to -20,
// the edge gives back 5, and the drift turns to 20, so it returns on the next tick. A car standing
// at -10 is not past the edge yet.
TEST_F(Thousand, SteeringDriftsAndBouncesOffTheEdges) {
    struct Case {
        double left;
        int drift;
        double leftAfter;
        int driftAfter;
    };
    const Case cases[] = {
        {500, 20, 520, 20},    {500, -20, 480, -20},
        {0, -20, -15, 20},      // past the left edge: back with the drift reversed
        {1790, 20, 1805, -20},  // past the right edge
        {-10, 0, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Flying(100);
        g.pitkä.sinäBox.Left = c.left;
        g.race.Ohjaus = c.drift;
        NoBreakdown();
        ThousandRaceTick(cx);
        EXPECT_EQ(g.pitkä.sinäBox.Left, c.leftAfter);
        EXPECT_EQ(g.race.Ohjaus, c.driftAfter);
    }
}

// Calls the contact step alone, without the tick's acceleration and movement, so each change comes
// from the pushing. A greater Top is further up the road: an opponent at 3000 is ahead of a player
// at 360.
TEST_F(Thousand, ContactRules) {
    struct Case {
        const char* what;
        RoadCar s, v;
        int drift;
        const char* weight;
        double draw;  // < 0: no draw
        RoadCar sAfter, vAfter;
        int driftAfter;
    };
    // Drift shrinks by 2 towards zero, 5 to 3 and -6 to -4, but -1 stays because a full step would
    // carry it to the other side. An opponent off the road is moved back 18 each time. Side by
    // side, the drift of 20 is first reversed and then dies down, ending at -18.
    const Case cases[] = {
        {"opponent off the right edge",
         {0, 360},
         {1850, 5000},
         0,
         "0",
         -1,
         {0, 360},
         {1832, 5000},
         0},
        {"opponent off the left edge",
         {1800, 360},
         {-20, 5000},
         0,
         "0",
         -1,
         {1800, 360},
         {-2, 5000},
         0},
        // Side by side: bounce, then the rear and the front rules act in turn.
        {"side by side", {500, 360}, {600, 400}, 20, "1000", 0.5, {460, 362}, {619, 365}, -18},
        {"squeezing past on the left near the top",
         {300, 100},
         {400, 500},
         0,
         "0",
         -1,
         {330, 99},
         {362, 550},
         0},
        {"squeezing past on the right near the top",
         {1200, 100},
         {1100, 500},
         0,
         "0",
         -1,
         {1170, 99},
         {1138, 550},
         0},
        {"opponent behind on the left moves right",
         {500, 3000},
         {450, 360},
         0,
         "0",
         -1,
         {500, 3000},
         {460, 360},
         0},
        {"opponent behind on the right moves left",
         {1000, 3000},
         {450, 360},
         0,
         "0",
         -1,
         {1000, 3000},
         {440, 360},
         0},
        {"opponent ahead left of the player",
         {1000, 360},
         {200, 3000},
         5,
         "0",
         -1,
         {1000, 360},
         {208, 3000},
         3},
        {"small drift stays",
         {1000, 360},
         {1000, 3000},
         -1,
         "0",
         -1,
         {1000, 360},
         {1000, 3000},
         -1},
        {"drift dies down", {1000, 3000}, {400, 360}, -6, "0", -1, {1000, 3000}, {390, 360}, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.pitkä.sinäBox = c.s;
        g.pitkä.vastusBox = c.v;
        g.race.Ohjaus = c.drift;
        g.Vorsti.Paino = c.weight;
        // Only the side-by-side row shoves with a random strength. The check below that no draws
        // are left would not notice an extra one being wanted, so this condition also documents
        // which rules draw.
        if (c.draw >= 0) random.push(c.draw);
        ThousandContact(cx);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_DOUBLE_EQ(g.pitkä.sinäBox.Left, c.sAfter.Left);
        EXPECT_DOUBLE_EQ(g.pitkä.sinäBox.Top, c.sAfter.Top);
        EXPECT_DOUBLE_EQ(g.pitkä.vastusBox.Left, c.vAfter.Left);
        EXPECT_DOUBLE_EQ(g.pitkä.vastusBox.Top, c.vAfter.Top);
        EXPECT_EQ(g.race.Ohjaus, c.driftAfter);
    }
}

// The race tick decides whether contact is worked out at all. At equal speeds the opponent isn't
// moved sideways by the race itself, so a change in its Left shows that the pushing ran.
TEST_F(Thousand, ContactOnlyWhileTheOpponentIsWithinReach) {
    // Alongside in a race tick the pushing acts; 8000 ahead it does not.
    Flying(100);
    g.Vorsti.Paino = "1000";
    g.pitkä.vastusBox = {600, 400};
    g.pitkä.sinäBox = {500, 360};
    NoBreakdown();
    random.push(0.5);  // the front contact's shove
    ThousandRaceTick(cx);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_NE(g.pitkä.vastusBox.Left, 600);

    Flying(100);
    // One more than 8000 ahead of the player's 360, so the pushing is left out.
    g.pitkä.vastusBox = {600, 360 + 8001};
    NoBreakdown();
    ThousandRaceTick(cx);
    EXPECT_EQ(g.pitkä.vastusBox.Left, 600);
}

TEST_F(Thousand, TheTankRunsDryAndThePowerFades) {
    Flying(100);
    // Fuel counts upwards: 2210 + 10 + 5 = 2225, which this tick finds to be dry.
    g.spon.Bensa = 2210;
    g.Vorsti.Kulutus = "50";  // 10 a tick, and 5 more for 1000 hp
    g.pitkä.vauhti2 = 50;
    g.pitkä.vastusBox.Top = 9000;
    NoBreakdown();
    ThousandRaceTick(cx);
    EXPECT_EQ(g.spon.Bensa, 2225);
    EXPECT_EQ(g.pitkä.hp, 950);
    // Running dry offers the player the way out of the race, as a breakdown does.
    EXPECT_TRUE(g.pitkä.Keskeytä);
    EXPECT_EQ(g.pitkä.vauhti2, 54);
    // A tank already dry stays dry; hp 5 is where the fading stops.
    g.pitkä.hp = 5;
    NoBreakdown();
    ThousandRaceTick(cx);
    // Once dry, the burn is no longer added, so the figure stays where it first passed the limit.
    EXPECT_EQ(g.spon.Bensa, 2225);
    EXPECT_EQ(g.pitkä.hp, 5);
}

// Tyres worn to 0 swerve only while the car is strictly between the left edge value 0 and the
// opponent, which Flying puts at 1560. That is why 0 and 1600 stay straight. Each swerve also
// costs one horsepower.
TEST_F(Thousand, WornTyresSwerveWhileLeftOfTheOpponent) {
    struct Case {
        int tyres;
        double left;
        bool swerves;
    };
    for (const Case c :
         {Case{0, 300, true}, Case{1, 300, false}, Case{0, 0, false}, Case{0, 1600, false}}) {
        SCOPED_TRACE(c.left);
        Flying(100);
        g.Rengaskunto = c.tyres;
        g.race.Omavauhti = 20;
        // Flying doesn't clear this, and the swerving first row raises it; without the reset the
        // later rows would still see it.
        g.pitkä.Keskeytä = false;
        g.pitkä.sinäBox.Left = c.left;
        // A leftover drift would move the car as well and spoil the sum of 8.
        g.race.Ohjaus = 0;
        NoBreakdown();
        // The swerve takes a draw of its own. Both draws are 0,9, so their order makes no
        // difference here.
        if (c.swerves) random.push(0.9);
        ThousandRaceTick(cx);
        EXPECT_EQ(random.left(), 0u);
        // Int(20 · 0,9) − Int(10) = 8 to the right.
        EXPECT_EQ(g.pitkä.sinäBox.Left, c.swerves ? c.left + 8 : c.left);
        EXPECT_EQ(g.pitkä.hp, c.swerves ? 999 : 1000);
        EXPECT_EQ(g.pitkä.Keskeytä, c.swerves);
    }
}

// Opening costs one bottle and adds 100 to the risk, and each open tick adds 20 more. The key
// works only with a system fitted, even when bottles are in stock, and a second press while open
// must not use up another bottle.
TEST_F(Thousand, NitrousOpensOnCtrlAndPushesEachTick) {
    g.pitkä.visible = true;
    g.spon.NOS = "2";
    ThousandKeyDown(cx, PitkäKey::Ctrl);
    EXPECT_FALSE(g.pitkä.Kaasua);  // no nitrous system
    g.Vorsti.ilokaasu.value = 1;
    g.pitkä.Maksu = 50;
    ThousandKeyDown(cx, PitkäKey::Ctrl);
    EXPECT_TRUE(g.pitkä.Kaasua);
    EXPECT_EQ(g.pitkä.Maksu, 150);
    EXPECT_EQ(g.spon.NOS, "1");
    EXPECT_TRUE(g.Säädöt.Ilovarmuus);
    ThousandKeyDown(cx, PitkäKey::Ctrl);  // already open
    EXPECT_EQ(g.spon.NOS, "1");

    Flying(100);
    g.pitkä.Kaasua = true;
    g.pitkä.KaasuaTag = 40;
    // The bar is the nitrous left, and this tick burns 37 of it.
    g.pitkä.KaasuaWidth = 900;
    g.Säädöt.Suutin = 2;
    g.pitkä.vauhti2 = 100;
    NoBreakdown();
    ThousandRaceTick(cx);
    EXPECT_EQ(g.pitkä.vastusBox.Top, 9000 - 40 + 6);
    EXPECT_EQ(g.pitkä.KaasuaWidth, 900 - 37);
    EXPECT_EQ(g.pitkä.Maksu, 20);
    EXPECT_EQ(g.pitkä.vauhti1, 100 + 12);
    // Speed 100 alone would take only 2 off the distance; the open nitrous takes 4 more.
    EXPECT_EQ(g.pitkä.matka, 1000 - 2 - 4);
    // A bar no wider than one tick's burn is spent.
    g.pitkä.KaasuaWidth = 37;
    NoBreakdown();
    ThousandRaceTick(cx);
    // The burn needs a bar wider than itself, so a bar of exactly 37 is left alone instead of
    // reaching 0.
    EXPECT_EQ(g.pitkä.KaasuaWidth, 37);
}

// The tick that uses up the distance also settles the race: winner, prize, point, time and
// records. The greater Top wins and a tie goes to the player, as the row with 360 against 360
// shows, while 360 against 361 loses.
TEST_F(Thousand, AtTheLineTheCarAheadWinsAndEachLevelPaysItsPrize) {
    struct Case {
        const char* level;
        double playerTop, opponentTop;
        int prize;  // 0: lost
    };
    const Case cases[] = {
        {"4", 400, 360, 200},  {"3", 360, 360, 400}, {"2", 900, 360, 800}, {"1", 400, 360, 1200},
        {"0", 400, 360, 2000}, {"5", 400, 360, 100}, {"4", 360, 361, 0},   {"0", 360, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.prize));
        g = GameRecord{};
        SetUp();
        g.Tuhatsarja = c.level;
        g.Vorsti.Kuski = "Team";
        Flying(100);
        g.pitkä.matka = 2;  // the tick takes the last two
        g.pitkä.sinäBox.Top = c.playerTop;
        g.pitkä.vastusBox.Top = c.opponentTop;
        // The tick adds the hundredth, and 100 · 0,65 s gives the final 65.
        g.pitkä.Loppuaika = "99";
        g.pitkä.Ennätysaika = "400";
        g.pitkä.Ennätysnopeus = "0";
        NoBreakdown();
        ThousandRaceTick(cx);
        const PitkäState& p = g.pitkä;
        EXPECT_TRUE(p.Tulos);
        EXPECT_EQ(p.matka, 0);
        EXPECT_FALSE(p.Timer1.running());
        EXPECT_EQ(p.Palkinto, std::to_string(c.prize));
        EXPECT_EQ(g.Raha, 5000 + c.prize);
        // Place 0 of the table is the player; the other nine are the opponents.
        EXPECT_EQ(g.Tuhatpisteet[0], c.prize > 0 ? 1 : 0);
        EXPECT_EQ(p.Voittaja, c.prize > 0 ? "Voittaja : Team" : "Hävisit kilpailun!");
        EXPECT_EQ(p.VoittajaGreen, c.prize > 0);
        EXPECT_EQ(g.Tuhatajoja, 9);
        EXPECT_EQ(p.Loppuaika, "65");  // 100 ticks of 0,65 s
        // The time and both records are the same in the lost rows: a loss can still set a record.
        EXPECT_EQ(p.Ennätysaika, "65");
        EXPECT_EQ(p.Ennätysnopeus, "70");
        EXPECT_EQ(p.focus, PitkäState::Focus::Command1);
    }
}

// EndThousand is called directly here, without a race behind it. The tyres are listed before the
// tank, and blown tyres also leave the car without any, so Kumet is emptied.
TEST_F(Thousand, TheEndListsBlownTyresAndAnEmptyTankAndTheContractRefills) {
    struct Case {
        int tyres;
        int tank;
        bool contract;
        std::vector<std::string> listed;
        int tankAfter;
    };
    const Case cases[] = {
        {5, 100, false, {}, 100},
        {0, 100, false, {"Renkaasi räjähtivät"}, 100},
        {5, 2300, false, {"Bensa loppui"}, 2300},
        {0, 2300, true, {"Renkaasi räjähtivät", "Bensa loppui"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tank);
        g = GameRecord{};
        SetUp();
        g.Rengaskunto = c.tyres;
        g.spon.Bensa = c.tank;
        // The flag is stored the other way round: false means that the fuel contract is in force.
        // With the contract a dry tank goes back to 0 burnt; without it, 2300 stays and the next
        // entry is refused.
        g.spon.Bensasopimus = !c.contract;
        g.pitkä.Rikki.clear();
        g.pitkä.Loppuaika = "?";
        g.pitkä.Ennätysaika = "400";
        EndThousand(cx);
        EXPECT_EQ(g.pitkä.Rikki, c.listed);
        EXPECT_EQ(g.Kumet.empty(), c.tyres < 1);
        EXPECT_EQ(g.spon.Bensa, c.tankAfter);
        // A "?" stands for no time, so it is neither turned into seconds nor compared with the
        // record.
        EXPECT_EQ(g.pitkä.Loppuaika, "?");
        EXPECT_EQ(g.pitkä.Ennätysaika, "400");
    }
}

// Abandoning differs from Esc: the race isn't counted, so 10 are still left to run, and the time
// and the top speed become "?".
TEST_F(Thousand, KeskeytäAbandonsTheRaceWithoutAResult) {
    Launch();
    TicksTo(5);
    ThousandKeyDown(cx, PitkäKey::Space);
    g.pitkä.Keskeytä = true;
    AbortThousand(cx);
    const PitkäState& p = g.pitkä;
    EXPECT_TRUE(p.Tulos);
    EXPECT_EQ(p.matka, 0);
    EXPECT_FALSE(p.Keskeytä);
    EXPECT_EQ(p.Loppuaika, "?");
    EXPECT_EQ(p.Huippunopeus, "?");
    EXPECT_EQ(p.Voittaja, "Keskeytit kilpailun");
    EXPECT_FALSE(p.Timer1.running());
    EXPECT_EQ(p.focus, PitkäState::Focus::Command1);
    EXPECT_EQ(g.Tuhatajoja, 10);
    // A second click on a result changes nothing.
    g.pitkä.Voittaja = "x";
    AbortThousand(cx);
    EXPECT_EQ(g.pitkä.Voittaja, "x");
}

// Cases 1 to 5 break a part: it is listed, taken off the car, the push drops to 0 and Keskeytä is
// offered. Cases 6 and 7 only wear the tyres by one. A fixed rear axle can't break, so case 4
// without a changeable one does nothing.
TEST_F(Thousand, BreakdownCases) {
    struct Case {
        int which;
        bool rearAxle;       // the car has a changeable rear axle
        const char* listed;  // nullptr: nothing listed
        // Points at the field holding the part, so one check covers all rows. It is null where
        // nothing is listed and is used only under c.listed.
        std::string GameRecord::*slot;
        std::int64_t hp;
        double speed;
        int tyres;
    };
    const Case cases[] = {
        {1, false, "Moottorin alakerta", &GameRecord::Moottori, 40, 40, 10},
        {2, false, "Kierrätit kantesi", &GameRecord::Kansi, 60, 50, 10},
        {3, false, "Nokka-akseli", &GameRecord::Nokka, 60, 50, 10},
        {4, true, "Perä laukesi", &GameRecord::Perä, 50, 50, 10},
        {4, false, nullptr, nullptr, 100, 101, 10},
        {5, false, "Turbon laakerit", &GameRecord::Turbo, 16, 50, 10},
        {6, false, nullptr, nullptr, 100, 101, 9},
        {7, false, nullptr, nullptr, 100, 101, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        g = GameRecord{};
        SetUp();
        g.Perä = "vakio perä";
        g.Turbo = "T3";
        g.Tekniikka.Combo6Enabled = c.rearAxle;
        g.pitkä.hp = 100;
        // An odd speed shows the rounding: half of 101 comes out as 50, not 50,5.
        g.pitkä.vauhti1 = 101;
        g.race.Omavauhti = 7;
        ThousandBreakdown(cx, c.which);
        const PitkäState& p = g.pitkä;
        EXPECT_EQ(p.hp, c.hp);
        EXPECT_EQ(p.vauhti1, c.speed);
        EXPECT_EQ(g.Rengaskunto, c.tyres);
        if (c.listed) {
            EXPECT_EQ(p.Rikki, std::vector<std::string>{c.listed});
            EXPECT_TRUE((g.*c.slot).empty());
            EXPECT_EQ(g.race.Omavauhti, 0);
            EXPECT_TRUE(p.Keskeytä);
        } else {
            EXPECT_TRUE(p.Rikki.empty());
            EXPECT_EQ(g.race.Omavauhti, 7);
            EXPECT_FALSE(p.Keskeytä);
            EXPECT_EQ(g.Perä, "vakio perä");
        }
    }
    // A missing turbo cannot break; a missing engine breaks again.
    g.Turbo.clear();
    g.pitkä.Rikki.clear();
    ThousandBreakdown(cx, 5);
    EXPECT_TRUE(g.pitkä.Rikki.empty());
    g.Moottori.clear();
    ThousandBreakdown(cx, 1);
    EXPECT_EQ(g.pitkä.Rikki, std::vector<std::string>{"Moottorin alakerta"});
}

// The draw is spread over 15000 less the risk, cut to a whole number and raised to at least 1; a
// result of 1 is a breakdown. For a risk of 300 the range is 14700. At 14999 the range is 1, so
// whatever is drawn ends at 1.
TEST_F(Thousand, TheBreakdownDrawHitsOnOneInTheRisk) {
    struct Case {
        std::int64_t risk;
        double draw;
        bool breaks;
    };
    const Case cases[] = {
        {300, 1.99 / 14700, true},  // Int(1,99) = 1
        {300, 2.0 / 14700, false},  // Int(2) = 2
        {300, 0.0, true},           // 0 is raised to 1
        {14999, 0.999, true},       // certain
        {20000, 0.5, true},         // past certain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.risk);
        g.pitkä.Maksu = c.risk;
        g.pitkä.Rikki.clear();
        // A hit on case 1 takes the engine away, so it is put back for every row.
        g.Moottori = "1.0s-4";
        random.push(c.draw);
        // The second draw chooses what breaks and is made only after a hit, so a miss must not
        // leave it in the script.
        if (c.breaks) random.push(0.0);  // case 1: the engine
        ThousandBreakdownDraw(cx);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(g.pitkä.Rikki.size(), c.breaks ? 1u : 0u);
    }
}

// On level 2 the risk starts at three times the power, on level 1 at five times, and on level 0 at
// one and a half: 101 gives 151,5, cut to 151. The other rows add to or take from that base.
TEST_F(Thousand, RiskTable) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        std::int64_t risk;
    };
    // The reductions have a floor on when they apply, not on their result. Forged pistons take 100
    // off 300 but leave 99 alone. The intercooler takes 30 off 21 and ends at -9, yet leaves 18
    // untouched, so a negative risk is possible.
    const Case cases[] = {
        {"plain, 100 hp", [](GameRecord&) {}, 300},
        {"limiter off", [](GameRecord& r) { r.Vorsti.rajoitin.value = 1; }, 450},
        {"locked rear", [](GameRecord& r) { r.Vorsti.lukko.value = 1; }, 330},
        {"head lowered", [](GameRecord& r) { r.Vorsti.laskettu.value = 1; }, 360},
        {"ports opened", [](GameRecord& r) { r.Vorsti.avarrettu.value = 1; }, 350},
        {"boost 0,8", [](GameRecord& r) { r.Säädöt.bar = "0,8"; }, 315},
        {"boost 1,5", [](GameRecord& r) { r.Säädöt.bar = "1,5"; }, 700},
        {"boost 2 adds nothing", [](GameRecord& r) { r.Säädöt.bar = "2"; }, 300},
        {"nitrous uninspected adds nothing", [](GameRecord& r) { r.Säädöt.Ilovarmuus = true; },
         300},
        {"forged pistons", [](GameRecord& r) { r.Vorsti.männät.value = 1; }, 200},
        {"forged pistons at 100",
         [](GameRecord& r) { r.Vorsti.männät.value = 1, r.Hevosvoimat = 33; }, 99},
        {"intercooler", [](GameRecord& r) { r.Cooler = "ic"; }, 270},
        {"intercooler at 21", [](GameRecord& r) { r.Cooler = "ic", r.Hevosvoimat = 7; }, -9},
        {"intercooler at 18", [](GameRecord& r) { r.Cooler = "ic", r.Hevosvoimat = 6; }, 18},
        {"normal", [](GameRecord& r) { r.Alku.Taso = 1; }, 500},
        {"beginner", [](GameRecord& r) { r.Alku.Taso = 0, r.Hevosvoimat = 101; }, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bare record instead of g, so that the stock car's parts and power don't mix into the
        // sums.
        GameRecord r;
        r.Hevosvoimat = 100;
        r.Alku.Taso = 2;
        r.Säädöt.Ilovarmuus = false;
        c.arrange(r);
        EXPECT_EQ(ThousandRisk(r), c.risk);
    }
}

// The opponents' scores are capped by the races run, which is 10 less those left. With 9 left,
// even the highest draws can't take anyone above 1.
TEST_F(Thousand, OpponentsScoreButNeverMoreThanTheRacesRun) {
    g.Tuhatajoja = 9;  // one race run
    for (int k = 0; k < 9; ++k) random.push(0.99);
    ThousandSeriesStep(cx);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.Tuhatpisteet[k], 1) << k;
    // Draw 0,5: Int(c/2) is 0 for the first three, 1 for the other six.
    g.Tuhatajoja = 5;
    // The first half left every opponent on 1, which would add to the scores expected below.
    g.Tuhatpisteet.fill(0);
    for (int k = 0; k < 9; ++k) random.push(0.5);
    ThousandSeriesStep(cx);
    const std::array<std::int16_t, 10> expected = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(g.Tuhatpisteet, expected);
    // The step doesn't count the race off itself; that was done when the race ended.
    EXPECT_EQ(g.Tuhatajoja, 5);
    EXPECT_TRUE(host.messages.empty());
}

// With the opponents level on 5, the player's 6, 5 or 4 means first, in between or last. A lower
// number is a higher class: promotion goes from "4" to "3", "0" is the top and "5" the bottom. The
// last place in "5" can't drop further and costs 30 points instead.
TEST_F(Thousand, TheSeasonEndsOnItsLastRaceByTheTable) {
    struct Case {
        const char* what;
        const char* level;
        std::int16_t player;  // the opponents hold 5 each
        const char* message;
        int money, points;
        const char* levelAfter;
        bool trophy, sponsorLost;
    };
    using namespace thousand_texts;
    const Case cases[] = {
        {"champion", "0", 6, kChampion.data(), 5000, 10, "0", true, false},
        {"promoted", "4", 6, kPromoted.data(), 2000, 10, "3", false, false},
        {"promoted to the top", "1", 6, kPromoted.data(), 2000, 10, "0", false, false},
        {"promoted from the bottom", "5", 6, kPromoted.data(), 2000, 10, "4", false, false},
        {"last in five", "5", 4, kLastInFive.data(), 0, -30, "5", false, false},
        {"relegated", "4", 4, kRelegated.data(), 0, -12, "5", false, true},
        {"relegated from the top", "0", 4, kRelegated.data(), 0, -12, "1", false, true},
        {"stayed", "2", 5, kStayed.data(), 500, -1, "2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        g.Tuhatsarja = c.level;
        // No races left is what makes the step close the season; it then sets the count back to 10
        // and clears all the points.
        g.Tuhatajoja = 0;
        g.Pisteet = 100;
        g.Vorsti.Sponsori = "40";
        g.Vorsti.tarra = "logo";
        // The contract is in force at the start. Relegation takes it away together with the
        // sponsor, which turns the flag to true.
        g.spon.Bensasopimus = false;
        g.Tuhatpisteet.fill(5);
        g.Tuhatpisteet[0] = c.player;
        // The opponents score once more before the table is read, so nine draws are needed even on
        // the last night. Zeros keep them on 5.
        for (int k = 0; k < 9; ++k) random.push(0.0);  // the opponents score nothing
        ThousandSeriesStep(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(g.Raha, 5000 + c.money);
        EXPECT_EQ(g.Pisteet, 100 + c.points);
        EXPECT_EQ(g.Tuhatsarja, c.levelAfter);
        EXPECT_EQ(g.Tuhatajoja, 10);
        EXPECT_EQ(g.Vorsti.tpokaali.won(), c.trophy);
        EXPECT_EQ(g.Vorsti.Sponsori, c.sponsorLost ? "0" : "40");
        EXPECT_EQ(g.Vorsti.tarra.empty(), c.sponsorLost);
        EXPECT_EQ(g.spon.Bensasopimus, c.sponsorLost);
        for (std::int16_t pts : g.Tuhatpisteet) EXPECT_EQ(pts, 0);
        // The level is written last, so the champion's own line is the one before it.
        EXPECT_EQ(g.Vorsti.kirja.back(), std::string("1000m sarjassa ") + c.levelAfter);
        if (c.trophy) {
            EXPECT_EQ(g.Vorsti.kirja[g.Vorsti.kirja.size() - 2], "1000m luokan voitto");
        }
        // The new level's drivers.
        const std::string_view first =
            std::string_view(c.levelAfter) == "0"   ? "M.Joki - FunnyCar"
            : std::string_view(c.levelAfter) == "1" ? "M.Laakso - Mercedes Benz"
            : std::string_view(c.levelAfter) == "2" ? "I.Saari - Opel RacingTeam "
            : std::string_view(c.levelAfter) == "3" ? "P.Jaska - VW MotorSport "
            : std::string_view(c.levelAfter) == "4" ? "P.Stalinkov - Mosse Racing "
                                                    : "V.Huono - Mopo team";
        // The drivers are filled in for the level after the move, and also when the level stays
        // the same.
        EXPECT_EQ(g.Tuhatvastustajat[0], first);
    }
}

// One draw picks the car from the level's row: 0 takes the first, 0,99 a late one. An unknown
// level such as "x" gives the same opponent as "4".
TEST_F(Thousand, TheNextOpponentComesFromTheLevelsRow) {
    struct Case {
        const char* level;
        double draw;
        int taso;
        const char* car;
        const char* hp;  // base + the division points of k (k) + 5 per level
        const char* gearing;
    };
    const Case cases[] = {
        {"4", 0.0, 0, "Picture2", "56", "2,6"},    {"4", 0.99, 2, "Picture9", "149", "7,3"},
        {"5", 0.5, 1, "Picture6", "100", "4,9"},   {"3", 0.35, 1, "Picture13", "209", "6"},
        {"2", 0.2, 2, "Picture20", "282", "10,9"}, {"1", 0.0, 0, "Picture64", "401", "11,4"},
        {"0", 0.9, 1, "Picture72", "789", "14,1"}, {"x", 0.0, 0, "Picture2", "56", "2,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.car);
        g.Tuhatsarja = c.level;
        g.Alku.Taso = c.taso;
        g.Vorsti.TasoTag = std::to_string(c.taso);
        // Every driver gets a different score, so the power shows whose points were added to it.
        for (int k = 0; k < 10; ++k) g.Sarjapisteet[k] = static_cast<std::int16_t>(k);
        random.push(c.draw);
        ChooseNextThousandOpponent(cx);
        EXPECT_EQ(g.pitkä.vastus, c.car);
        EXPECT_EQ(g.pitkä.hp2, c.hp);
        EXPECT_EQ(g.pitkä.hp2Tag, c.gearing);
    }
}

// The order matters: the series step comes first and may change the level, and only then is the
// next opponent drawn. The script follows it, nine draws for the scores and one for the car.
TEST_F(Thousand, SuljeClosesTheRaceSavesAndDrawsTheNextOpponent) {
    g.pitkä.visible = true;
    g.Vorsti.visible = false;
    g.pitkä.Tulos = true;
    g.veikkaus.visible = true;
    g.Tuhatajoja = 0;
    g.Tuhatpisteet.fill(0);
    // One point against none puts the player first, so closing this last race promotes from "4" to
    // "3".
    g.Tuhatpisteet[0] = 1;
    for (int k = 0; k < 9; ++k) random.push(0.0);
    random.push(0.0);  // the next opponent: the level's first car
    CloseThousand(cx);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(g.pitkä.visible);
    EXPECT_FALSE(g.veikkaus.visible);
    EXPECT_TRUE(g.Automaattitallennus);
    EXPECT_TRUE(folder.Find("/Data/Tilanteet/AutoSave.sav"));
    // The season ended at the top: promoted, and the next opponent is the
    // new level's.
    EXPECT_EQ(g.Tuhatsarja, "3");
    EXPECT_EQ(g.Tuhatajoja, 10);
    // A car of level "3"; the same draw on level "4" would give Picture2.
    EXPECT_EQ(g.pitkä.vastus, "Picture10");
}

// Runs all the parts together with a single value for every draw. Who wins is left open, as the
// test asks only for a finished race with a proper verdict, time and speed.
TEST_F(Thousand, AWholeRaceRunsToTheLine) {
    random.fallback = 0.5;  // no breakdowns, no sticker
    LaunchThousand(cx);
    ASSERT_TRUE(g.pitkä.visible);
    TicksTo(4);
    ThousandKeyDown(cx, PitkäKey::Space);
    ASSERT_TRUE(g.pitkä.Timer1.running());
    int ticks = 0;
    // The cap keeps a race that never reaches the line from hanging the test.
    while (!g.pitkä.Tulos && ticks < 5000) {
        // The keys alternate every seventh tick, starting with Right at 0 and then Left at 7, so
        // the car weaves across the road.
        if (ticks % 7 == 0) ThousandKeyDown(cx, ticks % 14 ? PitkäKey::Left : PitkäKey::Right);
        ThousandRaceTick(cx);
        ++ticks;
    }
    ASSERT_TRUE(g.pitkä.Tulos) << ticks;
    EXPECT_EQ(g.pitkä.matka, 0);
    EXPECT_EQ(g.Tuhatajoja, 9);
    EXPECT_TRUE(g.pitkä.Voittaja == "Voittaja : Sinä - Racing team" ||
                g.pitkä.Voittaja == "Hävisit kilpailun!")
        << g.pitkä.Voittaja;
    EXPECT_GT(Num(g.pitkä.Loppuaika), 0);
    EXPECT_GT(Num(g.pitkä.Huippunopeus), 0);
    // The edges threw the car back each time it drifted off: it may overshoot
    // by at most one tick's drift.
    EXPECT_GE(g.pitkä.sinäBox.Left, -10 - 2 * g.race.Ohjausaskel);
    EXPECT_LE(g.pitkä.sinäBox.Left, 1800 + 2 * g.race.Ohjausaskel);
}

// The story is written at once, but it stays out of view while the result is up. Closing must then
// show that same story, not replace it.
TEST_F(Thousand, AFalseStartInTheNewsWaitsBehindTheResultUntilItIsClosed) {
    Launch();
    TicksTo(3);
    random.push(0.1);  // into the news
    ThousandKeyDown(cx, PitkäKey::Space);
    EXPECT_EQ(random.left(), 0u);
    ASSERT_TRUE(g.pitkä.Tulos);
    const std::string story = g.Lehti.Text1;
    ASSERT_FALSE(story.empty());
    EXPECT_TRUE(g.Lehti.visible);
    EXPECT_FALSE(MagazineInView(g));

    random.fallback = 0.5;
    // Copied before either closing, so both records start from the same state and differ only in
    // the empty magazine.
    GameRecord quiet = g;
    quiet.Lehti = LehtiState{};
    Context quietCx{quiet, random, host, folder};
    int draws = random.draws;
    CloseThousand(quietCx);
    // Both contexts share one random source, so the draws of each closing are counted as a
    // difference. Equal counts show that the waiting story doesn't change what is drawn.
    const int quietDraws = random.draws - draws;
    draws = random.draws;
    CloseThousand(cx);
    EXPECT_EQ(random.draws - draws, quietDraws);
    EXPECT_FALSE(g.pitkä.visible);
    EXPECT_TRUE(MagazineInView(g));
    EXPECT_EQ(g.Lehti.Text1, story);
}

}  // namespace
}  // namespace vorsti::test
