// The keys panel of the car settings, played with the keyboard and the
// mouse: a row per action naming its key, "Vaihda" and the next key, Esc
// to change nothing, a taken key refused, "Oletukset" and "Sulje"; and both
// races then launching on the key the player chose.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "game/core/race_key_table.h"
#include "game/racing/pause.h"
#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_keys.h"
#include "game/tuning/saadot.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/accessible.h"

namespace vorsti {
namespace {

class KeysPanel : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        showHub([](GameRecord& g) {
            test::ReadyForAQuarterMile(g);
            g.Säädöt.speed = "20";
            test::MeetTheFixedThousandOpponent(g);
        });
        stage.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
        session.act(OpenSäädöt);
        ASSERT_TRUE(screenNamed("Säädöt")->isVisible());
    }

    // "Näppäimet" on the car settings.
    Screen* open() {
        QTest::mouseClick(control<QPushButton>(screenNamed("Säädöt"), "Näppäimet"), Qt::LeftButton);
        Screen* panel = screenNamed(QString::fromUtf8("Näppäimet"));
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(panel && panel->isVisible());
        return panel;
    }
    QListWidget* rows(Screen* panel) { return control<QListWidget>(panel, "Toiminnot"); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // What a screen reader hears of each row.
    QStringList spokenRows(Screen* panel) {
        QStringList out;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows(panel));
        for (int i = 0; list && i < list->childCount(); ++i)
            out << list->child(i)->text(QAccessible::Name);
        return out;
    }

    // The chosen row, "Vaihda" by the keyboard and then `key`.
    void change(Screen* panel, int row, Qt::Key key) {
        rows(panel)->setFocus(Qt::TabFocusReason);
        rows(panel)->setCurrentRow(row);
        auto* vaihda = control<QPushButton>(panel, "Vaihda");
        vaihda->setFocus(Qt::TabFocusReason);
        QTest::keyClick(vaihda, Qt::Key_Space);
        ASSERT_TRUE(session.g().Näppäimet.odottaa);
        QWidget* waiting = control<QWidget>(panel, "Odotus");
        ASSERT_TRUE(waiting->isVisible());
        ASSERT_EQ(focused(), waiting);
        QTest::keyClick(focused(), key);
    }
};

TEST_F(KeysPanel, EachRowNamesItsActionAndKeyAndTheNextKeyPressedChangesIt) {
    Screen* panel = open();
    // It lies over the whole car settings screen, inside the window.
    EXPECT_EQ(panel->parentWidget(), &stage);
    EXPECT_FALSE(screenNamed("Säädöt")->isVisible());
    const QStringList before = spokenRows(panel);
    ASSERT_EQ(before.size(), qsizetype(kRaceActionCount));
    EXPECT_EQ(before[0], QStringLiteral("Lähtö: Välilyönti"));
    EXPECT_EQ(before[6], QStringLiteral("Keskeytys: Esc"));

    change(panel, int(RaceAction::Launch), Qt::Key_Return);
    EXPECT_FALSE(session.g().Näppäimet.odottaa);
    EXPECT_EQ(spokenRows(panel)[0], QStringLiteral("Lähtö: Enter"));
    EXPECT_FALSE(control<QWidget>(panel, "Odotus")->isVisible());
    EXPECT_EQ(focused(), control<QWidget>(panel, "Vaihda"));
    EXPECT_EQ(folder.ReadLines(kRaceKeysFile)->front(), "launch Enter");
    EXPECT_TRUE(host.messages.empty());

    // Esc while waiting changes nothing: the give-up key stays Esc.
    change(panel, int(RaceAction::Nitrous), Qt::Key_Escape);
    EXPECT_FALSE(session.g().Näppäimet.odottaa);
    EXPECT_EQ(spokenRows(panel)[4], QStringLiteral("Ilokaasu: Ctrl"));

    // A key another action has: refused with a message, nothing changes.
    change(panel, int(RaceAction::Pause), Qt::Key_Up);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, KeyTakenText(KeyCode::Up, RaceAction::Revs));
    EXPECT_EQ(spokenRows(panel)[5], QStringLiteral("Tauko: P"));

    QTest::mouseClick(control<QPushButton>(panel, "Oletukset"), Qt::LeftButton);
    EXPECT_EQ(spokenRows(panel), before);
    EXPECT_EQ(session.g().näppäimet, RaceKeys{});

    QTest::mouseClick(control<QPushButton>(panel, "Sulje"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(screenNamed("Säädöt")->isVisible());
}

TEST_F(KeysPanel, TabReachesEveryControlAndAWaitTakesTheKeyboardWhole) {
    Screen* panel = open();
    QStringList reached;
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(focused(), nullptr);
        if (!reached.contains(focused()->objectName())) reached << focused()->objectName();
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    for (const char* name : {"Toiminnot", "Vaihda", "Oletukset", "Sulje"})
        EXPECT_TRUE(reached.contains(QString::fromUtf8(name))) << name;

    // While it waits, Tab and the arrows are keys to be taken, not moves.
    rows(panel)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rows(panel), Qt::Key_Down);  // the arrows walk the list
    EXPECT_EQ(session.g().Näppäimet.valittu, 1);
    QTest::keyClick(rows(panel), Qt::Key_Return);  // Enter on a row is "Vaihda"
    ASSERT_TRUE(session.g().Näppäimet.odottaa);
    EXPECT_FALSE(control<QWidget>(panel, "Vaihda")->isEnabled());
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_TRUE(session.g().Näppäimet.odottaa);
    EXPECT_EQ(focused(), control<QWidget>(panel, "Odotus"));
    QTest::keyClick(focused(), Qt::Key_W);
    EXPECT_EQ(session.g().näppäimet.of(RaceAction::Revs), KeyCode::W);
    EXPECT_TRUE(control<QWidget>(panel, "Vaihda")->isEnabled());
}

