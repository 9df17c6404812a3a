/*
 * Turns the fitted parts, machining and settings of the car in use into horsepower, gearing, grip
 * and consumption, and writes them back into the game record as numbers and display text.
 * ComputeFigures keeps the running totals in one local Figures, which table rows found by
 * FindEffect and then the helper functions change in turn. Several helpers round a total down
 * before adding to it, so their order is part of the result. Lower limits and the case of no car
 * come last, just before the figures are stored.
 */
#include "game/cars/performance.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/cars/performance_effects.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/record_operations.h"

namespace vorsti {

// The match is on the exact text, and the first matching row wins. The index is built on the first
// call and keeps pointers into the rows of PartEffects, so those rows must stay in place for as
// long as the program runs.
const PartEffect* FindEffect(PartCategory slot, std::string_view name) {
    // Rows grouped by slot once; a slot has at most a few dozen names.
    static const auto bySlot = [] {
        std::array<std::vector<const PartEffect*>, kPartCategoryCount + 1> index;
        for (const PartEffect& e : PartEffects()) index[static_cast<int>(e.slot)].push_back(&e);
        return index;
    }();
    for (const PartEffect* e : bySlot[static_cast<int>(slot)]) {
        if (e->name == name) return e;
    }
    return nullptr;
}

namespace {

// C++ division cuts towards zero, so a negative inexact quotient needs one step down: -3 / 2 gives
// -1, and this returns -2. Grip can fall below zero, which is where it matters.
int FloorDiv(int a, int b) {
    int q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// The running figures. Gearing and grip are kept as whole counts of tenths
// and halves so that the floor steps never see 4.9999 for a 5.
struct Figures {
    int h = 0;   // horsepower
    int v = 0;   // gearing, tenths
    int p = 0;   // grip, halves
    int k = 11;  // consumption points

    // "P from ⌊P⌋ + d", d in halves.
    void gripFromFloor(int halves) { p = 2 * FloorDiv(p, 2) + halves; }
    // "V from ⌊V⌋ + d", d in tenths.
    void gearingFromFloor(int tenths) { v = 10 * FloorDiv(v, 10) + tenths; }
    // A null row leaves the figures alone, so a lookup can be passed straight in. The row's
    // pHalves is not added here; ComputeFigures sets grip from the tyres itself.
    void add(const PartEffect* e) {
        if (e == nullptr) return;
        h += e->h;
        v += e->vTenths;
        k += e->k;
    }
};

// A setting read as a whole count of tenths or hundredths, so that "1,2"
// and 1.2 meet exactly.
int Scaled(std::string_view text, int scale) {
    return static_cast<int>(Round(NumberOr0(text) * scale));
}

void MachiningDone(const VorstiState& hub, Figures& f) {
    if (hub.tasapaino.value) f.h += 10;
    if (hub.venttiilit.value) f.h += 8, f.k += 2;
    if (hub.avarrettu.value) f.h += 5, f.k += 7;
    if (hub.laskettu.value) f.h += 4, f.k += 1;
    if (hub.vauhtipyörä.value) f.h -= 8, f.v += 3;
    if (hub.kartaani.value) f.h -= 8, f.v += 3;
    if (hub.sips.value) f.h += 8, f.k += 2;
    if (hub.rajoitin.value) f.h += 1;
    if (hub.lukko.value) f.h += 1, f.v += 3;
    if (hub.kori.value) {
        f.h += 2;
        f.v += 10;
        // Any half in the grip is lost before the change: 7 halves (3.5) becomes 6 - 1 = 5 (2.5).
        // If kytkin is also set, it then makes 4 + 2 = 6.
        f.gripFromFloor(-1);
        f.k -= 1;
    }
    if (hub.kytkin.value) {
        f.v += 2;
        f.gripFromFloor(2);
    }
    if (hub.putsari.value) f.h += 2;
    if (hub.männät.value) f.h += 2;
}

// A setting of 0 matches no branch and changes nothing.
void IgnitionTiming(int j, Figures& f) {
    if (j < -3) {
        f.v -= 3, f.h -= 10, f.k += 6;
    } else if (j == -3) {
        f.v += 4, f.h -= 5, f.k += 3;
    } else if (j == -2) {
        f.v += 5, f.k += 2;
    } else if (j == -1) {
        f.v += 3, f.k += 1;
    } else if (j == 1) {
        f.h += 2;
    } else if (j == 2) {
        f.h += 5, f.k += 2;
    } else if (j == 3) {
        f.h += 3, f.v -= 2, f.k += 3;
    } else if (j > 3) {
        f.v -= 5, f.h -= 5, f.k += 6;
    }
}

// These tests are independent and add up. With 20 and 20, the 2x, 3x, equal and over-30 tests all
// hold: gearing gains 2 + 3 - 2 = 3 tenths, horsepower 5, and a grip of 8 halves goes to 10, 13
// and then 11.
void RideHeights(double front, double rear, Figures& f) {
    if (front > rear) f.v -= 1, f.gripFromFloor(-1);
    if (front > 2 * rear) f.v -= 2, f.gripFromFloor(-2);
    if (front > 3 * rear) f.v -= 3, f.gripFromFloor(-3);
    if (front < rear) f.v += 1, f.gripFromFloor(1);
    if (front < 2 * rear) f.v += 2, f.gripFromFloor(2);
    if (front < 3 * rear) f.v += 3, f.gripFromFloor(3);
    if (front == rear) f.h += 5;
    if (front + rear > 30) f.v -= 2, f.gripFromFloor(-1);
    if (front + rear < 10) f.h += 2;
}

// Tyre pressure in tenths of a bar. The rear and front differ only in what
// the soft pressures and 2,3 do to the horsepower.
void TyrePressure(int tenths, bool rear, Figures& f) {
    switch (tenths) {
        case 10:
            f.gripFromFloor(4), f.h -= rear ? 4 : 3;
            break;
        case 13:
            f.gripFromFloor(3), f.h -= rear ? 3 : 2;
            break;
        case 16:
            f.gripFromFloor(2), f.h -= rear ? 2 : 1;
            break;
        case 23:
            f.gripFromFloor(-1);
            // Horsepower is a whole number, so Round settles the half straight away.
            f.h = static_cast<int>(Round(f.h + (rear ? -0.5 : 0.5)));
            break;
        case 26:
            f.gripFromFloor(-2), f.h += 1;
            break;
        case 30:
            f.gripFromFloor(-4), f.h += 2;
            break;
        case 33:
            f.gripFromFloor(-6);
            f.h = static_cast<int>(Round(f.h + 2.5));
            break;
        default:
            break;
    }
}

// Ratio 2 changes nothing. The others drop the tenths first: gearing 47 with ratio 3 becomes 40 +
// 10 = 50.
void GearRatio(int g, Figures& f) {
    switch (g) {
        case 0:
            f.gearingFromFloor(-20), f.h += 5;
            break;
        case 1:
            f.gearingFromFloor(-10), f.h += 1;
            break;
        case 3:
            f.gearingFromFloor(10), f.h -= 1;
            break;
        case 4:
            f.gearingFromFloor(20), f.h -= 5;
            break;
        default:
            break;
    }
}

void Boost(int hundredths, Figures& f) {
    struct Step {
        int bar, h, k;
    };
    static constexpr Step kSteps[] = {{80, 1, 0},    {100, 3, 1},   {120, 6, 3},
                                      {130, 10, 6},  {150, 13, 10}, {180, 16, 13},
                                      {200, 20, 16}, {250, 25, 20}, {300, 30, 25}};
    // Only an exact pressure counts, and the steps don't build on each other: 120 gives 6
    // horsepower, 110 gives none.
    for (const Step& s : kSteps) {
        if (s.bar == hundredths) {
            f.h += s.h;
            f.k += s.k;
        }
    }
}

// The bonuses look at whether a box is enabled, not whether it is ticked as MachiningDone does. An
// unlisted name changes nothing.
void ExhaustManifold(const std::string& name, const VorstiState& hub, Figures& f) {
    const bool ahtoOpen = hub.ahto.enabled;
    if (name.empty()) {
        f.h -= 5, f.k += 10;
    } else if (name == "Ruiskun pakosarja") {
        f.h += 1;
        if (hub.sips.enabled) f.h += 4;
    } else if (name == "Turbon pakosarja") {
        f.h += 1, f.k += 1;
        if (ahtoOpen) f.h += 3, f.k += 1;
    } else if (!ahtoOpen) {
        if (name == "Amis Peltisarja") f.h += 3;
        if (name == "Tehdas Peltisarja") f.h += 6;
        if (name == "Sports Peltisarja") f.h += 9, f.k += 1;
        if (name == "Ralli Peltisarja") f.h += 12, f.k += 2;
    }
}

}  // namespace

void ComputeFigures(GameRecord& g) {
    VorstiState& hub = g.Vorsti;
    const SäädötState& settings = g.Säädöt;
    Figures f;

    // Weight: every full 500 kg costs a unit of gearing; a featherweight
    // gets one back.
    const double weight = std::clamp(NumberOr0(hub.Paino), -1e6, 1e6);
    // The clamp above keeps the conversion to int in range. A weight of 1200 gives 5 - 2 = 3
    // units, or 30 tenths.
    f.v = 10 * (5 - static_cast<int>(Int(weight / 500.0)));
    if (weight < 600) f.v += 10;

    // Horsepower is set, while gearing and consumption add to the weight's share and the starting
    // 11 points. With no matching row, Pytty keeps its earlier text.
    if (const PartEffect* e = FindEffect(PartCategory::Moottori, g.Moottori)) {
        f.h = e->h;
        f.v += e->vTenths;
        f.k += e->k;
        hub.Pytty = std::string(e->pytty);
    }
    f.add(FindEffect(PartCategory::Kansi, g.Kansi));
    f.add(FindEffect(PartCategory::Nokka, g.Nokka));
    const PartEffect* fuel = FindEffect(PartCategory::Kaasari, g.Kaasari);
    f.add(fuel);
    if (const PartEffect* e = FindEffect(PartCategory::Loota, g.Loota)) {
        f.add(e);
        g.Vaihteet = e->gears;
    }
    f.add(FindEffect(PartCategory::Perä, g.Perä));
    f.add(FindEffect(PartCategory::Turbo, g.Turbo));
    f.add(FindEffect(PartCategory::Cooler, g.Cooler));
    f.add(FindEffect(PartCategory::Putkisto, g.Putkisto));
    ExhaustManifold(g.Pakosarja, hub, f);
    f.add(FindEffect(PartCategory::Vanteet, g.Vanteet));
    const PartEffect* tyres = FindEffect(PartCategory::Kumet, g.Kumet);
    // This assignment must come before every grip step below, or it would wipe out their changes.
    f.p = tyres != nullptr ? tyres->pHalves : 0;
    f.add(FindEffect(PartCategory::Imusarja, g.Imusarja));

    if (hub.lukko.value) f.gripFromFloor(4);
    // Tyre condition from 3 to 7 leaves grip as it is, including any half.
    if (g.Rengaskunto > 7) f.gripFromFloor(1);
    if (g.Rengaskunto < 3) f.gripFromFloor(-1);

    MachiningDone(hub, f);
    IgnitionTiming(settings.jakaja, f);
    RideHeights(NumberOr0(settings.maavara1), NumberOr0(settings.maavara2), f);
    TyrePressure(Scaled(settings.Takapaine, 10), true, f);
    TyrePressure(Scaled(settings.Etupaine, 10), false, f);
    GearRatio(settings.Välitykset, f);
    Boost(Scaled(settings.bar, 100), f);

    // With no additions, the starting 11 points give 11 * 24 / 100 = 2.64.
    hub.Kulutus = FormatNumber(f.k * 24 / 100.0, 2);
    // Gearing under 1.0 becomes 0.8, while exactly 1.0 stays. Grip has no lower limit.
    if (f.v < 10) f.v = 8;
    if (f.h < 35) f.h = 35;
    if (HasCar(g)) {
        hub.Väli = FormatNumber(f.v / 10.0, 1);
        hub.Pito = FormatNumber(f.p / 2.0, 1);
    } else {
        // This has to follow the limits above, which would otherwise lift an absent car to 35
        // horsepower.
        f.h = 0;
        f.v = 0;
        hub.Väli = hub.Kulutus = hub.Pito = hub.Paino = "0";
    }
    g.Hevosvoimat = f.h;

    if (fuel != nullptr) g.Syöttötapa = std::string(fuel->fuelKind);
    g.Hevoskopio = f.h;
    // Gearing is copied in whole units, so 47 tenths is stored as 5.
    g.Välikopio = static_cast<std::int32_t>(Round(f.v / 10.0));
}

// Bound while the program starts. The build has every program that links the
// rules keep this definition (it names the symbol to the linker), so the
// binding is there even where nothing calls the car rules by name.
extern "C" const bool vorsti_figures_bound = (BindFigures(&ComputeFigures), true);

}  // namespace vorsti
