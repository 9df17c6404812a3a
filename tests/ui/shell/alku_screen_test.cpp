// The start screen with its real widgets, offscreen: a new game loads through
// the real timer, and the options reach the record and the settings file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ink.h"
#include "screen_fixture.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// Drives the start screen with mouse clicks and key presses, then checks both what the widgets
// show and what the session's record holds. The constructor builds the screens, starts the game
// and looks up the start screen by its object name; the tests reach its widgets through control
// and sit out the loading with waitForHub. The record is the state they share: input must arrive
// there, and the labels must follow it.
class AlkuScreenTest : public test::ScreenTest {
protected:
    AlkuScreenTest() {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        stage.show();
        StartGame(session);
        alku = stage.findChild<QWidget*>("Alku");
    }

    template <typename T>
    T* control(const char* name) {
        // Null when the screen is missing as well as when no descendant of type T has the name. T
        // must be the object's class or a base of it, so QWidget does for Lataa while Timer1 needs
        // QTimer.
        return alku ? alku->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    }
    // Lets the event loop run until the record wants the hub, or gives up.
    bool waitForHub() {
        // At most 400 waits of 5 ms, about two seconds. qWait keeps handling events, which the
        // loading timer needs in order to fire; a plain sleep would hold it up.
        for (int i = 0; i < 400 && !session.g().Vorsti.visible; ++i) QTest::qWait(5);
        return session.g().Vorsti.visible;
    }

    QWidget* alku = nullptr;
};

TEST_F(AlkuScreenTest, AloitaPeliLoadsANewGameAndShowsTheHub) {
    ASSERT_NE(alku, nullptr);
    EXPECT_TRUE(alku->isVisible());
    auto* start = control<QPushButton>("Command1");
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(control<QWidget>("Lataa")->isVisible());
    ASSERT_TRUE(waitForHub());

    // A reference, so the reads after the later wait see the record as it is then.
    const GameRecord& g = session.g();
    EXPECT_EQ(g.Raha, 4000);
    EXPECT_EQ(DateText(g), "1990    1    1");
    EXPECT_EQ(g.Vorsti.Kuski, "Pelaaja");
    EXPECT_FALSE(alku->isVisible());
    EXPECT_FALSE(control<QWidget>("Lataa")->isVisible());
    // The loading timer stops with the start screen hidden, so the sequence
    // does not begin again behind the hub.
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    // Gives a timer left running the time to tick before the counter and the money are read again.
    QTest::qWait(30);
    EXPECT_EQ(g.Alku.Lasku, "0");
    EXPECT_EQ(g.Raha, 4000);
}

TEST_F(AlkuScreenTest, ChoicesOnTheScreenReachTheGame) {
    ASSERT_NE(alku, nullptr);
    auto* name = control<QLineEdit>("Nimi");
    ASSERT_NE(name, nullptr);
    name->clear();
    // The keys arrive one by one, so the box's length limit applies: 22 of the 31 characters stay.
    QTest::keyClicks(name, QStringLiteral("Matti Meikalainen - Racing team"));
    EXPECT_EQ(name->text(), QStringLiteral("Matti Meikalainen - Ra"));
    EXPECT_EQ(session.g().Alku.Nimi, "Matti Meikalainen - Ra");

    auto* taso = control<QScrollBar>("Taso");
    ASSERT_NE(taso, nullptr);
    // One step down, from level 1 to 0. triggerAction also emits actionTriggered, which setValue
    // does not.
    taso->triggerAction(QAbstractSlider::SliderSingleStepSub);
    auto* vaikeus = control<QLabel>("Vaikeus");
    EXPECT_EQ(vaikeus->text(), QString::fromUtf8("Aloittelija"));
    EXPECT_EQ(vaikeus->palette().color(QPalette::Window), QColor(128, 255, 128));

    auto* list = control<QListWidget>("Vuosilista");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(control<QLabel>("Vuosiluku")->text(), QStringLiteral("1990"));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(control<QLabel>("Vuosiluku")->text(), QStringLiteral("1960"));

    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitForHub());
    // The start screen left untouched gives 4000, so 6000 shows that the choices were used.
    EXPECT_EQ(session.g().Raha, 6000);
    EXPECT_EQ(session.g().Vuosi, 1960);
    EXPECT_EQ(session.g().Vorsti.Kuski, "Matti Meikalainen - Ra");
}

