// Every way a quarter-mile race ends, and the result panel `Tulos`.
#include <string>
#include <utility>

#include "game/core/news.h"
#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/racing/breakdowns.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"

namespace vorsti {

using namespace race;

namespace {

// Counters are kept as text. The old value is read with Num, cut to a whole number, raised and
// formatted again, so "12" plus 1 is stored as "13".
void AddTo(std::string& counter, int n) { counter = FormatNumber(Int(Num(counter)) + n); }

// Every end of a race comes here: a sabotage order is used up by the race it
// was ordered for, however that race ends, and never reaches a later one.
void ShowResult(GameRecord& g) {
    g.Taulukko.SaboTag = "0";
    g.tie.Tulos = true;
    g.tie.focus = TieState::Focus::Command1;
}

void Verdict(TieState& t, const std::string& text, bool green) {
    t.Voittaja = text;
    t.VoittajaGreen = green;
}

// The magazine's story when someone broke down.
void BreakdownNews(Context& cx, bool won) {
    // The draw and the outcome must match for a story to appear: draws 1 to 3 speak only of a lost
    // race, the remaining draw only of a won one. Any other pairing leaves `story` empty, and
    // nothing is published.
    const std::string& k = cx.g.Vorsti.Kuski;
    std::string story;
    switch (cx.random.pick(4)) {
        case 1:
            if (!won)
                story = k +
                        " hajotti taas tekniikan. Katsomo oli taas pettynyt keskeytykseen. Jotkut "
                        "puhuvat että " +
                        k + " käyttää säälivirityksia, jotka hajottavat koneen lisäämättä tehoja.";
            break;
        case 2:
            if (!won)
                story = "Uusi keskeytys konerikkoon. " + k +
                        " otti jälleen keskeytyksen konerikkoon ja jäi pisteittä. Kausi on mennyt "
                        "toistaiseksi hyvin, mutta jatko alkaa meneen jo arveluksi, sanovat "
                        "kriitikot.";
            break;
        case 3:
            if (!won)
                story = k +
                        " menettää pisteitään konerikkoihin. Jälleen kerran kisa keskeytyi "
                        "nolosti konerikkoon. " +
                        k +
                        " kuitenkin varmasti pääsee jaloilleen konerikoista, vaikka kausi ei ole "
                        "mennyt ihan putkeen, Kertoo eräs fani.";
            break;
        default:
            if (won)
                story = k + " säälipistein voittoon, kertoo eräs katsoja vorstikisoissa. " + k +
                        " ajoi hienosti kisan, mutta voitto ei tunnu samalle, kun vastustajan "
                        "kisa päättyi konerikkoon. Muuten hyvä, mutta jännitystä puuttui.";
            break;
    }
    if (story.empty()) return;
    PublishRumour(cx.g, std::move(story));
}

}  // namespace

namespace race {

// Settles a race run to the line: first the counters and the prize, then the top speed and time
// with their records, last the verdict and the panel. League and cup races share the middle part
// and differ at both ends.
void Finish(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    VorstiState& hub = g.Vorsti;

    g.Taulukko.SaboTag = "0";
    // A tie at the line is a loss.
    const bool won = t.sinäBox.Top > t.vastusBox.Top;
    // A cup race moves only the win or loss counter here. It pays no prize and gives no league
    // point, and its Timer1 is stopped further down, together with the verdict.
    if (CupRace(g)) {
        AddTo(won ? hub.voitto : hub.tappio, 1);
    } else {
        if (won) {
            const int prize = DivisionPrize(g.Divisioona);
            // Palkinto has to be filled in before the league verdict below, which goes by a prize
            // above zero and not by `won`.
            t.Palkinto = FormatNumber(prize);
            Earn(g, prize);
            g.Sarjapisteet[0] = static_cast<std::int16_t>(g.Sarjapisteet[0] + 1);
            AddTo(hub.voitto, 1);
        } else {
            AddTo(hub.tappio, 1);
        }
        t.Timer1.stop();
    }

    FinishLineChecks(cx);
    // Bensa is the value LaunchQuarterMile holds against its limit of 2220. Without Bensasopimus
    // it goes back to 0 at the finish; with it the value stands.
    if (!g.spon.Bensasopimus) g.spon.Bensa = 0;

    t.Keskeytä = false;
    // Slots 10 and 9 are the ones StartEngineSound sets playing for the engine and the turbo, so
    // both fall silent before the result comes up.
    for (int slot : {10, 5, 6, 9}) StopSlot(cx, slot);
    Click(cx);

    // The speed shown is the whole part of the scaled speed plus a random whole number from -2 to
    // 1, as Int(4 * rnd) gives 0 to 3. A scaled speed of 150.7 can thus show as 148 to 151.
    t.Huippu = static_cast<double>(Int(g.race.Omavauhti * race::SpeedFactor(g.race.Omavauhti)) +
                                   Int(4 * cx.random.rnd()) - 2);
    // Huippunopeus2 is compared before the 15 for Kaasua is added, Ennätysnopeus after it. A run
    // at 300 with Kaasua set counts as 300 for the first and 315 for the second, so the order of
    // these lines matters.
    if (t.Huippu > Num(t.Huippunopeus2)) t.Huippunopeus2 = Text(t.Huippu);
    if (t.Kaasua) t.Huippu += 15;
    if (Round(10 * Num(t.Ennätysnopeus)) < Round(10 * t.Huippu)) t.Ennätysnopeus = Text(t.Huippu);
    // "?" marks a run without a time, which must not be calculated with or become a record.
    // Otherwise Loppuaika still holds the ticks counted: 20 ticks and a reaction of 0.5 give 0.65
    // * 20 + 0.5 = 13.5 s. Records are compared to one decimal.
    if (t.Loppuaika != "?") {
        t.Loppuaika = Text(kSecondsPerTick * Num(t.Loppuaika) + Num(t.Reaktio));
        if (Round(10 * Num(t.Loppuaika)) < Round(10 * Num(t.Ennätysaika)))
            t.Ennätysaika = t.Loppuaika;
    }

    // The cup leaves here, before Ajoja is lowered and before any breakdown story can be drawn.
    if (CupRace(g)) {
        Verdict(t, won ? "Pääsit jatkoon" : "Tipahdit cupista", won);
        t.Timer1.stop();
        t.Timer2.stop();
        ShowResult(g);
        return;
    }

    if (Num(t.Palkinto) > 0) {
        Verdict(t, "Voittaja : " + hub.Kuski, true);
        PlaySlot(cx, 4);
    } else {
        Verdict(t, "Hävisit kilpailun!", false);
    }
    g.Ajoja = static_cast<std::int16_t>(g.Ajoja - 1);
    t.Timer2.stop();
    ShowResult(g);

    if (t.läikkä.visible) BreakdownNews(cx, won);
}

// Ends a race without going through Finish, so no speed or time record is touched. With
// `opponentFalseStart` the player is credited and paid in the first block; otherwise the counters
// and the prize stay as they are.
void EarlyEnd(Context& cx, bool opponentFalseStart) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    VorstiState& hub = g.Vorsti;

