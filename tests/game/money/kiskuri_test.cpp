// The loan shark: opening the panel, the three loans with one outstanding
// at a time, the rumour on leaving, money at the ends of its range.
#include "game/money/kiskuri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/money/money.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;

// Sound effects are off here, so a test that checks a sound call turns Tehosteet on itself. Kuski
// is filled in because the rumour text quotes it.
class KiskuriTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Alku.Tehosteet = 0;
        g.Raha = 500;
        g.Vorsti.Kuski = "Pekka - Racing";
    }
};

TEST_F(KiskuriTest, OpeningShowsTheDebtAndShutsTheLoansWhileOneIsOwed) {
    g.Alku.Tehosteet = 1;
    // These panels all start open, so the check below proves that OpenKiskuri closes them and does
    // not just find them shut.
    g.Kauppa.visible = g.Vorsti.talli2 = g.Vorsti.työstö = g.Tekniikka.visible = g.Säädöt.visible =
        g.spon.visible = g.Taulukko.visible = g.Lehti.visible = true;
    OpenKiskuri(cx);
    EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku,2)");
    EXPECT_TRUE(g.Vorsti.Kiskuri);
    EXPECT_FALSE(g.Kauppa.visible || g.Vorsti.talli2 || g.Vorsti.työstö || g.Tekniikka.visible ||
                 g.Säädöt.visible || g.spon.visible || g.Taulukko.visible || g.Lehti.visible);
    EXPECT_EQ(g.Vorsti.Laina, "0");
    EXPECT_TRUE(g.Vorsti.lainaEnabled);

    g.Velka = 6000;
    OpenKiskuri(cx);
    EXPECT_EQ(g.Vorsti.Laina, "6000");
    EXPECT_FALSE(g.Vorsti.lainaEnabled);

    // Once the debt is collected, the next visit offers loans again.
    g.Velka = 0;
    OpenKiskuri(cx);
    EXPECT_EQ(g.Vorsti.Laina, "0");
    EXPECT_TRUE(g.Vorsti.lainaEnabled);
}

struct LoanCase {
    int loan;
    std::int32_t raha, velka;
};

TEST_F(KiskuriTest, EachLoanPaysOutAndIsOwedWithInterestOneAtATime) {
    // From 500 marks, loan 1 pays 3000 and adds 4000 to the debt, loan 2 pays 5000 for 6000 and
    // loan 3 pays 8000 for 9000, so the interest is a flat 1000 each time.
    for (const LoanCase c :
         {LoanCase{1, 3500, 4000}, LoanCase{2, 5500, 6000}, LoanCase{3, 8500, 9000}}) {
        g.Raha = 500;
        g.Velka = 0;
        g.Alku.Tehosteet = 1;
        host.calls.clear();
        OpenKiskuri(cx);
        // Opening plays its own sound, so the log is cleared again to leave the loan's sound as
        // call 0.
        host.calls.clear();
        TakeLoan(cx, c.loan);
        EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku,4)");
        EXPECT_EQ(g.Raha, c.raha) << c.loan;
        EXPECT_EQ(g.Velka, c.velka) << c.loan;
        EXPECT_EQ(g.Vorsti.Laina, std::to_string(c.velka));
        EXPECT_FALSE(g.Vorsti.lainaEnabled);
        // A second loan is not given while the first is owed.
        for (int other = 1; other <= 3; ++other) TakeLoan(cx, other);
        EXPECT_EQ(g.Raha, c.raha);
        EXPECT_EQ(g.Velka, c.velka);
    }
    g.Velka = 0;
    // The loans are opened by hand so that only the loan number, outside 1 to 3, can be the reason
    // for the refusal.
    g.Vorsti.lainaEnabled = true;
    for (int wrong : {0, 4, -1}) TakeLoan(cx, wrong);
    EXPECT_EQ(g.Velka, 0);
}

TEST_F(KiskuriTest, LoansStayWithinTheRangeOfMoney) {
    // Loan 3 would add 8000 with room for 100, so Raha stops at kMoneyMax. The debt takes its 9000
    // in full, as kMoneyMin + 9000 is within range.
    g.Raha = kMoneyMax - 100;
    g.Velka = kMoneyMin;  // a debt read from a damaged save
    g.Vorsti.lainaEnabled = true;
    TakeLoan(cx, 3);
    EXPECT_EQ(g.Raha, kMoneyMax);
    EXPECT_EQ(g.Velka, kMoneyMin + 9000);
    EXPECT_EQ(g.Vorsti.Laina, std::to_string(kMoneyMin + 9000));
    EXPECT_TRUE(g.Vorsti.lainaEnabled);  // nothing owed: a negative debt is no debt

    // Here it is the debt that stops at the end: 4000 more on kMoneyMax - 10.
    g.Velka = kMoneyMax - 10;
    g.Vorsti.lainaEnabled = true;
    TakeLoan(cx, 1);
    EXPECT_EQ(g.Velka, kMoneyMax);
}

TEST_F(KiskuriTest, LeavingStartsTheBankruptcyRumourOneVisitInFour) {
    const std::string rumour =
        "Taas on huhuja liikkeellä että Pekka - Racing olisi vararikossa. Pekka - Racing on nähty "
        "vierailevan koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti koko kausi "
        "ei mene pilalle taloudellisista syistä.";
    struct Case {
        double draw;
        bool rumour;
    };
    // 0.249 and 0.25 sit on either side of the limit: a draw below a quarter starts the rumour.
    for (const Case c :
         {Case{0.0, true}, Case{0.249, true}, Case{0.25, false}, Case{0.99, false}}) {
        g.Lehti.Text1 = "news";
        g.Lehti.visible = false;
        g.Vorsti.Kiskuri = true;
        g.Alku.Tehosteet = 1;
        host.calls.clear();
        random.push(c.draw);
        LeaveKiskuri(cx);
        EXPECT_EQ(host.calls.at(0), "soundSetSlot(Alku,1)");
        EXPECT_FALSE(g.Vorsti.Kiskuri);
        EXPECT_EQ(g.Lehti.visible, c.rumour) << c.draw;
        EXPECT_EQ(g.Lehti.Text1, c.rumour ? rumour : "news") << c.draw;
        // The draw is used up on every visit, also when no rumour follows.
        EXPECT_EQ(random.left(), 0u);
    }
}

}  // namespace
}  // namespace vorsti
