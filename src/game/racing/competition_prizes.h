#pragma once
// What the bracket asks of the class competitions and the world cup, by the
// bracket's caption: the opponent of a heat and the prize of a won final.
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

// Draws the opponent of `heat` when the caption is a class or world-cup
// competition with a table of its own; false leaves it to the champions'
// cup table.
bool DrawCompetitionOpponent(Context& cx, std::string_view caption, int heat);

// Pays the prize of a won class or world-cup competition; false when the
// caption is the champions' cup's.
bool CompetitionWon(Context& cx, std::string_view caption);

}  // namespace vorsti
