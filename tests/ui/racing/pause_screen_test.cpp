// P on either race road: the race's timers stop on screen, "Tauko" is drawn
// over the road, other keys go unheard, and P or Esc let it go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/racing/pause.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// The names that tell the two races apart. Note that "tie" is the screen of one race and the road
// widget of the other.
struct RaceScreen {
    const char* screen;
    const char* button;  // on the hub
    const char* road;
};

class PauseScreen : public test::ScreenTest, public ::testing::WithParamInterface<RaceScreen> {
protected:
    // The record is filled in before refreshAll passes it to the screens. The stage must then be
    // the active window, as Qt reports no focus widget otherwise and the test's focus check would
    // fail.
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        g.Säädöt.speed = "20";
        test::MeetTheFixedThousandOpponent(g);
        session.refreshAll();
        stage.show();
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    // True if at least one of the two timers runs; a name that is not found is skipped. False
    // therefore means that neither is ticking.
    bool timersActive(Screen* race) {
        bool any = false;
        for (const char* name : {"Timer1", "Timer2"})
            if (auto* t = race->findChild<QTimer*>(name)) any = any || t->isActive();
        return any;
    }
    bool paused() {
        return GetParam().screen == std::string("tie") ? QuarterMilePaused(session.g())
                                                       : ThousandPaused(session.g());
    }
};

TEST_P(PauseScreen, PHoldsTheRaceOnScreenAndLetsItGo) {
    const RaceScreen& r = GetParam();
    QTest::mouseClick(screenNamed("Vorsti")->findChild<QPushButton*>(r.button), Qt::LeftButton);
    Screen* race = screenNamed(r.screen);
    ASSERT_TRUE(race->isVisible());
    QWidget* road = race->findChild<QWidget*>(QString::fromUtf8(r.road));
    ASSERT_EQ(QApplication::focusWidget(), road);
    GameRecord& g = session.g();
    // The race must be under way before it is held, so the start count is given up to five seconds
    // to reach 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.race.Lähtölaskuri >= 2; }, 5000));

    QTest::keyClick(road, Qt::Key_P);
    EXPECT_TRUE(paused());
    EXPECT_FALSE(timersActive(race));
    EXPECT_EQ(road->accessibleDescription(), QStringLiteral("Tauko"));
    // The sign is drawn over the road: its middle is darker than without.
    const QImage held = road->grab().toImage();

    // Read after the pause has begun, so any later change means that something still ticked or
    // that a key got through.
    const int count = g.race.Lähtölaskuri;
    // Gives a timer that was still running time to move the count before it is compared.
    QTest::qWait(200);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Left, Qt::Key_Control})
        QTest::keyClick(road, k);
    EXPECT_EQ(g.race.Lähtölaskuri, count);
    EXPECT_EQ(g.race.Ohjaus, 0);
    EXPECT_FALSE(r.screen == std::string("tie") ? g.tie.Tulos : g.pitkä.Tulos);
    EXPECT_TRUE(paused());

    QTest::keyClick(road, Qt::Key_P);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(timersActive(race));
    EXPECT_NE(road->accessibleDescription(), QStringLiteral("Tauko"));
    const QImage going = road->grab().toImage();
    // The race stands at nearly the same point in both pictures, but only the first was taken with
    // the sign up.
    EXPECT_NE(held, going);
    // Running timers alone would not show that the race goes on, so the count itself must pass its
    // held value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.race.Lähtölaskuri > count; }, 5000));

    // Esc while held: the race is given up as Esc gives it up.
    QTest::keyClick(road, Qt::Key_P);
    ASSERT_TRUE(paused());
    // Esc does two things at once here: it lifts the pause and ends the race, leaving the timers
    // stopped and the result up.
    QTest::keyClick(road, Qt::Key_Escape);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(timersActive(race));
    EXPECT_TRUE(r.screen == std::string("tie") ? g.tie.Tulos : g.pitkä.Tulos);
    EXPECT_EQ(r.screen == std::string("tie") ? g.tie.Voittaja : g.pitkä.Voittaja,
              r.screen == std::string("tie") ? "Keskeytit kilpailun" : "Keskeytys!");
}

INSTANTIATE_TEST_SUITE_P(BothRaces, PauseScreen,
                         ::testing::Values(RaceScreen{"tie", "Command5", "katu"},
                                           RaceScreen{"pitkä", "Command23", "tie"}),
                         [](const auto& info) {
                             // GoogleTest takes only ASCII letters, digits and underscores in
                             // these names, so "pitkä" cannot be used as it stands.
                             return std::string(info.param.screen == std::string("tie")
                                                    ? "QuarterMile"
                                                    : "Thousand");
                         });

}  // namespace
}  // namespace vorsti
