// The replay on screen: "Uusinta" shows only with a result, plays the race on
// its own road as time goes by, "Tauko" stops its clock and "Jatka" runs it
// on, "Sulje" gives the result back; no race timer runs and the race's
// record stays as the race left it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/replay.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/screen.h"

namespace vorsti {
namespace {

class ReplayScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;  // no breakdowns; the opponent reacts at the green
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        test::MeetTheFixedThousandOpponent(g);
        // Ticks of 20 ms: a race of some seconds on the wall clock.
        g.Säädöt.speed = "20";
        session.refreshAll();
        stage.show();
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    void RaceAQuarterMile() {
        QTest::mouseClick(control<QPushButton>(screenNamed("Vorsti"), "Command5"), Qt::LeftButton);
        GameRecord& g = session.g();
        ASSERT_TRUE(g.tie.visible);
        EXPECT_FALSE(control<QPushButton>(screenNamed("tie"), "Uusinta")->isVisible());
        while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running()) session.act(PreStartTick);
        for (int i = 0; i < 20; ++i) session.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Up); });
        session.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Space); });
        for (int i = 0; i < 5000 && !g.tie.Tulos && g.tie.Timer1.running(); ++i) {
            session.act(RaceTick);
            // While the race runs there is nothing to replay.
            if (i == 3) {
                EXPECT_FALSE(control<QPushButton>(screenNamed("tie"), "Uusinta")->isVisible());
            }
        }
        ASSERT_TRUE(g.tie.Tulos);
    }

    void RaceAThousand() {
        GameRecord& g = session.g();
        session.act(LaunchThousand);
        ASSERT_TRUE(g.pitkä.visible);
        while (g.race.Lähtölaskuri < 6 && g.pitkä.Timer2.running())
            session.act(ThousandPreStartTick);
        session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Space); });
        for (int i = 0; i < 5000 && !g.pitkä.Tulos; ++i) {
            if (i % 30 == 3) session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Left); });
            session.act(ThousandRaceTick);
        }
        ASSERT_TRUE(g.pitkä.Tulos);
    }

    // No race timer of either race runs.
    void ExpectNoRaceTimer() {
        for (const char* race : {"tie", "pitkä"})
            for (const char* timer : {"Timer1", "Timer2"})
                EXPECT_FALSE(screenNamed(race)->findChild<QTimer*>(timer)->isActive())
                    << race << "." << timer;
    }

    // Plays the replay of `race` from its result: the clock follows the wall
    // clock, "Tauko" (from the keyboard) stops it, "Jatka" runs it on, "Sulje"
    // gives the result back with its own "Sulje" holding the keyboard.
    void PlayAndClose(const char* name, const ReplayState& replay, const SlipState& slip) {
        Screen* race = screenNamed(name);
        auto* uusinta = control<QPushButton>(race, "Uusinta");
        ASSERT_TRUE(uusinta->isVisible());
        auto* panel = control<QWidget>(race, "UusintaPaneeli");
        EXPECT_FALSE(panel->isVisible());
        const SlipState before = slip;

        QTest::mouseClick(uusinta, Qt::LeftButton);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_FALSE(control<QWidget>(race, "Tulos")->isVisible());
        auto* pause = control<QPushButton>(race, "UusintaTauko");
        EXPECT_TRUE(pause->hasFocus());
        EXPECT_EQ(pause->text(), "Tauko");
        EXPECT_TRUE(replay.playing);

        // At the race's own pace: some real time on, that much replay.
        QElapsedTimer wall;
        wall.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return replay.clock > 0.3; }, 5000));
        EXPECT_LE(replay.clock, 0.001 * double(wall.elapsed()) + 0.05);
        ExpectNoRaceTimer();
        const QString shown = control<QLabel>(race, "UusintaTilanne")->text();
        EXPECT_TRUE(shown.startsWith("Aika ")) << shown.toStdString();
        EXPECT_EQ(control<QLabel>(race, "UusintaTilanne")->accessibleName(), shown);

        QTest::keyClick(pause, Qt::Key_Space);
        EXPECT_FALSE(replay.playing);
        EXPECT_EQ(pause->text(), "Jatka");
        const double stood = replay.clock;
        QTest::qWait(150);
        EXPECT_DOUBLE_EQ(replay.clock, stood);
        QTest::keyClick(pause, Qt::Key_Space);
        EXPECT_TRUE(replay.playing);
        EXPECT_TRUE(QTest::qWaitFor([&] { return replay.clock > stood; }, 5000));

        // Tab reaches "Sulje"; Space closes the replay.
        QTest::keyClick(pause, Qt::Key_Tab);
        auto* close = control<QPushButton>(race, "SuljeUusinta");
        ASSERT_TRUE(close->hasFocus());
        QTest::keyClick(close, Qt::Key_Space);
        EXPECT_FALSE(replay.open);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(control<QWidget>(race, "Tulos")->isVisible());
        EXPECT_TRUE(control<QPushButton>(race, "Command1")->hasFocus());
        ExpectNoRaceTimer();
        // The trace is as the race left it.
        SlipState after = slip;
        after.replay = before.replay;
        EXPECT_TRUE(after == before);
    }

    // The colour the road draws a car in when its picture is missing, as
    // here: none of the game's pictures are in the test folder.
    static bool CarAt(const QImage& road, QPoint at) {
        return road.rect().contains(at) && road.pixelColor(at) == QColor(180, 30, 30);
    }
};

