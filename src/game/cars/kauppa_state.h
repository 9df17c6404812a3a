#pragma once
// The dealership `Kauppa` and the own-car editor `Edit`.
#include <set>
#include <string>

#include "game/shell/controls.h"

namespace vorsti {

struct KauppaState : ScreenState {
    Picture Auto;  // the car being bought or sold, before the hub takes it
    // Special vehicles made visible by play or by hidden phrases; once
    // revealed they stay for the rest of the run.
    std::set<std::string> revealed;
};

struct EditState : ScreenState {};

}  // namespace vorsti
