#include "game/shell/display.h"

#include "game/core/settings_files.h"
#include "game/tuning/saadot.h"

namespace vorsti {

void SwitchDisplayIfAsked(Context& cx) {
    if (cx.g.Alku.Reso != 1 || cx.g.Resovaihdettu) return;
    // The mode to go back to: the one in force now, before the switch.
    cx.g.Näyttötila = cx.host.displayMode();
    cx.g.Resovaihdettu = false;
    switch (cx.host.switchDisplay()) {
        case DisplaySwitch::Failed:
            cx.host.message(
                "Resoluution vaihto epäonnistui tuntemattomasta syystä. Tämän ongelman vältät "
                "käynnistämällä pelin suoraan vorsti.exe tiedostosta");
            // A failed change counts as done.
            cx.g.Resovaihdettu = true;
            break;
        case DisplaySwitch::Done:
            cx.g.Resovaihdettu = true;
            break;
        case DisplaySwitch::NeedsRestart:
            cx.host.message("Käynnistä tietokone uudestaan jotta 800 x 600 näyttötila toimii");
            break;
        case DisplaySwitch::NotSupported:
            cx.host.message("Tietokoneesi ei tue 800 x 600 näyttötilaa.");
            break;
    }
}

void RestoreDisplay(Context& cx) {
    if (cx.g.Resovaihdettu) cx.host.restoreDisplay(cx.g.Näyttötila);
}

bool ReadSpeedClass(Context& cx) {
    const auto lines = cx.folder.ReadLines(kSpeedClassFile);
    if (!lines) return false;
    const auto v = ParseSpeedClass(*lines);
    if (!v) return false;
    cx.g.Säädöt.Nopeus = *v;
    // The class sets the race tick from the first race on, not only the
    // screen's scroll bar.
    ApplySpeedClass(cx.g);
    return true;
}

bool WriteSpeedClass(Context& cx) {
    return cx.folder.WriteLines(kSpeedClassFile, vorsti::WriteSpeedClass(cx.g.Säädöt.Nopeus));
}

}  // namespace vorsti
