// The launch as a player makes it, in a stock Mosse from the hub's button to
// the line: Space alone on the green, the engine revved on Up through the red
// lights, or the settings' "Vakio kierrokset". Up held down repeats about
// twice for every pre-start tick, which is how the revs climb against their
// fall of one step a tick.
#include <gtest/gtest.h>

#include "game/racing/quarter_mile.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

struct LaunchStyle {
    const char* what;
    int upsPerTick;  // from the first red light to the green
    bool constantRevs;
};

struct LaunchOutcome {
    int revs = 0;   // at the launch
    int ticks = 0;  // race ticks run
    bool finished = false;
    bool won = false;
};

class LaunchAdvice : public RaceTest {
protected:
    // Space on the first green tick, then the race for at most `budget`
    // ticks.
    LaunchOutcome drive(const LaunchStyle& s, int budget) {
        g = GameRecord{};
        SetUp();
        // An opponent a little weaker than the Mosse at full speed.
        g.tie.Hp2 = "40";
        g.Säädöt.Check3 = s.constantRevs ? 1 : 0;
        Launch();
        TicksTo(20);
        while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running()) {
            for (int i = 0; i < s.upsPerTick; ++i) RaceKeyDown(cx, RaceKey::Up);
            PreStartTick(cx);
        }
        EXPECT_EQ(g.tie.valo1, StartLight::vihree);
        LaunchOutcome o;
        o.revs = g.tie.Kierrokset;
        RaceKeyDown(cx, RaceKey::Space);
        EXPECT_TRUE(g.tie.Timer1.running()) << "a launch, not a false start";
        while (!g.tie.Tulos && g.tie.Timer1.running() && o.ticks < budget) {
            RaceTick(cx);
            ++o.ticks;
        }
        o.finished = g.tie.Tulos;
        o.won = g.tie.VoittajaGreen;
        return o;
    }
};

TEST_F(LaunchAdvice, RevsBeforeTheGreenMakeTheRaceSpaceAloneCreeps) {
    const LaunchStyle revved{"Up held through the red lights", 2, false};
    const LaunchOutcome good = drive(revved, 1000);
    ASSERT_TRUE(good.finished);
    EXPECT_TRUE(good.won);
    // Held Up climbs to the limiter, which throws the revs back to 25: the
    // needle stands at the start of the red.
    EXPECT_GE(good.revs, 24);
    EXPECT_LE(good.revs, 26);

    const LaunchStyle others[] = {{"Vakio kierrokset", 0, true},
                                  {"Space alone", 0, false},
                                  {"Up tapped once a tick", 1, false}};
    for (const LaunchStyle& s : others) {
        SCOPED_TRACE(s.what);
        const LaunchOutcome o = drive(s, 3 * good.ticks);
        if (s.constantRevs) {
            // Held at 20 less a step: as good as revving in this car.
            EXPECT_EQ(o.revs, 19);
            EXPECT_TRUE(o.won);
            EXPECT_EQ(o.ticks, good.ticks);
        } else {
            // The revs have fallen to nothing and the car never gets going:
            // three times the revved race and still short of the line.
            EXPECT_LE(o.revs, 0);
            EXPECT_FALSE(o.finished);
            EXPECT_LT(g.tie.sinäBox.Top, kFinishLine / 4);
        }
    }
}

}  // namespace
}  // namespace vorsti::test
