#pragma once
// A race held still with P: the race's two timers as they stood when it
// stopped, so that it goes on exactly from there. Never saved.
#include "game/record/race_screens_state.h"

namespace vorsti {

struct RacePause {
    bool on = false;
    RaceTimer Timer1;
    RaceTimer Timer2;
};

struct PauseState {
    RacePause tie;    // the quarter mile
    RacePause pitkä;  // the 1000 m race
};

}  // namespace vorsti
