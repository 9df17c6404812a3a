#pragma once
// Whether the car in use may race: every race launch asks this first.
#include "game/core/context.h"

namespace vorsti {

// Shows the first problem found with the car and answers false, or answers
// true when the car is complete and its parts work together. Works out the
// performance figures on the way.
// The world map lets a car without an intake manifold through.
enum class Intake { required, optional };
bool RaceReady(Context& cx, Intake intake = Intake::required);

// The first part of the check: engine, head, rear axle of a rear-driven car,
// gearbox, rims, camshaft, carburettor, a turbo's exhaust manifold, tyres.
bool PartsPresent(Context& cx);
// A head other than the stock one must suit the engine's cylinder count.
bool HeadSuitsEngine(Context& cx);

}  // namespace vorsti
