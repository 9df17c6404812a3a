#include "game/shell/vorsti.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/cars/talli.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/sound.h"
#include "game/shell/display.h"
#include "game/shell/loppu.h"

namespace vorsti {

namespace {

constexpr int kOhjeetNormalSize = 10;
constexpr int kOhjeetLitSize = 11;
constexpr int kClickSound = 1;
constexpr int kBrowseSound = 5;
constexpr const char* kManual = "/Ohjekirja.htm";

// A display shows a number; an empty one has not been filled yet.
bool Shows(const std::string& display, double value) {
    return !display.empty() && NumberOr0(display) == value;
}

}  // namespace

void VorstiLoad(Context& cx) {
    VorstiState& v = cx.g.Vorsti;
    v.Visa1 = "\\kuvat\\visa.jpg";
    v.Visa2 = "\\kuvat\\visa2.jpg";
    v.VisaLit = false;
    v.Picture1 = "\\kuvat\\kalenteri.jpg";
    v.Picture2 = "\\kuvat\\rahataulu.jpg";
    v.KiskuriBackground = "\\kuvat\\kiskuri.jpg";
    v.menuTag.fill(true);
    ResetHighlights(cx.g);
}

void ResetHighlights(GameRecord& g) {
    for (bool& lit : g.Vorsti.menuTag) lit = false;
    g.Vorsti.VisaLit = false;
}

void PointerOverBackground(Context& cx) {
    if (cx.g.Vorsti.OhjeetPointSize > kOhjeetNormalSize)
        cx.g.Vorsti.OhjeetPointSize = kOhjeetNormalSize;
    ResetHighlights(cx.g);
}

void PointerOverMenuButton(Context& cx, MenuButton button) {
    const auto i = static_cast<std::size_t>(button);
    if (!cx.g.Vorsti.menuTag[i]) PlayMenuSound(cx, kBrowseSound);
    ResetHighlights(cx.g);
    cx.g.Vorsti.menuTag[i] = true;
}

void PointerOverVisa(Context& cx) {
    if (cx.g.Vorsti.VisaLit) return;
    cx.g.Vorsti.VisaLit = true;
    PlayMenuSound(cx, kBrowseSound);
}

void PointerOverOhjeet(Context& cx) {
    if (cx.g.Vorsti.OhjeetPointSize >= kOhjeetLitSize) return;
    cx.g.Vorsti.OhjeetPointSize = kOhjeetLitSize;
    PlayMenuSound(cx, kBrowseSound);
}

void OhjeetClicked(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    auto file = cx.folder.Find(kManual);
    if (!file) {
        cx.host.message("Ohjekirjaa ei löydetty. Avaa ohjekirja manualisesti pelin pää kansiosta.");
        return;
    }
    if (cx.host.openDocument(kManual)) return;
    // The manual is there but nothing on this machine opens it: the player
    // needs to know where it is to open it by hand.
    std::error_code ec;
    auto full = std::filesystem::absolute(*file, ec);
    if (ec) full = *file;
    const auto text = full.make_preferred().u8string();
    cx.host.message(
        "Ohjekirjaa ei voitu avata, koska koneelta ei löytynyt ohjelmaa, joka avaa sen. "
        "Ohjekirja on tiedostossa " +
        std::string(text.begin(), text.end()) + ".");
}

void Label8Clicked(Context& cx) {
    cx.host.message("Kun kaikki 9 pokaalia on voitettu pääsee pelin läpi.");
}

void LopetaClicked(Context& cx) {
    if (cx.host.message("Menetät kaiken, oletko täysin varma?", "Sulje Vorstipeli",
                        Buttons::YesNo) != Answer::Yes)
        return;
    // Each step lets its own failure pass so that the program always ends.
    StopAndReleaseMusic(cx);
    WriteSpeedClass(cx);
    ReleaseSamples(cx);
    cx.g.pitkä.visible = false;
    cx.g.tie.visible = false;
    RestoreDisplay(cx);
    cx.host.quit();
}

void CloseRequested(Context& cx) {
    // Whatever covers the hub, the game behind it is the one the question
    // is about.
    if (GameOn(cx.g)) {
        LopetaClicked(cx);
        return;
    }
    RestoreDisplay(cx);
    cx.host.quit();
}

bool GameOn(const GameRecord& g) { return !g.Alku.visible; }

void StatusTick(Context& cx) {
    GameRecord& g = cx.g;
    if (!Shows(g.Vorsti.Rahatilanne, g.Raha)) g.Vorsti.Rahatilanne = FormatNumber(g.Raha);
    g.Vorsti.Päivämäärä = DateText(g);
    if (!Shows(g.Vorsti.HPp, g.Hevosvoimat)) g.Vorsti.HPp = FormatNumber(g.Hevosvoimat);
    // Every trophy on the shelf: the game is complete. Its first step stops
    // this timer, so a stopped timer never completes it again.
    if (g.Vorsti.Timer1 > 0 && AllTrophiesWon(g)) CompleteGame(cx);
}

void OpenGaragePanel(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Vorsti.talli2 = true;
    HideScreens(g, Cover::Kauppa, Cover::Tekniikka, Cover::työstö, Cover::Säädöt, Cover::spon,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);
    RefreshGarageList(cx);
    // The shelf shows every trophy held.
    for (TaggedPicture* trophy : g.Vorsti.trophies())
        if (trophy->won()) trophy->visible = true;
    RequestRecalculation(g);
}

void CloseGaragePanel(Context& cx) { cx.g.Vorsti.talli2 = false; }

}  // namespace vorsti
