#pragma once
// The performance figures of the car in use, worked out from its parts,
// machining and settings. The game asks for them through
// `core/recalculation.h`; this computation is what answers.
#include "game/record/game_record.h"

namespace vorsti {

// Works out `Hevosvoimat` and the hub's figure boxes again, with the
// by-products `Pytty`, `Vaihteet`, `Syöttötapa`, `Hevoskopio`, `Välikopio`.
void ComputeFigures(GameRecord& g);

}  // namespace vorsti
