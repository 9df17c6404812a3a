// The test drive on screen: "Koeajo" appears on the parts screen with a part
// chosen and on the machining panel with a job chosen, its panel shows the
// figures now and after, and "Sulje" closes it, by mouse and by keyboard.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/core/numbers.h"
#include "game/tuning/machining.h"
#include "screen_fixture.h"
#include "ui/common/keyboard.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// Runs the test drive from both places that offer it, the parts screen and the machining panel on
// the hub. In each, choosing something makes a "Koeajo" button appear, and that button opens a
// panel with seven rows of figures now and after. A test drive is only a preview: the tests note
// money, fitted parts and random draws and expect them unchanged while the panel is open. The
// choice is held in the game record, so the tests read `session.g()` alongside the widgets.
class KoeajoScreens : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Raha = 5000;
            g.Vuosi = 1990;
            g.Divisioona = "5";
            g.Rengaskunto = 10;
            test::FitStockMosse(g);
            g.Säädöt.speed = "3";
            g.tie.vastus = "Picture2";
            g.tie.Hp2 = "48";
            g.tie.Väli2 = "4";
            // Sets the turbo list by hand, so the test knows how many key presses lead to "Garret
            // 1".
            g.Tekniikka.Combo[7].items = {"Japanilainen pikkuturbo", "Garret 1"};
        });
        tekniikka = screenNamed("Tekniikka");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(tekniikka, nullptr);
    }
    void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // The panel's value in row `row` (1 to 7), now or after.
    QString value(QWidget* panel, int row, bool after) {
        // Builds the label's name from its parts: row 1 gives "Koeajo1Nyt" for now and
        // "Koeajo1Jälkeen" for after.
        auto* l = panel->findChild<QLabel*>(
            QStringLiteral("Koeajo%1%2")
                .arg(row)
                .arg(after ? QString::fromUtf8("Jälkeen") : QStringLiteral("Nyt")));
        EXPECT_NE(l, nullptr) << row;
        return l ? l->text() : QString();
    }
    // Takes the text up to the first space, so the unit after a figure, such as " s" or " km/h",
    // is left out of the conversion.
    static double Number(const QString& text) {
        return NumberOr0(text.section(' ', 0, 0).toStdString());
    }

    Screen* hub = nullptr;
    Screen* tekniikka = nullptr;
};