struct RaceOnKeys {
    const char* name;
    const char* button;  // on the hub
    const char* screen;
    const char* road;
};

void PrintTo(const RaceOnKeys& r, std::ostream* os) { *os << r.name; }

class RaceOnChosenKeys : public KeysPanel, public ::testing::WithParamInterface<RaceOnKeys> {
protected:
    // `action` moved to `key` on the panel, then the race started from the
    // hub and run up to its green light; the race's screen.
    Screen* raceWith(RaceAction action, Qt::Key key) {
        Screen* panel = open();
        change(panel, int(action), key);
        QTest::mouseClick(control<QPushButton>(panel, "Sulje"), Qt::LeftButton);
        session.act(CloseSäädöt);
        QTest::mouseClick(control<QPushButton>(screenNamed("Vorsti"), GetParam().button),
                          Qt::LeftButton);
        GameRecord& g = session.g();
        while (g.race.Lähtölaskuri < (quarter() ? 70 : 6))
            session.act(quarter() ? Session::Operation(PreStartTick)
                                  : Session::Operation(ThousandPreStartTick));
        return screenNamed(QString::fromUtf8(GetParam().screen));
    }
    bool quarter() const { return GetParam().screen == std::string("tie"); }
};

TEST_P(RaceOnChosenKeys, LaunchesOnEnterOnceTheLaunchIsOnEnter) {
    // Past the lights, where the old launch key would go.
    Screen* race = raceWith(RaceAction::Launch, Qt::Key_Return);
    ASSERT_TRUE(race->isVisible());
    QWidget* road = control<QWidget>(race, GetParam().road);
    ASSERT_EQ(focused(), road);
    GameRecord& g = session.g();
    const bool quarter = this->quarter();
    auto launched = [&] { return quarter ? g.tie.Timer1.running() : g.pitkä.Timer1.running(); };
    auto over = [&] { return quarter ? g.tie.Tulos : g.pitkä.Tulos; };

    QTest::keyClick(road, Qt::Key_Space);  // no action's key now
    EXPECT_FALSE(launched());
    EXPECT_FALSE(over());
    QTest::keyClick(road, Qt::Key_Return);
    EXPECT_TRUE(launched());
    EXPECT_FALSE(over());
    // Pause and give-up stay where they were.
    QTest::keyClick(road, Qt::Key_P);
    EXPECT_TRUE(quarter ? QuarterMilePaused(g) : ThousandPaused(g));
    QTest::keyClick(road, Qt::Key_Escape);
    EXPECT_TRUE(over());
}

// Enter given to the race is the race's: it no longer presses the road's
// "Keskeytä" button, which would end the race the player is driving.
TEST_P(RaceOnChosenKeys, EnterGivenToTheRaceNeverGivesUp) {
    Screen* race = raceWith(RaceAction::Nitrous, Qt::Key_Return);
    QWidget* road = control<QWidget>(race, GetParam().road);
    GameRecord& g = session.g();
    const bool quarter = this->quarter();
    QTest::keyClick(road, Qt::Key_Space);
    ASSERT_TRUE(quarter ? g.tie.Timer1.running() : g.pitkä.Timer1.running());
    // The race puts its button up (the opponent far ahead, say).
    session.act(
        [quarter](Context& cx) { (quarter ? cx.g.tie.Keskeytä : cx.g.pitkä.Keskeytä) = true; });
    auto* abort = race->findChild<QPushButton*>(QStringLiteral("Keskeytä"));
    ASSERT_NE(abort, nullptr);
    ASSERT_TRUE(abort->isVisible());
    QTest::keyClick(road, Qt::Key_Return);
    EXPECT_FALSE(quarter ? g.tie.Tulos : g.pitkä.Tulos) << "Enter gave the race up";
    EXPECT_TRUE(quarter ? g.tie.Timer1.running() : g.pitkä.Timer1.running());
}

INSTANTIATE_TEST_SUITE_P(BothRaces, RaceOnChosenKeys,
                         ::testing::Values(RaceOnKeys{"QuarterMile", "Command5", "tie", "katu"},
                                           RaceOnKeys{"Thousand", "Command23", "pitkä", "tie"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorsti
