#pragma once
// The sponsors, fuel and nitrous screen `spon`.
#include <string>

#include "game/record/controls.h"

namespace vorsti {

struct SponState : ScreenState {
    int Bensa = 0;  // empty part of the tank in gauge units; 0 = full
    std::string NOS = "0";
    bool Bensasopimus = true;
    bool yksi = false;  // the champions' sponsor logo is on offer
};

}  // namespace vorsti
