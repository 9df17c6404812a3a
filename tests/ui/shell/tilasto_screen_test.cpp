// The statistics panel on screen: opened from the garage panel's button,
// read from the real labels, closed with its own button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/saves/statistics_file.h"
#include "game/shell/tilasto.h"
#include "game/shell/vorsti.h"
#include "screen_fixture.h"

namespace vorsti {
namespace {

// Works the statistics panel through its real buttons and compares the label texts with race
// results the tests have built themselves. Each test starts on the hub with the garage panel open,
// since the button "Tilastot" sits there. Figures travel from `Fold` through `StoreStatistics`
// into the file, and from the file to the labels when the button is clicked, so a test has to
// store them before it clicks. The host plays the user: `host.answers` holds the reply to a
// question and `host.messages` keeps what was shown.
class TilastoScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        // The screens have to be built before they can be looked up by name below.
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        panel = screenNamed("Tilasto");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use both pointers without checking them again.
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(panel, nullptr);
        session.act([](Context& cx) {
            cx.g.Alku.visible = false;
            cx.g.Alku.Tehosteet = 0;
            cx.g.Vorsti.visible = true;
        });
        // Opens the panel that carries "Tilastot"; `click` demands that the button is visible.
        session.act(OpenGaragePanel);
        stage.show();
    }

    // The ASSERT macros need a function returning void, so a missing label is reported by name
    // with EXPECT instead.
    QLabel* label(const char* name) {
        auto* l = panel->findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(l, nullptr) << name;
        return l;
    }
    // `isVisibleTo` asks whether anything between the button and the stage is hidden. A failed
    // ASSERT here leaves only this helper, not the test, so the tests check the effect of the
    // click afterwards.
    void click(Screen* screen, const char* name) {
        auto* b = screen->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisibleTo(&stage)) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A won quarter mile: reaction 0,82 s, 14,47 s in a Mosse.
    static DriverStatistics OneQuarterMileWon() {
        // Times are in thousandths of a second: 820 is shown as 0,82 s. The kind is left at its
        // default, which the panel counts under "Divisioonakisat".
        DriverStatistics s;
        RaceResult won;
        won.outcome = RaceResult::Outcome::Won;
        won.reaction = 820;
        won.time = 14470;
        won.car = "Mosse";
        Fold(s, won);
        return s;
    }

    Screen* hub = nullptr;
    Screen* panel = nullptr;
};

// Fourteen results go into the file: one won quarter mile, one 1000 m race and twelve world cup
// races. Mosse drives the first two, so there are thirteen different cars, three more than the ten
// rows hold.
TEST_F(TilastoScreen, TheGaragePanelButtonShowsTheStoredFigures) {
    DriverStatistics s = OneQuarterMileWon();
    RaceResult thousand;
    // The outcome is left at its default, which is not a win, so this race ends up in the second
    // number of "1000m kisat: 0 / 1".
    thousand.kind = RaceKind::Thousand;
    thousand.reaction = 200;
    thousand.time = 41000;
    thousand.car = "Mosse";
    Fold(s, thousand);
    // Numbering from 10 gives "Auto 10" to "Auto 21", all with two digits, so sorting by text and
    // by number agree. No reaction is set, and the averages checked below still show the 0,82 s of
    // the one quarter mile.
    for (int i = 0; i < 12; ++i) {
        RaceResult other;
        other.kind = RaceKind::WorldCup;
        other.time = 15000 + i;
        other.car = "Auto " + std::to_string(10 + i);
        Fold(s, other);
    }
    // Has to succeed before the click, or the panel would have no figures to show and each check
    // below would fail for the wrong reason.
    ASSERT_TRUE(StoreStatistics(folder, s));

    // The button sits clear of the garage panel's figures and buttons.
    auto* button = hub->findChild<QPushButton*>("Tilastot");
    ASSERT_NE(button, nullptr);
    for (const char* other : {"Label8", "Kulutus", "Takapokaali", "Etupokaali", "kirja"}) {
        auto* w = hub->findChild<QWidget*>(other);
        ASSERT_NE(w, nullptr) << other;
        EXPECT_FALSE(button->geometry().intersects(w->geometry())) << other;
    }
    // `geometry()` is measured in the parent's coordinates, so the comparison holds between direct
    // children of the same parent. Hidden siblings are passed over, as they may share the place.
    for (QWidget* w : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != button && w->isVisible()) {
            EXPECT_FALSE(button->geometry().intersects(w->geometry()))
                << w->objectName().toStdString();
        }

    click(hub, "Tilastot");
    ASSERT_TRUE(panel->isVisible());
    // The quarter mile's start and the 1000 m's, in the order the heading says.
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("Reaktioajat: varttimaili / 1000m"));
    EXPECT_EQ(label("parasReaktio")->text(), QStringLiteral("Paras reaktioaika: 0,82 s / 0,20 s"));
    // With one reaction of each sort the average equals the best.
    EXPECT_EQ(label("keskiReaktio")->text(),
              QStringLiteral("Keskimääräinen reaktioaika: 0,82 s / 0,20 s"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("Tilastot kattavat kaikki urat."));
    // Every text is shown whole on its row.
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->isVisible()) {
            // The width of the text in the label's own font must fit the label, or its end would
            // be cut off.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << l->objectName().toStdString();
        }
    EXPECT_EQ(label("varaslähdöt")->text(), QStringLiteral("Varaslähdöt: 0"));
    // Wins come first: the one quarter mile was won, while the 1000 m race and the twelve cup
    // races below count after the slash.
    EXPECT_EQ(label("tulos1")->text(), QStringLiteral("Divisioonakisat: 1 / 0"));
    EXPECT_EQ(label("tulos2")->text(), QStringLiteral("1000m kisat: 0 / 1"));
    EXPECT_EQ(label("tulos5")->text(), QStringLiteral("Maailman cup: 0 / 12"));
    // Thirteen cars by name: ten rows, and the rest counted.
    EXPECT_EQ(label("aika1")->text(), QStringLiteral("Auto 10: 15,00 s / -"));
    EXPECT_TRUE(label("aika10")->isVisible());
    // Thirteen cars less ten rows leaves three.
    EXPECT_EQ(label("muut")->text(), QStringLiteral("ja 3 muuta autoa"));
    EXPECT_TRUE(label("muut")->isVisible());
    EXPECT_TRUE(host.messages.empty());

    click(panel, "Command1");
    // Both the widget and the game's record must say closed.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(session.g().Tilasto.visible);
}

