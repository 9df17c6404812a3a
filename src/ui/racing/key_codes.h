#pragma once
// Qt's keys in the game's own key codes, for the race keys.
#include "game/record/keys_state.h"

namespace vorsti {

// The game's code of a Qt key (Qt::Key), None for a key the races do not use.
KeyCode KeyCodeOf(int qtKey);

}  // namespace vorsti
