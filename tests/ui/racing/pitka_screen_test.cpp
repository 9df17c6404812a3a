// The 1000 m race on screen: entered from the hub, steered and launched with
// real key events on the road, read back from the result panel, closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "screen_fixture.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/racing/pitka.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// Plays the 1000 m race through its real screen, with the game's own timers driving it and
// qWaitFor polling the record while events are handled. SetUp prepares the car and the opponent,
// shows the hub and waits for an active window, without which no widget has the keyboard. One test
// drives to the line and closes the result; the other two end the race early, by a false start and
// by the abort button. Values are compared between the record and the widgets, so a screen that
// lags behind the game fails.
class PitkaScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        race = screenNamed("pitkä");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(race, nullptr);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        test::MeetTheFixedThousandOpponent(g);
        session.refreshAll();
        stage.show();
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    Screen* hub = nullptr;
    Screen* race = nullptr;
};

TEST_F(PitkaScreen, SteerLaunchRaceToTheLineAndClose) {
    QTest::mouseClick(control<QPushButton>(hub, "Command23"), Qt::LeftButton);
    ASSERT_TRUE(race->isVisible());
    EXPECT_FALSE(hub->isVisible());
    EXPECT_EQ(race->windowTitle(), QStringLiteral("1000m vorsti"));
    QWidget* road = control<QWidget>(race, "tie");
    // The road takes the keyboard by itself at the start. Later keys go to whichever widget has
    // the focus, so losing it would show up as a failure.
    ASSERT_EQ(QApplication::focusWidget(), road);
    EXPECT_TRUE(control<QLabel>(race, "valo1")->isVisible());
    EXPECT_EQ(control<QLabel>(race, "matka")->text(), "1000");

    GameRecord& g = session.g();
    // Steering works at the lights already.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(g.pitkä.sinäBox.Left, 357);
    EXPECT_LT(g.race.Ohjaus, 0);
    // Ohjaus is negative to the left, and one press right cancels one press left, so the car is
    // straight again for the launch.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(g.race.Ohjaus, 0);

    // Space pressed too early ends the race as a false start, so the launch waits for the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.race.Lähtölaskuri >= 4; }, 10000));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(control<QLabel>(race, "valo1")->isVisible());
    EXPECT_TRUE(g.pitkä.Timer1.running());
    // A Tab does not take the keyboard off the road.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    // Qt moves the focus on Tab unless the widget keeps the key; the steering would then go to a
    // button.
    EXPECT_EQ(QApplication::focusWidget(), road);

    // matka counts down from 1000, so a value under 900 means more than 100 metres are behind.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.pitkä.matka < 900; }, 20000));
    EXPECT_NE(control<QLabel>(race, "matka")->text(), "1000");
    for (int i = 0; i < 3; ++i) QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);

    // The race runs in real time, hence the long limit; the wait ends as soon as there is a
    // result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.pitkä.Tulos; }, 60000));
    EXPECT_TRUE(control<QLabel>(race, "Tulos")->isVisible());
    auto* verdict = control<QLabel>(race, "Voittaja");
    // The launch moment depends on real timers, so either outcome is accepted, and the prize must
    // then match it: 200 for a win, 0 for a loss.
    EXPECT_TRUE(verdict->text() == "Voittaja : Sinä - Racing team" ||
                verdict->text() == "Hävisit kilpailun!")
        << verdict->text().toStdString();
    EXPECT_EQ(control<QLineEdit>(race, "Palkinto")->text(),
              verdict->text() == "Hävisit kilpailun!" ? "0" : "200");
    EXPECT_EQ(control<QLineEdit>(race, "Loppuaika")->text().toStdString(), g.pitkä.Loppuaika);
    EXPECT_EQ(control<QLineEdit>(race, "Huippunopeus")->text().toStdString(), g.pitkä.Huippunopeus);
    auto* close = control<QPushButton>(race, "Command1");
    EXPECT_TRUE(close->hasFocus());
    // Keys on the result do nothing.
    QTest::keyPress(road, Qt::Key_Escape);
    // Esc gives up a running race, but this one is over: the count of runs is 9 here and still 9
    // after the close.
    EXPECT_EQ(g.Tuhatajoja, 9);

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(race->isVisible());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(g.Viikko, 3);  // two weeks on at the entry
    EXPECT_EQ(g.Tuhatajoja, 9);
}

TEST_F(PitkaScreen, SpaceBeforeTheGreenIsAFalseStartAndKeskeytäNeverTakesTheKeys) {
    QTest::mouseClick(control<QPushButton>(hub, "Command23"), Qt::LeftButton);
    auto* abort = control<QPushButton>(race, "Keskeytä");
    // A focused button takes Space as a click, so this one must never hold the focus while Space
    // is the launch key.
    EXPECT_EQ(abort->focusPolicy(), Qt::NoFocus);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(control<QLabel>(race, "Voittaja")->text(), QString::fromUtf8("Varaslähtö!"));
    EXPECT_TRUE(control<QLabel>(race, "Tulos")->isVisible());
}

TEST_F(PitkaScreen, KeskeytäAbandonsTheRace) {
    QTest::mouseClick(control<QPushButton>(hub, "Command23"), Qt::LeftButton);
    // The button's visibility follows this flag in the record; setting it through act brings the
    // screen up to date.
    session.act([](Context& cx) { cx.g.pitkä.Keskeytä = true; });
    auto* abort = control<QPushButton>(race, "Keskeytä");
    ASSERT_TRUE(abort->isVisible());
    QTest::mouseClick(abort, Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(race, "Voittaja")->text(), "Keskeytit kilpailun");
    // An abandoned race has no finishing time, so the field shows a question mark.
    EXPECT_EQ(control<QLineEdit>(race, "Loppuaika")->text(), "?");
    EXPECT_FALSE(abort->isVisible());
    // Timer2 drives the countdown, which would otherwise go on behind the result.
    EXPECT_FALSE(race->findChild<QTimer*>("Timer2")->isActive());
}

}  // namespace
}  // namespace vorsti