TEST_F(AlkuScreenTest, TheDifficultyBarTakesTheKeyboard) {
    ASSERT_NE(alku, nullptr);
    auto* taso = control<QScrollBar>("Taso");
    ASSERT_NE(taso, nullptr);
    EXPECT_TRUE(taso->focusPolicy() & Qt::TabFocus);
    taso->setFocus();
    // One key press with the level and caption it must lead to. The steps share one bar, so each
    // starts from the level the step before it left.
    struct Step {
        Qt::Key key;
        int level;
        const char* shown;
    };
    // From Normaali, as on a scroll bar laid left to right; the ends hold.
    const Step steps[] = {{Qt::Key_Right, 2, "Ammattilainen"}, {Qt::Key_Right, 2, "Ammattilainen"},
                          {Qt::Key_Left, 1, "Normaali"},       {Qt::Key_PageUp, 2, "Ammattilainen"},
                          {Qt::Key_PageDown, 1, "Normaali"},   {Qt::Key_Home, 0, "Aloittelija"},
                          {Qt::Key_Left, 0, "Aloittelija"}};
    for (const Step& step : steps) {
        QTest::keyClick(taso, step.key);
        EXPECT_EQ(session.g().Alku.Taso, step.level) << step.shown;
        EXPECT_EQ(control<QLabel>("Vaikeus")->text(), QString::fromUtf8(step.shown));
    }
}

TEST_F(AlkuScreenTest, TickingACheckBoxWritesTheSettingsFile) {
    ASSERT_NE(alku, nullptr);
    auto* effects = control<QCheckBox>("Tehosteet");
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->isChecked());
    // On the box itself: the blank right of the caption is not part of it.
    const auto onBox = [](QWidget* w) { return QPoint(8, w->height() / 2); };
    QTest::mouseClick(effects, Qt::LeftButton, {}, onBox(effects));
    EXPECT_FALSE(effects->isChecked());
    EXPECT_EQ(session.g().Alku.Tehosteet, 0);
    // The second line follows Tehosteet and the third Reso: 1, 0, 1 after this click and 1, 0, 0
    // after the next.
    EXPECT_EQ(dir.read("data/musiikki.dat"), "1\r\n0\r\n1\r\n");
    auto* reso = control<QCheckBox>("Reso");
    QTest::mouseClick(reso, Qt::LeftButton, {}, onBox(reso));
    EXPECT_EQ(dir.read("data/musiikki.dat"), "1\r\n0\r\n0\r\n");
}

TEST_F(AlkuScreenTest, TheStartingYearStandsClearInItsCaption) {
    auto* caption = control<QLabel>("Label4");
    auto* year = control<QLabel>("Vuosiluku");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(caption->text(), "Aloitusvuosi :         - luku");
    for (int row : {0, 5}) {  // 1960 and 1990
        control<QListWidget>("Vuosilista")->setCurrentRow(row);
        SCOPED_TRACE(year->text().toStdString());
        // The year has to come back as a single run, whose two ends are then the first and last
        // inked columns of its digits.
        const auto digits = test::InkRuns(year, 1000);
        ASSERT_EQ(digits.size(), 1u);
        // The caption's colon ends before the year, its dash starts after it, each at
        // least two pixels clear.
        int colonEnd = -1, dashStart = -1;
        // colonEnd is overwritten by each run left of the year, while dashStart keeps the first
        // one right of it. Either stays at -1 if its side has no ink, and the checks after the
        // loop then fail.
        for (const auto& [first, last] : test::InkRuns(caption, 1)) {
            if (last < digits[0].first) colonEnd = last;
            if (first > digits[0].second && dashStart < 0) dashStart = first;
            // With digits at 60..85, a run must end at 57 or earlier, or start at 88 or later.
            EXPECT_TRUE(last < digits[0].first - 2 || first > digits[0].second + 2)
                << "caption ink at " << first << ".." << last << " touches the year at "
                << digits[0].first << ".." << digits[0].second;
        }
        EXPECT_GE(colonEnd, 0);
        EXPECT_GE(dashStart, 0);
    }
}

}  // namespace
}  // namespace vorsti
