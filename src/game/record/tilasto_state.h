#pragma once
// The driver's statistics panel `Tilasto`: the figures it shows, as texts.
#include <array>
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

struct TilastoState : ScreenState {
    std::string parasReaktio;  // best reaction time
    std::string keskiReaktio;  // average reaction time
    std::string varaslähdöt;   // the player's false starts
    // Wins and losses ("3 / 1") by kind of race, in the order of `RaceKind`.
    std::array<std::string, 5> tulokset{};
    // "car: quarter mile / 1000 m" for each car with a time, by name.
    std::vector<std::string> ajat;
};

}  // namespace vorsti
