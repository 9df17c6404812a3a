// The standings on screen: opened from the hub's button, read from the real
// labels, the paid buttons clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "screen_fixture.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// Fills the record with two series of made-up standings, opens the tables from the hub and reads
// the rows back from the labels. One test covers the order of the rows, the other the paid buttons
// and the way back to the hub. The names and points are chosen so that ordering by points would
// give different rows from ordering by text. The text helper looks on the standings screen alone,
// while control and click take the screen as an argument.
class StandingsScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        hub = screenNamed("Vorsti");
        taulukko = screenNamed("Taulukko");
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(taulukko, nullptr);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Alku.Tehosteet = 0;
        g.Vorsti.visible = true;
        g.Vorsti.Kuski = "Ässä - Racing team";
        g.Divisioona = "4";
        g.Ajoja = 6;
        g.Tuhatsarja = "3";
        g.Tuhatajoja = 9;
        g.Vastustajat = {"A.Aalto - Lada", "Ö.Öhman - Saab", "B - 1", "C - 1", "D - 1",
                         "E - 1",          "F - 1",          "G - 1", "H - 1"};
        // Entry 0 is the player's and entries 1 to 9 belong to the opponents in order, so Ässä has
        // 2, A.Aalto 4 and Ö.Öhman 0. The 1000 m points below are laid out the same way.
        g.Sarjapisteet = {2, 4, 0, 1, 1, 1, 1, 1, 1, 1};
        g.Tuhatvastustajat = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
        g.Tuhatpisteet = {1, 0, 0, 0, 0, 0, 0, 0, 0, 3};
        // The fields above were set directly, so the screens have to be refreshed before they are
        // shown.
        session.refreshAll();
        stage.show();
    }

    template <typename T>
    T* control(Screen* screen, const char* name) {
        auto* w = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) {
        auto* l = control<QLabel>(taulukko, name);
        return l ? l->text() : QString();
    }
    void click(Screen* screen, const char* name) {
        auto* b = control<QPushButton>(screen, name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    Screen* hub = nullptr;
    Screen* taulukko = nullptr;
};

TEST_F(StandingsScreen, HubButtonOpensTheTablesOrderedByText) {
    ASSERT_FALSE(taulukko->isVisible());
    click(hub, "Command12");
    ASSERT_TRUE(taulukko->isVisible());

    // The four values 4, 6, 3 and 9 all differ, so two fields swapped between the series would be
    // noticed.
    EXPECT_EQ(control<QLineEdit>(taulukko, "divisioona")->text(), "4");
    EXPECT_EQ(control<QLineEdit>(taulukko, "aika")->text(), "6");
    EXPECT_EQ(control<QLineEdit>(taulukko, "divisioonat")->text(), "3");
    EXPECT_EQ(control<QLineEdit>(taulukko, "aikat")->text(), "9");
    // The last text first, whatever the points: Ö, then Ä, then H down to A.
    EXPECT_EQ(text("Paikka1"), QString::fromUtf8("Ö.Öhman - Saab - 0"));
    EXPECT_EQ(text("Paikka2"), QString::fromUtf8("Ässä - Racing team - 2"));
    EXPECT_EQ(text("Paikka3"), "H - 1 - 1");
    // The highest score, 4, stands last because its text begins with A.
    EXPECT_EQ(text("Paikka10"), "A.Aalto - Lada - 4");
    EXPECT_EQ(text("Taikka1"), QString::fromUtf8("Ässä - Racing team - 1"));
    // T9 has 3 points and still comes below the player with 1, since Ä sorts after T.
    EXPECT_EQ(text("Taikka2"), "T9 - 3");
    EXPECT_EQ(text("Taikka10"), "T1 - 0");
}

TEST_F(StandingsScreen, PaidButtonsAndClose) {
    // Enough for both purchases: 400 less 50 leaves 350, and 350 less 300 leaves 50.
    session.g().Raha = 400;
    click(hub, "Command12");
    ASSERT_TRUE(taulukko->isVisible());

    click(taulukko, "Command16");
    EXPECT_EQ(session.g().Raha, 350);
    ASSERT_EQ(host.messages.size(), 1u);
    // Only the start of the message is compared; the figures after it are left open.
    EXPECT_EQ(host.messages[0].text.rfind("Lyhyen matkan auton : hevosvoimat :", 0), 0u);

    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    host.answers = {Answer::Yes};
    auto* sabo = control<QPushButton>(taulukko, "Sabo");
    // This click helper does not look at the button's state, so it is checked here; a disabled
    // button would ignore the click.
    ASSERT_TRUE(sabo->isEnabled());
    click(taulukko, "Sabo");
    EXPECT_EQ(session.g().Raha, 50);
    // The tag records the purchase and the button goes off with it, so a second click cannot take
    // another 300.
    EXPECT_EQ(session.g().Taulukko.SaboTag, "1");
    EXPECT_FALSE(sabo->isEnabled());

    click(taulukko, "Command13");
    EXPECT_FALSE(taulukko->isVisible());
    EXPECT_TRUE(hub->isVisible());
}

}  // namespace
}  // namespace vorsti
