// P holds a race still: a race run with pauses ends exactly as the same race
// without them, in both races, and only P and Esc are heard while it is held.
#include "game/racing/pause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {
namespace {

// One race's world: its own record, script, host and folder.
struct Run {
    GameRecord g;
    ScriptedRandom random;
    RecordingHost host;
    TempFolder dir;
    Folder folder{dir.path()};
    Context cx{g, random, host, folder};

    Run() {
        // The same long, uneven script for every run: a race of breakdown
        // draws, grip, the opponent's moves and the hare.
        std::uint32_t x = 12345;
        for (int i = 0; i < 60000; ++i) {
            x = x * 1103515245u + 12345u;
            random.push(((x >> 8) % 10000) / 10000.0);
        }
        g.Vorsti.visible = true;
        g.Alku.visible = false;
        g.Alku.Tehosteet = 1;  // the gears change only with the effects on
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 1;
        g.Vorsti.TasoTag = "1";
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Tuhatsarja = "4";
        g.Tuhatajoja = 10;
        g.Rengaskunto = 10;
        g.Vuosi = 1980, g.Kuukausi = 1, g.Viikko = 1;
        FitStockMosse(g);
        g.Säädöt.speed = "3";
        g.Säädöt.Ilovarmuus = false;
        g.spon.NOS = "2";
        g.Vorsti.ilokaasu.value = 1;
        g.tie.vastus = "Picture2";
        g.tie.Hp2 = "48";
        g.tie.Väli2 = "4";
        g.tie.raita1Width = g.tie.raita2Width = 60;
        g.pitkä.vastus = "Picture2";
        g.pitkä.hp2 = "55";
        g.pitkä.hp2Tag = "3,5";
    }
};

// Everything a race leaves behind that a pause could disturb.
struct PauseOutcome {
    std::string Voittaja, Loppuaika, Reaktio, Palkinto, Huippunopeus, Ennätysaika;
    bool VoittajaGreen, Tulos;
    double sinäTop, vastusTop, extra1, extra2;
    std::int64_t maksu;
    std::int32_t Lähtölaskuri, Omavauhti, Vastusvauhti, Vaihde, Ohjaus, Raha;
    std::int16_t Ajoja, Tuhatajoja;
    int Bensa;
    std::string NOS, voitto, tappio;
    std::size_t scriptLeft;
    int draws;
    std::vector<std::string> hostCalls;
    std::size_t messages;
    bool operator==(const PauseOutcome&) const = default;
};

PauseOutcome QuarterOutcome(const Run& r) {
    const GameRecord& g = r.g;
    const TieState& t = g.tie;
    return {t.Voittaja,      t.Loppuaika,         t.Reaktio,        t.Palkinto,
            t.Huippunopeus2, t.Ennätysaika,       t.VoittajaGreen,  t.Tulos,
            double(t.sinäBox.Top), double(t.vastusBox.Top), t.Huippu, double(t.Kierrokset),
            t.maksu,         g.race.Lähtölaskuri, g.race.Omavauhti, g.race.Vastusvauhti,
            g.race.Vaihde,   g.race.Ohjaus,       g.Raha,           g.Ajoja,
            g.Tuhatajoja,    g.spon.Bensa,        g.spon.NOS,       g.Vorsti.voitto,
            g.Vorsti.tappio, r.random.left(),     r.random.draws,   r.host.calls,
            r.host.messages.size()};
}

PauseOutcome ThousandOutcome(const Run& r) {
    const GameRecord& g = r.g;
    const PitkäState& p = g.pitkä;
    return {p.Voittaja,      p.Loppuaika,         p.Reaktio,        p.Palkinto,
            p.Huippunopeus,  p.Ennätysaika,       p.VoittajaGreen,  p.Tulos,
            p.sinäBox.Top,   p.vastusBox.Top,     p.sinäBox.Left,   p.vastusBox.Left,
            p.Maksu,         g.race.Lähtölaskuri, g.race.Omavauhti, g.race.Vastusvauhti,
            g.race.Vaihde,   g.race.Ohjaus,       g.Raha,           g.Ajoja,
            g.Tuhatajoja,    g.spon.Bensa,        g.spon.NOS,       g.Vorsti.voitto,
            g.Vorsti.tappio, r.random.left(),     r.random.draws,   r.host.calls,
            r.host.messages.size()};
}

// The quarter mile on a clock of steps: the keys of a step, then one tick of
// the timer that runs. The revs go up before the lights, the car launches
// just after the green and opens the nitrous in the race.
void QuarterMileKeysAt(Run& r, int step) {
    if (step < 40 && step % 2 == 0) QuarterMileKey(r.cx, RaceKey::Up);
    if (step == 41) {
        // A stock car only gets going with the engine well up.
        for (int i = 0; i < 20; ++i) QuarterMileKey(r.cx, RaceKey::Up);
        QuarterMileKey(r.cx, RaceKey::Space);
    }
    if (step == 55) QuarterMileKey(r.cx, RaceKey::Ctrl);
}
void QuarterMileTick(Run& r) {
    if (r.g.tie.Timer2.running())
        PreStartTick(r.cx);
    else if (r.g.tie.Timer1.running())
        RaceTick(r.cx);
}

// The 1000 m: launch two ticks after the green, steer now and then, nitrous.
void ThousandKeysAt(Run& r, int step) {
    if (step == 6) ThousandKey(r.cx, PitkäKey::Space);
    if (step > 6 && step % 7 == 0) ThousandKey(r.cx, step % 14 ? PitkäKey::Left : PitkäKey::Right);
    if (step == 30) ThousandKey(r.cx, PitkäKey::Ctrl);
}
void ThousandTick(Run& r) {
    if (r.g.pitkä.Timer2.running())
        ThousandPreStartTick(r.cx);
    else if (r.g.pitkä.Timer1.running())
        ThousandRaceTick(r.cx);
}

struct PausableRace {
    const char* name;
    void (*launch)(Context&);
    void (*keysAt)(Run&, int);
    void (*tick)(Run&);
    void (*toggle)(Context&);
    bool (*paused)(const GameRecord&);
    PauseOutcome (*outcome)(const Run&);
    bool (*over)(const GameRecord&);
    // Every other key of the race, each of which must go unheard while held.
    void (*otherKeys)(Context&);
};

const PausableRace kQuarterMile{
    "quarter mile",
    LaunchQuarterMile,
    QuarterMileKeysAt,
    QuarterMileTick,
    ToggleQuarterMilePause,
    QuarterMilePaused,
    QuarterOutcome,
    [](const GameRecord& g) { return g.tie.Tulos; },
    [](Context& cx) {
        for (RaceKey k : {RaceKey::Space, RaceKey::Up, RaceKey::Ctrl, RaceKey::Other})
            QuarterMileKey(cx, k);
    }};
const PausableRace kThousand{
    "1000 m",
    LaunchThousand,
    ThousandKeysAt,
    ThousandTick,
    ToggleThousandPause,
    ThousandPaused,
    ThousandOutcome,
    [](const GameRecord& g) { return g.pitkä.Tulos; },
    [](Context& cx) {
        for (PitkäKey k : {PitkäKey::Space, PitkäKey::Left, PitkäKey::Right, PitkäKey::Ctrl,
                           PitkäKey::Other})
            ThousandKey(cx, k);
    }};

// Runs a race to its result, holding it with P at each of `pauses` (before
// that step's keys) while the clock would have gone on and every other key
// was pressed; `escAt` presses Esc at that step (while held, if held then).
PauseOutcome RunRace(const PausableRace& race, const std::vector<int>& pauses, int escAt = -1) {
    auto r = std::make_unique<Run>();
    race.launch(r->cx);
    EXPECT_FALSE(race.over(r->g));
    for (int step = 0; step < 20000 && !race.over(r->g); ++step) {
        const bool pauseHere = std::find(pauses.begin(), pauses.end(), step) != pauses.end();
        if (pauseHere) {
            race.toggle(r->cx);
            EXPECT_TRUE(race.paused(r->g)) << race.name << " step " << step;
            const PauseOutcome held = race.outcome(*r);
            for (int i = 0; i < 25; ++i) {
                // The screen's timers follow the record's and stand still;
                // a tick that came anyway counts nothing either.
                race.tick(*r);
                race.otherKeys(r->cx);
            }
            EXPECT_TRUE(held == race.outcome(*r)) << race.name << " step " << step;
            EXPECT_TRUE(race.paused(r->g));
            if (step != escAt) race.toggle(r->cx);
        }
        if (step == escAt) {
            if (race.keysAt == QuarterMileKeysAt)
                QuarterMileKey(r->cx, RaceKey::Esc);
            else
                ThousandKey(r->cx, PitkäKey::Esc);
            EXPECT_FALSE(race.paused(r->g));
            break;
        }
        race.keysAt(*r, step);
        race.tick(*r);
    }
    EXPECT_TRUE(race.over(r->g)) << race.name << " at " << r->g.tie.sinäBox.Top << " speed "
                                 << r->g.race.Omavauhti << " timers " << r->g.tie.Timer1.running()
                                 << r->g.tie.Timer2.running() << " " << r->g.tie.Reaktio;
    EXPECT_FALSE(race.paused(r->g));
    EXPECT_FALSE(r->g.tauko.tie.on && r->g.tauko.pitkä.on);
    return race.outcome(*r);
}

class Pause : public ::testing::TestWithParam<const PausableRace*> {};

TEST_P(Pause, ARaceHeldAnywhereEndsAsTheSameRaceWithoutAPause) {
    const PausableRace& race = *GetParam();
    const PauseOutcome plain = RunRace(race, {});
    // The race must have run to the line for the comparison to mean much.
    EXPECT_TRUE(plain.Voittaja == "Hävisit kilpailun!" || plain.VoittajaGreen) << plain.Voittaja;
    EXPECT_NE(plain.Reaktio, "");
    EXPECT_GT(plain.draws, 100);

    // Before the lights, on the lights, just before and just after the green
    // (the reaction is counted in ticks from there), in the race, and twice.
    const std::vector<std::vector<int>> pausePoints = {{0},  {2},  {15}, {39},      {40},
                                                       {41}, {60}, {5},  {20, 70}, {4, 6, 300}};
    for (const auto& pauses : pausePoints) {
        SCOPED_TRACE(::testing::PrintToString(pauses));
        const PauseOutcome held = RunRace(race, pauses);
        EXPECT_TRUE(held == plain);
        EXPECT_EQ(held.Reaktio, plain.Reaktio);
        EXPECT_EQ(held.Loppuaika, plain.Loppuaika);
        EXPECT_EQ(held.Voittaja, plain.Voittaja);
        EXPECT_EQ(held.scriptLeft, plain.scriptLeft);
    }
}

TEST_P(Pause, EscWhileHeldDoesWhatEscDoesInTheRace) {
    const PausableRace& race = *GetParam();
    for (int at : {3, 45}) {
        SCOPED_TRACE(at);
        const PauseOutcome plain = RunRace(race, {}, at);
        EXPECT_TRUE(plain.Tulos);
        EXPECT_FALSE(plain.VoittajaGreen);
        const PauseOutcome held = RunRace(race, {at}, at);
        EXPECT_TRUE(held == plain);
        EXPECT_EQ(held.Voittaja, plain.Voittaja);
    }
}

INSTANTIATE_TEST_SUITE_P(BothRaces, Pause, ::testing::Values(&kQuarterMile, &kThousand),
                         [](const auto& info) {
                             return std::string(info.param == &kQuarterMile ? "QuarterMile"
                                                                            : "Thousand");
                         });

class PauseEdges : public GameTest {};

TEST_F(PauseEdges, PHoldsOnlyARaceUnderWay) {
    ReadyForAQuarterMile(g);
    random.fallback = 0.5;
    // No race up: nothing to hold.
    ToggleQuarterMilePause(cx);
    EXPECT_FALSE(QuarterMilePaused(g));
    EXPECT_FALSE(g.tauko.tie.on);

    LaunchQuarterMile(cx);
    ASSERT_TRUE(g.tie.Timer2.running());
    ToggleQuarterMilePause(cx);
    EXPECT_TRUE(QuarterMilePaused(g));
    EXPECT_FALSE(g.tie.Timer1.running());
    EXPECT_FALSE(g.tie.Timer2.running());
    // P again: the timer that ran runs again at its interval.
    const RaceTimer before = g.tauko.tie.Timer2;
    ToggleQuarterMilePause(cx);
    EXPECT_FALSE(QuarterMilePaused(g));
    EXPECT_EQ(g.tie.Timer2.interval, before.interval);
    EXPECT_TRUE(g.tie.Timer2.running());

    // The result up: P does nothing.
    ToggleQuarterMilePause(cx);
    AbortQuarterMileFromPause(cx);
    EXPECT_TRUE(g.tie.Tulos);
    EXPECT_FALSE(QuarterMilePaused(g));
    EXPECT_FALSE(g.tauko.tie.on);
    EXPECT_EQ(g.tie.Voittaja, "Keskeytit kilpailun");
    EXPECT_FALSE(g.tie.Timer1.running() || g.tie.Timer2.running());
    ToggleQuarterMilePause(cx);
    EXPECT_FALSE(QuarterMilePaused(g));
    EXPECT_FALSE(g.tie.Timer1.running() || g.tie.Timer2.running());
}

TEST_F(PauseEdges, APauseLeftBehindNeverHoldsTheNextRace) {
    ReadyForAQuarterMile(g);
    random.fallback = 0.5;
    LaunchQuarterMile(cx);
    ToggleQuarterMilePause(cx);
    ASSERT_TRUE(QuarterMilePaused(g));
    // The race is torn down some other way while held (the window closed, a
    // new race set up): its timers run again, and the old pause is dead.
    g.tie.Timer2.start(45);
    EXPECT_FALSE(QuarterMilePaused(g));
    const int count = g.race.Lähtölaskuri;
    QuarterMileKey(cx, RaceKey::Up);
    EXPECT_FALSE(g.tauko.tie.on);
    EXPECT_GT(g.tie.Kierrokset, 0);
    PreStartTick(cx);
    EXPECT_EQ(g.race.Lähtölaskuri, count + 2);
    // P now holds the running race afresh, with its own timers.
    ToggleQuarterMilePause(cx);
    EXPECT_TRUE(QuarterMilePaused(g));
    EXPECT_EQ(g.tauko.tie.Timer2.interval, 45);
}

TEST_F(PauseEdges, KeskeytäWhileTheThousandIsHeldAbandonsIt) {
    random.fallback = 0.5;
    g.Vorsti.visible = true;
    g.Tuhatsarja = "4";
    g.Tuhatajoja = 10;
    ReadyForAQuarterMile(g);
    LaunchThousand(cx);
    ASSERT_TRUE(g.pitkä.visible);
    ToggleThousandPause(cx);
    ASSERT_TRUE(ThousandPaused(g));
    AbortThousandFromPause(cx);
    EXPECT_TRUE(g.pitkä.Tulos);
    EXPECT_EQ(g.pitkä.Voittaja, "Keskeytit kilpailun");
    EXPECT_FALSE(g.tauko.pitkä.on);
    EXPECT_FALSE(g.pitkä.Timer1.running() || g.pitkä.Timer2.running());
}

}  // namespace
}  // namespace vorsti::test
