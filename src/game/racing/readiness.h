#pragma once
// Whether the car in use may race: every race launch asks this first.
#include "game/core/context.h"

namespace vorsti {

// Shows the first problem found with the car and answers false, or answers
// true when the car is complete and its parts work together. Works out the
// performance figures on the way.
bool RaceReady(Context& cx);

}  // namespace vorsti
