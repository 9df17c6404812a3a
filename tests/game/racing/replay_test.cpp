// The replay: frames read off a hand-made trace with known answers, frames
// held against the positions the real races had at every tick, the race's own
// pace, and a whole replay that draws nothing and changes nothing but itself.
#include "game/racing/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "game/racing/pitka.h"
#include "game/saves/saved_game.h"
#include "race_fixture.h"
#include "slip_races.h"

namespace vorsti::test {
namespace {

SlipPoint TracePoint(double real, double distance, double kmh, double left, double top,
                     int frame = 0) {
    SlipPoint p;
    p.seconds = 0.65 * real;  // the race's own clock runs beside the wall clock
    p.distance = distance;
    p.kmh = kmh;
    p.real = real;
    p.left = left;
    p.top = top;
    p.frame = frame;
    return p;
}

// The opponent leaves at wall-clock 1 s, the player at 2 s; ticks of 0,5 s.
SlipState TwoLaneTrace() {
    SlipState s;
    s.player.started = s.opponent.started = true;
    s.player.points = {TracePoint(2.0, 0, 0, 240, 0, 1), TracePoint(2.5, 10, 40, 240, 100, 3),
                       TracePoint(3.0, 50, 80, 250, 500, 7),
                       TracePoint(3.5, 120, 120, 250, 1200, 2)};
    s.opponent.points = {TracePoint(1.0, 0, 0, 1560, 0), TracePoint(1.5, 20, 60, 1560, 200),
                         TracePoint(2.0, 60, 70, 1560, 600), TracePoint(3.0, 160, 90, 1540, 1600)};
    return s;
}

struct ReplayCase {
    double at;  // seconds into the replay
    ReplayCar player, opponent;
    int frame;
};

TEST(ReplayFrames, CarsStandOnTheirTicksAndRunSteadilyBetweenThem) {
    const SlipState s = TwoLaneTrace();
    // The replay's 0 is the opponent's leaving (wall clock 1 s); it ends with
    // the player's last tick (3,5 s).
    EXPECT_DOUBLE_EQ(ReplayLength(s), 2.5);
    const ReplayCase cases[] = {
        // Before the player's launch it stands on the line, its first frame.
        {0.0, {false, 0, 0, 240, 0}, {true, 0, 0, 1560, 0}, 1},
        {0.25, {false, 0, 0, 240, 0}, {true, 10, 30, 1560, 100}, 1},
        {0.5, {false, 0, 0, 240, 0}, {true, 20, 60, 1560, 200}, 1},
        // Both on a tick.
        {1.0, {true, 0, 0, 240, 0}, {true, 60, 70, 1560, 600}, 1},
        // A quarter of the way between the opponent's ticks, halfway between
        // the player's; the road frame is the one of the tick before.
        {1.25, {true, 5, 20, 240, 50}, {true, 85, 75, 1555, 850}, 1},
        {1.5, {true, 10, 40, 240, 100}, {true, 110, 80, 1550, 1100}, 3},
        {1.75, {true, 30, 60, 245, 300}, {true, 135, 85, 1545, 1350}, 3},
        // The opponent's last tick: it holds there while the player runs on.
        {2.0, {true, 50, 80, 250, 500}, {true, 160, 90, 1540, 1600}, 7},
        {2.25, {true, 85, 100, 250, 850}, {true, 160, 90, 1540, 1600}, 7},
        {2.5, {true, 120, 120, 250, 1200}, {true, 160, 90, 1540, 1600}, 2},
        // Past the end the last frame holds; before the start the first.
        {9.0, {true, 120, 120, 250, 1200}, {true, 160, 90, 1540, 1600}, 2},
        {-1.0, {false, 0, 0, 240, 0}, {true, 0, 0, 1560, 0}, 1},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.at);
        const ReplayFrame f = ReplayFrameAt(s, c.at);
        EXPECT_DOUBLE_EQ(f.seconds, std::clamp(c.at, 0.0, 2.5));
        for (const auto& [got, want] :
             {std::pair{f.player, c.player}, std::pair{f.opponent, c.opponent}}) {
            EXPECT_EQ(got.started, want.started);
            EXPECT_NEAR(got.distance, want.distance, 1e-9);
            EXPECT_NEAR(got.kmh, want.kmh, 1e-9);
            EXPECT_NEAR(got.left, want.left, 1e-9);
            EXPECT_NEAR(got.top, want.top, 1e-9);
        }
        EXPECT_EQ(f.frame, c.frame);
    }
}

// The roadside board runs on steadily between ticks, but a board put up anew
// far down the road appears there at its tick, not swept up the road; its
// text is the one it had then.
TEST(ReplayFrames, TheBoardRunsUpTheRoadAndIsPutUpAnewWithItsText) {
    SlipState s = TwoLaneTrace();
    const double boards[] = {1200, 800, -150, 31000};
    for (std::size_t i = 0; i < 4; ++i) s.player.points[i].board = boards[i];
    s.boards = {{2.9, "Esso", 0xFFFFFF, 0xFF0000}, {3.4, "Shell", 0xFF0000, 0xFFFF00}};
    struct Case {
        double at;
        double board;
        const char* text;
    };
    const Case cases[] = {{1.0, 1200, ""},       {1.25, 1000, ""},     {1.5, 800, ""},
                          {1.75, 325, ""},       {1.95, -55, "Esso"},  {2.25, -150, "Esso"},
                          {2.45, -150, "Shell"}, {2.5, 31000, "Shell"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const ReplayFrame f = ReplayFrameAt(s, c.at);
        EXPECT_NEAR(f.board, c.board, 1e-9);
        EXPECT_EQ(f.boardText, c.text);
    }
    EXPECT_EQ(ReplayFrameAt(s, 2.0).boardColour, 0xFFFFFFu);
    EXPECT_EQ(ReplayFrameAt(s, 2.0).boardBack, 0xFF0000u);
}

TEST(ReplayFrames, ALaneThatNeverLeftStandsAtItsLineAndAnEmptyTraceHasNoLength) {
    SlipState s = TwoLaneTrace();
    s.opponent = {};
    s.opponent.left = 1560;
    s.opponent.top = 360;
    EXPECT_DOUBLE_EQ(ReplayLength(s), 1.5);  // from the player's launch
    for (double at : {0.0, 0.7, 5.0}) {
        const ReplayFrame f = ReplayFrameAt(s, at);
        EXPECT_FALSE(f.opponent.started);
        EXPECT_DOUBLE_EQ(f.opponent.left, 1560);
        EXPECT_DOUBLE_EQ(f.opponent.top, 360);
    }
    EXPECT_DOUBLE_EQ(ReplayFrameAt(s, 0).player.top, 0);
    EXPECT_DOUBLE_EQ(ReplayFrameAt(s, 1.5).player.top, 1200);
    EXPECT_DOUBLE_EQ(ReplayLength(SlipState{}), 0);
}

// Where each car's box stood after every tick of a real race, by the wall
// clock the race's timers had waited.
struct SeenAtTick {
    double real;
    double sinäLeft, sinäTop, vastusLeft, vastusTop;
    int kuva;
    double board = 0;
    std::string text;
};

// At every traced tick the replay puts both cars where the race had them, and
// the trace runs at the pace of the race's timers.
TEST(ReplayOfGeneratedRaces, TheQuarterMileIsWhereTheRaceWasAtEveryTick) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        GeneratedRace r(seed);
        std::vector<SeenAtTick> seen;
        r.afterTick = [&seen](GameRecord& g) {
            const TieState& t = g.tie;
            seen.push_back({t.slip.real, double(t.sinäBox.Left), double(t.sinäBox.Top),
                            double(t.vastusBox.Left), double(t.vastusBox.Top), 0, 0, ""});
        };
        r.QuarterMile();
        const SlipState& s = r.g.tie.slip;
        const SlipLane& player = s.player;
        if (player.points.size() < 2) continue;
        // A race tick waits the timer's 3 ms.
        EXPECT_NEAR(player.points.back().real - player.points.front().real,
                    0.003 * double(player.points.size() - 1), 1e-9);
        double origin = player.points.front().real;
        if (!s.opponent.points.empty()) origin = std::min(origin, s.opponent.points.front().real);
        // The race ticks after the launch: the last `ticks` of what was seen.
        ASSERT_GE(seen.size(), std::size_t(r.ticks));
        for (std::size_t i = seen.size() - std::size_t(r.ticks); i < seen.size(); ++i) {
            const ReplayFrame f = ReplayFrameAt(s, seen[i].real - origin);
            EXPECT_DOUBLE_EQ(f.player.left, seen[i].sinäLeft);
            EXPECT_DOUBLE_EQ(f.player.top, seen[i].sinäTop);
            if (!s.opponent.started) continue;
            EXPECT_DOUBLE_EQ(f.opponent.left, seen[i].vastusLeft);
            // An opponent standing still this tick is between its ticks.
            const bool traced =
                std::any_of(s.opponent.points.begin(), s.opponent.points.end(),
                            [&](const SlipPoint& p) { return p.real == seen[i].real; });
            if (traced) {
                EXPECT_DOUBLE_EQ(f.opponent.top, seen[i].vastusTop);
            }
        }
    }
}

