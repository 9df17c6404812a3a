#pragma once
// The 800 x 600 display mode and the computer's speed class.
#include "game/core/context.h"

namespace vorsti {

// New game and opened game, when `Reso` is ticked and the display has not
// been switched yet in this run.
void SwitchDisplayIfAsked(Context& cx);
// Quit, unload and the end of the game: undo the switch if one was made.
void RestoreDisplay(Context& cx);
// Start-up: `Säädöt`'s `Nopeus` from "/data/mhz.dat". False when the file is
// missing, empty or unreadable; `Nopeus` then keeps its value. The class
// read also sets the race tick `speed` and its name `teksti`.
bool ReadSpeedClass(Context& cx);
// Quit: `Nopeus` as the only line of "/data/mhz.dat".
bool WriteSpeedClass(Context& cx);

}  // namespace vorsti
