/*
 * Joins class and world competitions under one call each: the class function runs first, and the
 * world one only if it returns false.
 */
#include "game/racing/competition_prizes.h"

#include "game/racing/maailma.h"
#include "game/racing/osa.h"

namespace vorsti {

bool DrawCompetitionOpponent(Context& cx, std::string_view caption, int heat) {
    return DrawClassOpponent(cx, caption, heat) || DrawWorldOpponent(cx, caption);
}

bool CompetitionWon(Context& cx, std::string_view caption) {
    return ClassWon(cx, caption) || WorldEventWon(cx, caption);
}

}  // namespace vorsti