TEST(ReplayOfGeneratedRaces, TheThousandIsWhereTheRaceWasAtEveryTickSteeringAndAll) {
    int raced = 0;
    std::size_t boards = 0;  // the most boards one race put up
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GeneratedRace r(seed);
        std::vector<SeenAtTick> seen;
        std::vector<int> waits;  // the wait each race tick set for the next
        r.afterTick = [&](GameRecord& g) {
            const PitkäState& p = g.pitkä;
            seen.push_back({p.slip.real, p.sinäBox.Left, p.sinäBox.Top, p.vastusBox.Left,
                            p.vastusBox.Top, p.Kuva, p.mainosTop, p.text});
            waits.push_back(p.Timer1.interval);
        };
        r.Thousand();
        const SlipState& s = r.g.pitkä.slip;
        if (s.player.points.size() < 2 || r.ticks == 0) continue;
        ++raced;
        const double origin =
            ReplayFrameAt(s, 0).seconds == 0
                ? std::min(s.player.points.front().real, s.opponent.points.empty()
                                                             ? s.player.points.front().real
                                                             : s.opponent.points.front().real)
                : 0;
        const std::size_t from = seen.size() - std::size_t(r.ticks);
        // The race's pace: each tick came after the wait the one before set,
        // the first after the launch's.
        double wall = seen[from - 1].real;
        for (std::size_t i = from; i < seen.size(); ++i) {
            wall += 0.001 * waits[i - 1];
            EXPECT_NEAR(seen[i].real, wall, 1e-9) << i;
            const ReplayFrame f = ReplayFrameAt(s, seen[i].real - origin);
            EXPECT_DOUBLE_EQ(f.player.left, seen[i].sinäLeft);
            EXPECT_DOUBLE_EQ(f.player.top, seen[i].sinäTop);
            EXPECT_DOUBLE_EQ(f.opponent.left, seen[i].vastusLeft);
            EXPECT_DOUBLE_EQ(f.opponent.top, seen[i].vastusTop);
            EXPECT_EQ(f.frame, seen[i].kuva);
            EXPECT_DOUBLE_EQ(f.board, seen[i].board);
            EXPECT_EQ(f.boardText, seen[i].text);
            boards = std::max(boards, s.boards.size());
        }
    }
    EXPECT_GT(raced, 20);
    EXPECT_GE(boards, 2u);
}

