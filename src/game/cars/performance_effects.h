#pragma once
// What each fitted part does to the performance figures: horsepower H, the
// gearing V in tenths, the consumption points K, the grip P in halves, and
// the by-products a known engine, gearbox or fuel system decides.
#include <span>
#include <string_view>

#include "game/tuning/part_catalogue.h"

namespace vorsti {

struct PartEffect {
    PartCategory slot;
    std::string_view name;      // "" is the empty slot
    int h;                      // added; an engine sets H to this instead
    int vTenths;                // added to V
    int k;                      // added to K
    int gears;                  // a gearbox's gear count (`Vaihteet`); 0 otherwise
    std::string_view pytty;     // an engine's cylinder count as text
    std::string_view fuelKind;  // a fuel system's `Syöttötapa`
    int pHalves;                // tyres set P to this
};

// Every row, slot by slot. The exhaust manifold is not here: what it does
// depends on the machining still open to the car.
std::span<const PartEffect> PartEffects();

// The row for a slot's exact text, or null when that text does nothing.
const PartEffect* FindEffect(PartCategory slot, std::string_view name);

}  // namespace vorsti
