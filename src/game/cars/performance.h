#pragma once
// The performance figures of the car in use, worked out from its parts,
// machining and settings.
#include "game/shell/game_record.h"

namespace vorsti {

// Works out `Hevosvoimat` and the hub's figure boxes again, with the
// by-products `Pytty`, `Vaihteet`, `Syöttötapa`, `Hevoskopio`, `Välikopio`.
void Recalculate(GameRecord& g);

}  // namespace vorsti
