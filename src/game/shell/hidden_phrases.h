#pragma once
// The team name `Kuski` doubles as the entry field of the hidden-mode
// phrases: a phrase typed or pasted as the whole name unlocks its reward and
// marks the player as a cheater for the rest of the game.
#include <string>

#include "game/core/context.h"
#include "game/record/tekniikka_state.h"

namespace vorsti {

// Every change of the team name, by typing, pasting or by code: the record
// takes the text, then the whole text is compared with the phrases, exactly
// and case-sensitively. On the hardest level the common start of every
// phrase is refused and the box emptied, so phrases cannot be typed there
// letter by letter.
void KuskiChanged(Context& cx, const std::string& text);

// Puts every part the shop knows into the parts screen's lists, each list
// under its category name.
void FillAllPartLists(TekniikkaState& t);

}  // namespace vorsti
