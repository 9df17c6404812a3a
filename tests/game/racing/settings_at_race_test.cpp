// The car settings at the race: the speed class sets both race timers, and
// the tyre pressures creep up when a race closes.
#include <gtest/gtest.h>

#include <string>

#include "../tuning/saadot_fixture.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "game/tuning/saadot.h"
#include "race_fixture.h"

namespace vorsti {
namespace {

using test::kSpeedCases;
using test::Pick;
using test::SaadotTest;
using test::SpeedCase;

class SpeedClassRace : public test::RaceTest {};

TEST_F(SpeedClassRace, BothRaceTimersRunAtTheChosenClass) {
    for (const SpeedCase& c : {kSpeedCases[0], kSpeedCases[4], kSpeedCases[7]}) {
        SCOPED_TRACE(c.nopeus);
        g = GameRecord{};
        SetUp();
        NopeusChanged(cx, c.nopeus);
        const int tick = std::stoi(c.speed);
        Launch();
        EXPECT_EQ(g.tie.Timer2.interval, 2 * tick);  // the lights count down at half speed
        TicksTo(80);
        EXPECT_EQ(g.tie.Timer2.interval, tick);
        RevAndGo();
        EXPECT_EQ(g.tie.Timer1.interval, tick);
    }
}

TEST_F(SaadotTest, TyrePressuresCreepUpAfterARace) {
    struct Case {
        int draw;  // 1 to 8
        int front, rear;
        int frontAfter, rearAfter;
    };
    const Case cases[] = {
        {1, 3, 3, 4, 3}, {2, 3, 3, 3, 4}, {3, 3, 3, 3, 3},
        {8, 0, 0, 0, 0}, {1, 7, 6, 7, 6}, {2, 6, 7, 6, 7},  // never past the softest
        {1, 6, 0, 7, 0},
    };
    const char* labels[] = {"3,3", "3,0", "2,6", "2,3", "2,0", "1,6", "1,3", "1,0"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " " << c.front << "/" << c.rear);
        g = GameRecord{};
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Säädöt.Etupainesäätö = c.front;
        g.Säädöt.Takapainesäätö = c.rear;
        random.push(Pick(c.draw, 8));
        random.push(Pick(5, 15));  // a quiet night
        random.fallback = 0.0;
        CloseRace(cx);
        EXPECT_EQ(g.Säädöt.Etupainesäätö, c.frontAfter);
        EXPECT_EQ(g.Säädöt.Takapainesäätö, c.rearAfter);
        EXPECT_EQ(g.Säädöt.Etupaine, labels[c.frontAfter]);
        EXPECT_EQ(g.Säädöt.Takapaine, labels[c.rearAfter]);
    }
}

}  // namespace
}  // namespace vorsti
