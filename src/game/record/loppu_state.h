#pragma once
// The completion screen `Loppu`, up once every trophy is won.
#include <string>

#include "game/record/controls.h"

namespace vorsti {

struct LoppuState : ScreenState {  // background: that of the class competitions `Osa`
    std::string Lopputext;         // what the completed difficulty tells the player
};

}  // namespace vorsti
