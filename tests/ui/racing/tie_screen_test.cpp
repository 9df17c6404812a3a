// The race screen on screen: launched from the hub, driven with real key
// events on the road, read back from the result panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "game/racing/quarter_mile.h"
#include "screen_fixture.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/racing/tie.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// SetUp readies the record and both screens, and each test then starts its race from the hub's
// button. Checks compare widgets with the same session's record, so a mismatch shows that a screen
// did not follow the game.
class TieScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        race = screenNamed("tie");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(race, nullptr);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        // The record was changed directly through session.g(), so the widgets have to be brought
        // in line before the stage is shown.
        session.refreshAll();
        stage.show();
        stage.activateWindow();
        // QApplication::focusWidget() is null unless a window of the application is active, and
        // the tests send their keys to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    Screen* hub = nullptr;
    Screen* race = nullptr;
};

TEST_F(TieScreen, UpAndSpaceOnTheRoadRunARaceToTheResult) {
    QTest::mouseClick(control<QPushButton>(hub, "Command5"), Qt::LeftButton);
    ASSERT_TRUE(race->isVisible());
    QWidget* road = control<QWidget>(race, "katu");
    ASSERT_EQ(QApplication::focusWidget(), road);

    GameRecord& g = session.g();
    // The countdown runs on its real timer here, so the wait needs a time limit. Space comes only
    // after the count has reached 66, which is why the reaction below must be at least 0.66.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.race.Lähtölaskuri >= 66; }, 10000));
    for (int i = 0; i < 20; ++i) QTest::keyPress(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_GE(g.tie.Kierrokset, 18);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(g.tie.taulu);
    const double reaction = QString::fromStdString(g.tie.Reaktio).replace(',', '.').toDouble();
    EXPECT_GE(reaction, 0.66);

    ASSERT_TRUE(QTest::qWaitFor([&] { return g.tie.Tulos; }, 30000));
    auto* panel = control<QLabel>(race, "Tulos");
    EXPECT_TRUE(panel->isVisible());
    auto* verdict = control<QLabel>(race, "Voittaja");
    // Real timers make the outcome vary from run to run, so either verdict passes. The prize below
    // must agree with the one shown: 0 for a loss, 100 for a win.
    EXPECT_TRUE(verdict->text() == "Voittaja : Sinä - Racing team" ||
                verdict->text() == "Hävisit kilpailun!")
        << verdict->text().toStdString();
    EXPECT_EQ(control<QLineEdit>(race, "Reaktio")->text().toStdString(), g.tie.Reaktio);
    const QString time = control<QLineEdit>(race, "Loppuaika")->text();
    // This compares text, not numbers: it turns down an empty field and a bare "0", while a time
    // such as "0,5" would pass.
    EXPECT_GT(time.toStdString(), "0");
    EXPECT_EQ(time.toStdString(), g.tie.Loppuaika);
    EXPECT_EQ(control<QLineEdit>(race, "Palkinto")->text(),
              verdict->text() == "Hävisit kilpailun!" ? "0" : "100");
    EXPECT_FALSE(control<QLineEdit>(race, "Huippunopeus2")->text().isEmpty());
    auto* close = control<QPushButton>(race, "Command1");
    EXPECT_TRUE(close->hasFocus());

    // "Sulje" hands the race back to the season: the hub, two weeks on.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(race->isVisible());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(g.Viikko, 3);
    EXPECT_EQ(g.Ajoja, 9);
}

TEST_F(TieScreen, SpaceBeforeTheLightsIsAFalseStartAndKeskeytäNeverTakesTheKeys) {
    QTest::mouseClick(control<QPushButton>(hub, "Command5"), Qt::LeftButton);
    auto* abort = control<QPushButton>(race, "Keskeytä");
    // A push button that holds the focus takes Space as a click, so Keskeytä must not be able to
    // take it from the road.
    EXPECT_EQ(abort->focusPolicy(), Qt::NoFocus);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(control<QLabel>(race, "Voittaja")->text(), "Varaslähtö");
    EXPECT_TRUE(control<QLabel>(race, "Tulos")->isVisible());
}

// Whether the stage shows `w` (or one of its children) at its centre.
bool OnTop(QWidget* stage, QWidget* w) {
    // childAt() wants stage coordinates and gives the deepest visible child there, or null outside
    // the stage. The hit may therefore be a child of w, which counts as w being on top.
    QWidget* hit = stage->childAt(w->mapTo(stage, w->rect().center()));
    return hit && (hit == w || w->isAncestorOf(hit));
}

TEST_F(TieScreen, ABreakdownsNewsComesUpOnlyWhenTheResultIsClosed) {
    QTest::mouseClick(control<QPushButton>(hub, "Command5"), Qt::LeftButton);
    ASSERT_TRUE(race->isVisible());
    // Everything happens inside one act, so no timer can fire between setting up the finish and
    // the tick that ends the race.
    session.act([this](Context& cx) {
        GameRecord& g = cx.g;
        while (g.race.Lähtölaskuri < 70 && g.tie.Timer2.running()) PreStartTick(cx);
        RaceKeyDown(cx, RaceKey::Space);
        g.tie.läikkä.visible = true;
        g.tie.hp = 100;
        g.race.Omavauhti = 160;
        g.tie.sinäBox.Top = 8400;
        g.tie.vastusBox.Top = 9000;
        // Nothing breaks on the last tick; the story is the first one.
        for (double v : {0.9, 0.9, 0.9, 0.5, 0.0}) random.push(v);
        // The tick takes the queued draws in order, so they must be pushed before it. A draw added
        // to or removed from RaceTick shifts what each value decides.
        RaceTick(cx);
    });
    const GameRecord& g = session.g();
    ASSERT_TRUE(g.tie.Tulos);
    ASSERT_TRUE(g.Lehti.visible);
    Screen* lehti = screenNamed("Lehti");
    ASSERT_NE(lehti, nullptr);
    // The record already has the paper visible, but its screen must wait, or it would cover the
    // result and its close button.
    EXPECT_FALSE(lehti->isVisible());
    auto* close = control<QPushButton>(race, "Command1");
    for (const char* name : {"Tulos", "Voittaja", "Command1"})
        EXPECT_TRUE(OnTop(&stage, control<QWidget>(race, name))) << name;

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(race->isVisible());
    ASSERT_TRUE(lehti->isVisible());
    EXPECT_TRUE(OnTop(&stage, lehti));
    EXPECT_EQ(control<QPlainTextEdit>(lehti, "Text1")->toPlainText().toStdString(), g.Lehti.Text1);
}

}  // namespace
}  // namespace vorsti