// Follows a turbo from choice to test drive and back, checking that the parts screen is as it was
// once the panel closes.
TEST_F(KoeajoScreens, ThePartsScreenShowsATurbosTestDrive) {
    // A reference to the live record, so later checks see each change without fetching it again.
    GameRecord& g = session.g();
    click(control<QPushButton>(hub, "Command2"));
    ASSERT_TRUE(tekniikka->isVisible());
    auto* koeajo = control<QPushButton>(tekniikka, "Koeajo");
    ASSERT_NE(koeajo, nullptr);
    EXPECT_FALSE(koeajo->isVisible());  // nothing chosen yet

    auto* turbos = control<QComboBox>(tekniikka, "Combo7");
    // Nothing is chosen at first, so one Down reaches "Japanilainen pikkuturbo" and the second
    // "Garret 1".
    QTest::keyClick(turbos, Qt::Key_Down);
    QTest::keyClick(turbos, Qt::Key_Down);
    ASSERT_EQ(g.Tekniikka.text2, "Garret 1");
    ASSERT_TRUE(koeajo->isVisible());
    EXPECT_EQ(koeajo->accessibleName(), QStringLiteral("Koeajo"));
    EXPECT_FALSE(koeajo->toolTip().isEmpty());
    EXPECT_EQ(koeajo->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    const int raha = g.Raha;
    // Noted before the panel opens; a preview that drew random numbers would shift the draws that
    // come after it.
    const int draws = random.draws;
    // The keyboard opens it as a click does.
    koeajo->setFocus();
    QTest::keyClick(koeajo, Qt::Key_Space);
    ASSERT_TRUE(g.Koeajo.open);
    EXPECT_EQ(g.Raha, raha);
    // The chosen turbo is not fitted.
    EXPECT_EQ(g.Turbo, "");
    EXPECT_EQ(random.draws, draws);
    EXPECT_TRUE(host.messages.empty());

    auto* panel = tekniikka->findChild<QWidget*>(QStringLiteral("KoeajoPaneeli"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(control<QLabel>(panel, "KoeajoOtsikko")->text(), QStringLiteral("Koeajo: Garret 1"));
    EXPECT_EQ(control<QLabel>(panel, "KoeajoJälkeen")->text(), QStringLiteral("Osan kanssa"));
    // In row order, so row 1 has `captions[0]`.
    const char* captions[] = {"Hevosvoimat", "Välitys",         "Paino",          "Pito",
                              "Kulutus",     "Ennustettu aika", "Nopeus maalissa"};
    for (int row = 1; row <= 7; ++row) {
        auto* caption = control<QLabel>(panel, QStringLiteral("Koeajo%1").arg(row).toUtf8());
        EXPECT_EQ(caption->text(), QString::fromUtf8(captions[row - 1]));
        EXPECT_FALSE(caption->toolTip().isEmpty());
        EXPECT_FALSE(value(panel, row, false).isEmpty()) << row;
    }
    EXPECT_GT(Number(value(panel, 1, false)), 0);
    // A turbo must give more power in row 1 and a shorter predicted time in row 6; the rest of the
    // rows are only checked for having text.
    EXPECT_GT(Number(value(panel, 1, true)), Number(value(panel, 1, false)));
    EXPECT_LT(Number(value(panel, 6, true)), Number(value(panel, 6, false)));
    EXPECT_TRUE(value(panel, 6, false).endsWith(" s"));
    EXPECT_TRUE(value(panel, 7, true).endsWith(" km/h"));
    EXPECT_NE(panel->findChild<QWidget*>(QString::fromUtf8("Nopeuskäyrä")), nullptr);
    EXPECT_FALSE(control<QLabel>(panel, "KoeajoEste")->isVisible());

    // Nothing the panel lies over takes the keyboard or shows to a reader:
    // the offer lists under it are out of the way, and come back after.
    auto* engines = control<QComboBox>(tekniikka, "Combo1");
    // Makes sure the list really lies under the panel. If the layout moved it away, the check that
    // it is hidden would prove nothing.
    ASSERT_TRUE(panel->geometry().contains(engines->geometry()));
    EXPECT_FALSE(engines->isVisible());
    // Only direct children of the screen are compared, because `geometry()` is relative to the
    // parent; the panel's own buttons are measured from the panel and do not belong here.
    for (QWidget* w : TabControls(tekniikka))
        EXPECT_FALSE(w->parentWidget() == tekniikka && panel->geometry().contains(w->geometry()))
            << w->objectName().toStdString() << " is under the panel";

    // Its "Sulje" has the keyboard and closes it; the screen stays.
    auto* close = control<QPushButton>(panel, "SuljeKoeajo");
    // Asks the window which of its widgets holds the focus, which works even when the window
    // itself is not active.
    EXPECT_EQ(close->window()->focusWidget(), close);
    EXPECT_EQ(close->toolTip(), QStringLiteral("Sulje koeajo"));
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_FALSE(g.Koeajo.open);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(tekniikka->isVisible());
    // Closing keeps the choice, so the player can go on to buy the part.
    EXPECT_EQ(g.Tekniikka.text2, "Garret 1");
    EXPECT_TRUE(engines->isVisible());
    EXPECT_TRUE(turbos->isVisible());
}

// The same preview for a machining job: first chosen and tried, then bought, which takes it off
// the list.
TEST_F(KoeajoScreens, TheMachiningPanelShowsAJobsTestDrive) {
    GameRecord& g = session.g();
    click(control<QPushButton>(hub, "Command3"));
    ASSERT_TRUE(g.Vorsti.työstö);
    auto* chooser = control<QComboBox>(hub, "KoeajoTyö");
    auto* koeajo = control<QPushButton>(hub, "KoeajoTyöstö");
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(koeajo, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(koeajo->isVisible());
    // Finds the row by the job's number stored with it, so the test depends on neither caption nor
    // order; `findData` gives -1 when there is none.
    const int kori = chooser->findData(static_cast<int>(MachiningJob::kori));
    ASSERT_GE(kori, 0);
    chooser->setFocus();
    // Starts one row above, so that the choice itself is made by the key. Were the job on row 0,
    // this would clear the choice and Down would still land on it.
    chooser->setCurrentIndex(kori - 1);
    QTest::keyClick(chooser, Qt::Key_Down);
    ASSERT_EQ(g.Koeajo.job, static_cast<int>(MachiningJob::kori));
    ASSERT_TRUE(koeajo->isVisible());

    const int raha = g.Raha;
    click(koeajo);
    ASSERT_TRUE(g.Koeajo.open);
    EXPECT_EQ(g.Raha, raha);
    // Trying the job must not mark it as done.
    EXPECT_EQ(g.Vorsti.kori.value, 0);
    QWidget* panel = nullptr;
    // `findChild` could return a hidden panel of the same name, so all of them are gone through
    // and the visible one is taken.
    for (auto* p : hub->findChildren<QWidget*>(QStringLiteral("KoeajoPaneeli")))
        if (p->isVisible()) panel = p;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(control<QLabel>(panel, "KoeajoJälkeen")->text(),
              QString::fromUtf8("Työstön jälkeen"));
    EXPECT_LT(Number(value(panel, 3, true)), Number(value(panel, 3, false)));  // lighter
    click(control<QPushButton>(panel, "SuljeKoeajo"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(g.Vorsti.työstö);

    // A job bought is no longer on offer: the button goes.
    click(control<QWidget>(hub, "kori"));
    EXPECT_EQ(g.Vorsti.kori.value, 1);
    // -1 means that the bought job has left the list.
    EXPECT_EQ(chooser->findData(static_cast<int>(MachiningJob::kori)), -1);
    EXPECT_FALSE(koeajo->isVisible());
}

}  // namespace
}  // namespace vorsti