TEST_F(ReplayScreen, TheQuarterMileReplaysOnItsRoad) {
    RaceAQuarterMile();
    const GameRecord& g = session.g();
    const TieState result = g.tie;
    const int draws = random.draws;
    const std::int32_t raha = g.Raha;

    // The road draws the player's car where the frame has it, not where the
    // race left it: paused at a moment, its car stands there.
    Screen* race = screenNamed("tie");
    QTest::mouseClick(control<QPushButton>(race, "Uusinta"), Qt::LeftButton);
    QWidget* road = control<QWidget>(race, "katu");
    for (double at : {0.0, 0.4 * ReplayLength(g.tie.slip), 0.7 * ReplayLength(g.tie.slip)}) {
        session.act([at](Context& cx) {
            cx.g.tie.slip.replay.playing = false;
            cx.g.tie.slip.replay.clock = at;
        });
        const ReplayFrame f = ReplayFrameAt(g.tie.slip, at);
        const QImage shot = road->grab().toImage();
        const QPoint centre(Px(int(f.player.left) + 300), Px(int(f.player.top) + 525));
        EXPECT_TRUE(CarAt(shot, centre)) << at;
        // Nor is it where a frame a second later would have it.
        const ReplayFrame later = ReplayFrameAt(g.tie.slip, at + 1);
        EXPECT_FALSE(CarAt(shot, QPoint(centre.x(), Px(int(later.player.top) + 1100)))) << at;
    }
    session.act(CloseQuarterMileReplay);
    session.refreshAll();

    PlayAndClose("tie", g.tie.slip.replay, g.tie.slip);
    TieState after = g.tie;
    after.slip.replay = result.slip.replay;
    EXPECT_TRUE(after == result);
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(g.Raha, raha);
}

TEST_F(ReplayScreen, TheThousandReplaysOnItsRoad) {
    RaceAThousand();
    const GameRecord& g = session.g();
    const PitkäState result = g.pitkä;
    const int draws = random.draws;

    Screen* race = screenNamed("pitkä");
    QTest::mouseClick(control<QPushButton>(race, "Uusinta"), Qt::LeftButton);
    const double at = 0.5 * ReplayLength(g.pitkä.slip);
    session.act([at](Context& cx) {
        cx.g.pitkä.slip.replay.playing = false;
        cx.g.pitkä.slip.replay.clock = at;
    });
    // The distance left counts down with the replay.
    const ReplayFrame f = ReplayFrameAt(g.pitkä.slip, at);
    EXPECT_EQ(control<QLabel>(race, "matka")->text(),
              QString::number(std::llround(1000 - f.player.distance)));
    session.act(CloseThousandReplay);
    session.refreshAll();

    PlayAndClose("pitkä", g.pitkä.slip.replay, g.pitkä.slip);
    PitkäState after = g.pitkä;
    after.slip.replay = result.slip.replay;
    EXPECT_TRUE(after == result);
    EXPECT_EQ(random.draws, draws);
}

}  // namespace
}  // namespace vorsti