// The names of the files below the program folder.
std::set<std::string> FilesBelow(const std::filesystem::path& root) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        names.insert(e.path().string());
    return names;
}

// A whole replay, paused, run on, played twice and closed, leaves the record
// as the race left it apart from the replay itself, and draws nothing.
class ReplayLeavesTheRace : public RaceTest {
protected:
    void Replay(void (*open)(Context&), void (*toggle)(Context&), void (*advance)(Context&, double),
                void (*close)(Context&), SlipRace race) {
        const GameRecord before = g;
        const std::string saved = EncodeSavedGame(SavedGameOf(g));
        const std::set<std::string> files = FilesBelow(dir.path());
        const int draws = random.draws;
        const std::size_t calls = host.calls.size();
        const ReplayState& r =
            race == SlipRace::QuarterMile ? g.tie.slip.replay : g.pitkä.slip.replay;
        const double length =
            ReplayLength(race == SlipRace::QuarterMile ? g.tie.slip : g.pitkä.slip);
        ASSERT_GT(length, 0.5);

        open(cx);
        EXPECT_TRUE(r.open);
        EXPECT_TRUE(r.playing);
        advance(cx, 0.25);
        EXPECT_DOUBLE_EQ(r.clock, 0.25);
        toggle(cx);  // "Tauko": the clock stands
        EXPECT_FALSE(r.playing);
        advance(cx, 1.0);
        EXPECT_DOUBLE_EQ(r.clock, 0.25);
        toggle(cx);  // "Jatka"
        for (int i = 0; i < 10000 && r.playing; ++i) advance(cx, 0.02);
        EXPECT_FALSE(r.playing);  // it stops on its last frame
        EXPECT_DOUBLE_EQ(r.clock, length);
        toggle(cx);  // once more from the line
        EXPECT_TRUE(r.playing);
        EXPECT_DOUBLE_EQ(r.clock, 0);
        advance(cx, 0.5);
        EXPECT_NE(ReplayText(g, race), "");
        close(cx);
        EXPECT_FALSE(r.open);

        EXPECT_EQ(random.draws, draws);
        EXPECT_EQ(host.calls.size(), calls);
        EXPECT_EQ(EncodeSavedGame(SavedGameOf(g)), saved);
        EXPECT_EQ(FilesBelow(dir.path()), files);
        EXPECT_TRUE(g.tie == before.tie);
        EXPECT_TRUE(g.pitkä == before.pitkä);
        EXPECT_TRUE(g.race == before.race);
        EXPECT_EQ(g.Raha, before.Raha);
        EXPECT_EQ(g.Pisteet, before.Pisteet);
    }
};