// A missing file is the normal state before the first race and raises no message; a file that
// cannot be read raises one and shows zeros.
TEST_F(TilastoScreen, NoFileShowsEmptyFiguresAndDamageIsToldOnce) {
    click(hub, "Tilastot");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(label("parasReaktio")->text(), QStringLiteral("Paras reaktioaika: - / -"));
    EXPECT_EQ(label("muut")->text(), QStringLiteral("Ei vielä aikoja"));
    // An unused row is hidden, not just left empty.
    EXPECT_FALSE(label("aika1")->isVisible());
    EXPECT_TRUE(host.messages.empty());
    // Closed first, so that the next click opens the panel anew and reads the file written in
    // between.
    click(panel, "Command1");

    dir.write("Data/tilasto.txt", "Vorsti tilasto 1\nkisa cup x\n");
    click(hub, "Tilastot");
    ASSERT_TRUE(panel->isVisible());
    // Must be fatal, because the next line indexes the first message.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kStatisticsDamaged);
    EXPECT_EQ(label("tulos3")->text(), QStringLiteral("VorstiCup: 0 / 0"));
}

// Answers the reset question first with No and then with Yes, each time checking both the labels
// and the file.
TEST_F(TilastoScreen, TheResetButtonAsksAndEmptiesTheFigures) {
    DriverStatistics s = OneQuarterMileWon();
    ASSERT_TRUE(StoreStatistics(folder, s));
    click(hub, "Tilastot");
    ASSERT_TRUE(panel->isVisible());

    // A button the keyboard reaches and a screen reader names, clear of the
    // figures and of "Sulje".
    auto* reset = panel->findChild<QPushButton*>("Command2");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("Nollaa tilastot"));
    EXPECT_EQ(reset->accessibleName(), reset->text());
    // Tests the one bit, since a policy such as strong focus holds click focus as well.
    EXPECT_TRUE(reset->focusPolicy() & Qt::TabFocus);
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != reset && w->isVisible()) {
            EXPECT_FALSE(reset->geometry().intersects(w->geometry()))
                << w->objectName().toStdString();
        }
    // `QApplication::focusWidget()` is null until a window of the program is active, so the window
    // has to be active before the focus is checked.
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    reset->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), reset);

    // No, from the keyboard: the figures stay.
    host.answers = {Answer::No};
    // Sent to whichever widget has the focus, so the key reaches the button by the player's own
    // way; Space presses a push button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(label("tulos1")->text(), QStringLiteral("Divisioonakisat: 1 / 0"));
    // The file must be as it was too, not just the labels.
    EXPECT_EQ(LoadStatistics(folder), s);

    // Yes: gone from the panel and from the file.
    host.answers = {Answer::Yes};
    click(panel, "Command2");
    // The list was not cleared after the No, so two means one question for each press.
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(label("tulos1")->text(), QStringLiteral("Divisioonakisat: 0 / 0"));
    EXPECT_EQ(label("parasReaktio")->text(), QStringLiteral("Paras reaktioaika: - / -"));
    EXPECT_EQ(label("muut")->text(), QStringLiteral("Ei vielä aikoja"));
    // An emptied file loads as a freshly made `DriverStatistics`.
    EXPECT_EQ(LoadStatistics(folder), DriverStatistics{});
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
}  // namespace vorsti