    if (opponentFalseStart) {
        t.slip.opponent.falseStart = true;
        t.vastusBox.Top = static_cast<int>(Int(t.vastusBox.Top + 20));
        g.Taulukko.SaboTag = "0";
        t.Hp2 = "0";
        g.race.Vastusvauhti = 0;
        t.sinäBox.Top = 8001;
        t.Timer1.stop();
        t.Timer2.stop();
        g.race.Omavauhti = 0;
        t.Loppuaika = "0";
        t.Huippu = 0;
        // This win comes on top of the ones added below: the counter rises by 3 in a cup race, by
        // 3 in Funny and TopFuel and by 2 in the other classes. League points take only `wins`, 1
        // or 2.
        AddTo(hub.voitto, 1);
        if (CupRace(g)) {
            AddTo(hub.voitto, 2);
        } else {
            const bool topClass = g.Divisioona == "Funny" || g.Divisioona == "TopFuel";
            const int prize = DivisionPrize(g.Divisioona);
            const int wins = topClass ? 2 : 1;
            if (prize > 0) {
                t.Palkinto = FormatNumber(prize);
                Earn(g, prize);
            }
            AddTo(hub.voitto, wins);
            g.Sarjapisteet[0] = static_cast<std::int16_t>(g.Sarjapisteet[0] + wins);
        }
    }

    g.Taulukko.SaboTag = "0";
    // Ticks become whole seconds here, without the reaction time: 21 ticks are 13.65 s and show as
    // 13.
    if (t.Loppuaika != "?") t.Loppuaika = FormatNumber(Int(kSecondsPerTick * Num(t.Loppuaika)));
    t.Timer1.stop();
    t.Timer2.stop();
    if (Num(t.Palkinto) > 0)
        Verdict(t, "Voitit kilpailun", true);
    else
        Verdict(t, "Hävisit kilpailun!", false);
    // Runs after the verdict by prize and overwrites it, so that the player reads the reason for
    // the end and not only the outcome.
    if (opponentFalseStart) {
        Verdict(t, "Vastustaja otti varaslähdön", true);
    } else if (CupRace(g)) {
        Verdict(t, "Tipahdit cupista", false);
        ShowResult(g);
        return;
    }
    g.Ajoja = static_cast<std::int16_t>(g.Ajoja - 1);
    t.taulu = false;
    t.Timer2.stop();
    ShowResult(g);
}

// A greater Top is further down the road. In a cup race with the opponent strictly ahead, the
// player is out and Ajoja is left alone; in every other case Ajoja drops by one and no verdict
// text is written here.
void GiveUp(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    if (CupRace(g) && t.vastusBox.Top > t.sinäBox.Top) {
        Verdict(t, "Tipahdit cupista", false);
        t.Timer2.stop();
        ShowResult(g);
        return;
    }
    ShowResult(g);
    t.taulu = false;
    t.Timer2.stop();
    g.Ajoja = static_cast<std::int16_t>(g.Ajoja - 1);
}

}  // namespace race

// Unlike GiveUp, this leaves Ajoja alone; the win and loss counters and the league points do not
// change either.
void AbortRace(Context& cx) {
    TieState& t = cx.g.tie;
    // The button can outlive the race it was offered in; a result stands.
    if (t.Tulos) return;
    t.Timer1.stop();
    t.Timer2.stop();
    // The mark that Finish and EarlyEnd test for before they calculate with Loppuaika.
    t.Loppuaika = "?";
    t.Huippu = 0;
    t.Palkinto = "0";
    t.Keskeytä = false;
    t.Voittaja = "Keskeytit kilpailun";
    t.VoittajaGreen = false;
    ShowResult(cx.g);
}

void NopatClicked(Context& cx) {
    cx.host.message(
        "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään "
        "nähnykkään...");
    cx.g.tie.Nopat = false;
}

}  // namespace vorsti
