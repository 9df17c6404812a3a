#pragma once
// What a race close hands the driver's statistics: the result as the race
// screens show it at the close.
#include <string>

#include "game/core/context.h"
#include "game/saves/statistics_file.h"

namespace vorsti {

// The result on the screens at a close: a quarter mile (a division race or
// a heat of a competition on the bracket, judged as the bracket judges it)
// and the 1000 m. Wins and losses are counted as the hub's "Voitot" and
// "Tappiot" count them: a race decided at the line, or won by the opponent's
// false start; a race given up, abandoned with "Keskeytä" (a breakdown, an
// empty tank) or lost by the player's false start is neither.
RaceResult QuarterMileResult(const GameRecord& g);
RaceResult ThousandResult(const GameRecord& g);
// The car in use by name, as the statistics list it.
std::string CarName(const GameRecord& g);

// Called by the race closes while the result is still up: reads, folds and
// stores the statistics. Silent: it never changes the game or shows anything.
void StatisticsAtQuarterMileClose(Context& cx);
void StatisticsAtThousandClose(Context& cx);

}  // namespace vorsti
