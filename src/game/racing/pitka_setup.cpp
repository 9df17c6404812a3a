// Entering the 1000 m race from the hub and setting it up.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/numbers.h"
#include "game/money/money.h"
#include "game/money/spon.h"
#include "game/racing/breakdowns.h"
#include "game/racing/pitka.h"
#include "game/racing/race_support.h"
#include "game/racing/readiness.h"
#include "game/racing/slip.h"
#include "game/racing/veikkaus.h"
#include "game/saves/codes.h"

namespace vorsti {

using namespace race;

namespace {

// A car is barred only when its picture name equals one of these exactly.
constexpr std::array<std::string_view, 4> kTopFuelCars = {"Picture36", "Picture68", "Picture69",
                                                          "Picture70"};

}  // namespace

bool TopFuelCar(const std::string& picture) {
    return std::find(kTopFuelCars.begin(), kTopFuelCars.end(), picture) != kTopFuelCars.end();
}

// The covering screens close before any check, so a refused launch still hides them. Race state
// stays untouched until every check has passed.
void LaunchThousand(Context& cx) {
    GameRecord& g = cx.g;
    Click(cx);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::Asetukset, Cover::veikkaus, Cover::Lehti);
    g.Maailma.visible = false;

    if (!HasCar(g)) {
        cx.host.message("Sinulla ei ole autoa...");
        return;
    }
    // The race already up, or a quarter mile under way: nothing to do.
    if (g.pitkä.visible || g.tie.visible) return;
    // `Bensa` counts fuel used, not fuel left: 0 is a full tank and 2220 an empty one.
    if (g.spon.Bensa >= 2220) {
        cx.host.message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    if (!RaceReady(cx)) return;
    if (TopFuelCar(g.Vorsti.Auto)) {
        cx.host.message("Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa");
        return;
    }
    SetUpThousand(cx);
}

void SetUpThousand(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    VorstiState& hub = g.Vorsti;

    g.Vetotila = 0;
    AdvanceCalendar(g, 2);
    g.tie.Loppuaika = "0";
    g.tie.Palkinto = "0";
    // The pre-start tick counts this up: 1 to 3 light the red lamps, 4 turns them green. Space at
    // 3 or below is a false start.
    g.race.Lähtölaskuri = 0;

    p.visible = true;
    hub.visible = false;
    p.valot = true;
    p.valo1 = p.valo2 = p.valo3 = StartLight::musta;
    p.mainosTop = 1200;
    p.text.clear();
    p.matka = 1000;
    p.sinäBox = {360, 360};
    p.vastusBox = {1560, 360};
    p.Kuva = 1;
    p.Keskeytä = false;
    p.Tulos = false;
    p.Rikki.clear();
    p.slip = {};
    SlipThousandLine(p);
    // An abandoned race leaves "?" here and in `Loppuaika`, which stops both from being updated,
    // so they must go back to a number.
    p.Huippunopeus = "0";
    p.Loppuaika = "0";
    // A result of the last race must not show on a race given up early.
    p.Palkinto = "0";
    p.Reaktio = "0";
    p.Voittaja = "Kumpi voittaa kilpailun??";
    p.VoittajaGreen = false;
    p.focus = PitkäState::Focus::tie;
    // The gas supply: with `Suutin` 0 each tick burns 25, so 900 lasts 35 ticks.
    p.KaasuaWidth = 900;
    p.Kaasua = false;
    static constexpr int kPush[4] = {10, 25, 40, 60};
    p.KaasuaTag = kPush[std::clamp(g.Säädöt.Seos, 0, 3)];

    p.Tarra3Visible = false;
    if (cx.random.pick(2) == 2) {
        p.Tarra3 = SponsorLogoPath(race::kOpponentLogos[std::clamp(cx.random.pick(15), 1, 15) - 1]);
        p.Tarra3Visible = true;
    }

    p.Maksu = ThousandRisk(g);

    // Heavier cars steer in smaller steps: a weight of 1250 gives 40 - 12 = 28. From 4000 up the
    // step is no longer positive and the steering keys do nothing.
    g.race.Ohjausaskel = static_cast<std::int32_t>(Round(40 - Int(0.01 * Num(hub.Paino))));
    // Every race starts driving straight.
    g.race.Ohjaus = 0;

    // A copy for this race: running dry shrinks `p.hp` and leaves `Hevosvoimat` alone.
    p.hp = g.Hevosvoimat;
    g.race.Omavauhti = static_cast<std::int32_t>(Round(Num(hub.Väli)));
    // `hp2Tag` comes from the opponent draw, so that must precede the setup.
    g.race.Vastusvauhti = static_cast<std::int32_t>(Round(Num(p.hp2Tag)));
    p.sinä = hub.Auto;
    p.vauhti1 = 0;
    p.vauhti2 = 0;

    p.Timer1.stop();
    // This slower pace covers the red lights only: a speed of 50 gives 900, and the green light
    // restarts the timer at 50.
    p.Timer2.start(static_cast<int>(Round(Int(600 + 6 * Num(g.Säädöt.speed)))));

    // The sponsor pays the whole marks of its sum at every race.
    Earn(g, Int(Num(hub.Sponsori)));
    p.tarra2 = hub.tarra;
    p.tarra2Visible = !hub.tarra.empty();
}

}  // namespace vorsti
