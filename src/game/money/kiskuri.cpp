/*
 * Lends money against a debt kept in `Velka`: opening the panel shows that debt, taking a loan
 * adds cash to `Raha` and a larger sum to the debt, and leaving may put a rumour about. ShowDebt
 * ties the steps together by setting `lainaEnabled`, the flag TakeLoan obeys, so it has to run
 * after a change of `Velka` made here.
 */
#include "game/money/kiskuri.h"

#include <string>

#include "game/core/news.h"
#include "game/core/numbers.h"
#include "game/core/record_operations.h"
#include "game/core/sound.h"
#include "game/money/money.h"

namespace vorsti {

namespace {

constexpr int kOpenSound = 2;
constexpr int kLoanSound = 4;
constexpr int kLeaveSound = 1;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The buttons follow the debt: none while anything is owed.
void ShowDebt(VorstiState& v, std::int32_t velka) {
    v.Laina = FormatNumber(velka);
    v.lainaEnabled = velka <= 0;
}

}  // namespace

std::string KiskuriOffers() {
    return "Käteistä : 3000 Maksuaika 1 kausi Takaisinmaksu : 4000" + Blanks(46) +
           "Käteistä : 5000" + Blanks(17) + "Maksuaika 1 kausi" + Blanks(11) +
           "Takaisinmaksu : 6000" + Blanks(45) + "Käteistä 8000" + Blanks(19) +
           "Maksuaika 1 kausi" + Blanks(10) + "Takaisinmaksu : 9000" + Blanks(92) + "Lainasi :";
}

void OpenKiskuri(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kOpenSound);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::työstö, Cover::Tekniikka, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::veikkaus, Cover::Lehti);
    ShowDebt(g.Vorsti, g.Velka);
    g.Vorsti.Kiskuri = true;
}

void TakeLoan(Context& cx, int loan) {
    GameRecord& g = cx.g;
    // One loan at a time: the buttons are shut while anything is owed.
    if (loan < 1 || loan > static_cast<int>(kLoans.size()) || !g.Vorsti.lainaEnabled) return;
    PlayMenuSound(cx, kLoanSound);
    // Loans are numbered from 1, the table from 0. With nothing owed, loan 2 is `kLoans[1]`:
    // `Raha` grows by 5000, `Velka` goes from 0 to 6000, and ShowDebt then shuts the buttons.
    const Loan& l = kLoans[static_cast<std::size_t>(loan - 1)];
    Earn(g, l.cash);
    g.Velka = MoneyPlus(g.Velka, l.owed);
    ShowDebt(g.Vorsti, g.Velka);
}

void LeaveKiskuri(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kLeaveSound);
    g.Vorsti.Kiskuri = false;
    // Every visit may be seen, with a loan or without.
    if (cx.random.pick(4) != 1) return;
    // Reached when the draw from 1 to 4 gives 1, so about one visit in four starts the rumour.
    const std::string& t = g.Vorsti.Kuski;
    PublishRumour(g, "Taas on huhuja liikkeellä että " + t + " olisi vararikossa. " + t +
                         " on nähty vierailevan koronkiskureiden luona todennäköisesti "
                         "rahapulassa. Toivottavasti koko kausi ei mene pilalle taloudellisista "
                         "syistä.");
}

}  // namespace vorsti