TEST_F(ReplayLeavesTheRace, OnTheQuarterMile) {
    Launch();
    TicksTo(80);
    RevAndGo();
    RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    Replay(OpenQuarterMileReplay, ToggleQuarterMileReplay, AdvanceQuarterMileReplay,
           CloseQuarterMileReplay, SlipRace::QuarterMile);
}

TEST_F(ReplayLeavesTheRace, OnTheThousand) {
    MeetTheFixedThousandOpponent(g);
    random.fallback = 0.5;
    LaunchThousand(cx);
    while (g.race.Lähtölaskuri < 7 && g.pitkä.Timer2.running()) ThousandPreStartTick(cx);
    ThousandKeyDown(cx, PitkäKey::Space);
    for (int i = 0; i < 5000 && !g.pitkä.Tulos; ++i) {
        if (i % 40 == 5) ThousandKeyDown(cx, PitkäKey::Left);
        ThousandRaceTick(cx);
    }
    ASSERT_TRUE(g.pitkä.Tulos);
    Replay(OpenThousandReplay, ToggleThousandReplay, AdvanceThousandReplay, CloseThousandReplay,
           SlipRace::Thousand);
}

// Only a result has a replay, and not while the time slip is up over it.
TEST_F(ReplayLeavesTheRace, OnlyOverAResult) {
    Launch();
    TicksTo(80);
    RevAndGo();
    for (int i = 0; i < 5; ++i) RaceTick(cx);
    OpenQuarterMileReplay(cx);
    EXPECT_FALSE(g.tie.slip.replay.open);
    RaceToEnd();
    OpenQuarterMileSlip(cx);
    OpenQuarterMileReplay(cx);
    EXPECT_FALSE(g.tie.slip.replay.open);
    CloseQuarterMileSlip(cx);
    OpenQuarterMileReplay(cx);
    EXPECT_TRUE(g.tie.slip.replay.open);
    EXPECT_TRUE(ReplayOpen(g, SlipRace::QuarterMile));
    EXPECT_FALSE(ReplayOpen(g, SlipRace::Thousand));
}

}  // namespace
}  // namespace vorsti::test
