/*
 * Changes or reads the GameRecord passed in, keeping no state of its own. The calendar rolls weeks
 * into months and months into years, Difficulty turns the text of a tag into a number, and Hide
 * clears the one visibility flag that belongs to a Cover value, once for each argument given to
 * HideScreens.
 */
#include "game/core/record_operations.h"

#include "game/core/numbers.h"

namespace vorsti {

void AdvanceCalendar(GameRecord& g, int weeks) {
    g.Viikko += weeks;
    // The week is settled before the month, so a carry can run through both: week 4 of month 12
    // plus 1 gives week 1 of month 1 in the next year.
    if (g.Viikko > 4) {
        g.Viikko = 1;
        g.Kuukausi += 1;
    }
    if (g.Kuukausi > 12) {
        g.Kuukausi = 1;
        g.Vuosi += 1;
    }
}

std::string DateText(const GameRecord& g) {
    return std::to_string(g.Vuosi) + "    " + std::to_string(g.Kuukausi) + "    " +
           std::to_string(g.Viikko);
}

bool HasCar(const GameRecord& g) { return !g.Vorsti.Auto.empty(); }

void MarkCheating(GameRecord& g) { g.Vorsti.Huijari = true; }

// A tag of "2,7" gives 2, and unreadable text gives 0.
int Difficulty(const GameRecord& g) { return static_cast<int>(Int(NumberOr0(g.Vorsti.TasoTag))); }

void Hide(GameRecord& g, Cover c) {
    switch (c) {
        case Cover::Kauppa:
            g.Kauppa.visible = false;
            break;
        case Cover::talli2:
            g.Vorsti.talli2 = false;
            break;
        case Cover::työstö:
            g.Vorsti.työstö = false;
            break;
        case Cover::Tekniikka:
            g.Tekniikka.visible = false;
            break;
        case Cover::Säädöt:
            g.Säädöt.visible = false;
            break;
        case Cover::spon:
            g.spon.visible = false;
            break;
        case Cover::Taulukko:
            g.Taulukko.visible = false;
            break;
        case Cover::veikkaus:
            g.veikkaus.visible = false;
            break;
        case Cover::Asetukset:
            g.Asetukset.visible = false;
            break;
        case Cover::Osa:
            g.Osa.visible = false;
            break;
        case Cover::Lehti:
            g.Lehti.visible = false;
            break;
    }
}

}  // namespace vorsti
