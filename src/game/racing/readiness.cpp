/*
 * Decides whether the car in use may start a race, stopping at the first problem and telling the
 * player about that one alone. The checks run in a fixed order: missing parts first, then the
 * intake manifold against the fuel system, and last the cylinder head against the engine. The
 * manifold rules read the fuel system kind, so RaceReady has the performance figures worked out
 * after the parts are known to be there and before it compares anything.
 */
#include "game/racing/readiness.h"

#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/tuning/part_catalogue.h"

namespace vorsti {
namespace {

// Joins the message to the false answer, so that a check can give its reason and leave in one
// return.
bool Refuse(Context& cx, const char* text) {
    cx.host.message(text);
    return false;
}

}  // namespace

bool PartsPresent(Context& cx) {
    GameRecord& g = cx.g;
    if (g.Moottori.empty()) return Refuse(cx, "Sinulla ei ole moottoria..");
    if (g.Kansi.empty()) return Refuse(cx, "Sinulla ei ole kantta..");
    // An empty rear axle counts against the car only while Combo6Enabled is set.
    if (g.Tekniikka.Combo6Enabled && g.Perä.empty()) return Refuse(cx, "Peräsi on viallinen..");
    if (g.Loota.empty()) return Refuse(cx, "Ei sinulla ole laatikkoa..");
    if (g.Vanteet.empty()) return Refuse(cx, "Ei sinulla ole edes renkaita!!");
    if (g.Nokka.empty()) return Refuse(cx, "Mihis se nokka-akseli on unohtunu??");
    if (g.Kaasari.empty()) return Refuse(cx, "Se on ikävä ajaa ilman kaasutinta..");
    // A missing exhaust manifold is allowed by itself; it stops the car only when a turbo is
    // fitted.
    if (g.Pakosarja.empty() && !g.Turbo.empty())
        return Refuse(cx,
                      "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!");
    if (g.Kumet.empty())
        return Refuse(cx, "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!");
    return true;
}

bool HeadSuitsEngine(Context& cx) {
    const GameRecord& g = cx.g;
    if (g.Kansi == "vakio kansi") return true;
    const int cylinders = static_cast<int>(NumberOr0(g.Vorsti.Pytty));
    if (!HeadFits(g.Kansi, cylinders))
        return Refuse(cx, "Kantesi ei täsmää moottoriin, vaihda kansi..");
    return true;
}

bool RaceReady(Context& cx, Intake intake) {
    GameRecord& g = cx.g;
    if (!PartsPresent(cx)) return false;
    if (intake == Intake::required && g.Imusarja.empty())
        return Refuse(cx, "Ilman imusarjaa ei pitkälle pääse.");

    // The fuel system kind and the cylinder count come from the figures.
    RequestRecalculation(g);

    const std::string& kind = g.Syöttötapa;
    const bool turbo = !g.Turbo.empty();
    // A manifold for which IntakeNeedsOf gives no answer makes no demand on the fuel system, and
    // the check goes straight on to the head.
    if (const auto needs = IntakeNeedsOf(g.Imusarja)) {
        switch (*needs) {
            case IntakeNeeds::vakio:
                if (kind != "vakio")
                    return Refuse(
                        cx, "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.");
                break;
            case IntakeNeeds::tuplat:
                if (kind != "tuplat")
                    return Refuse(
                        cx, "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.");
                break;
            case IntakeNeeds::turbo:
                if (!turbo)
                    return Refuse(cx,
                                  "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva "
                                  "yhdistelmä.");
                break;
            case IntakeNeeds::ruisku:
                if (kind != "ruisku")
                    return Refuse(cx,
                                  "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva "
                                  "yhdistelmä.");
                break;
            case IntakeNeeds::ruiskuOrTurbo:
                // Either one is enough: a turbo passes with any fuel system kind, and "ruisku"
                // passes without a turbo.
                if (kind != "ruisku" && !turbo)
                    return Refuse(cx,
                                  "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano "
                                  "ei ole yhteensopiva.");
                break;
        }
    }

    return HeadSuitsEngine(cx);
}

}  // namespace vorsti
