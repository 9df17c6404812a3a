#pragma once
// The performance figures of the car in use, worked out from its parts,
// machining and settings.
#include "game/record/game_record.h"

namespace vorsti {

// Works out `Hevosvoimat` and the hub's figure boxes again, with the
// by-products `Pytty`, `Vaihteet`, `Syöttötapa`, `Hevoskopio`, `Välikopio`.
void Recalculate(GameRecord& g);

// Asks for the figures to be worked out again: the toggle is what asks, the
// figures follow at once.
void RequestRecalculation(GameRecord& g);

}  // namespace vorsti
