#pragma once
// The parts screen `Tekniikka` and the magazine `Lehti`.
#include <array>
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

struct ComboList {
    std::string text;  // what the closed list shows
    std::vector<std::string> items;
};

struct TekniikkaState : ScreenState {
    std::vector<std::string> osat;  // the spare-parts store
    // Combo1 to Combo14 (entry 0 unused): the offer and category lists.
    std::array<ComboList, 15> Combo{};
    bool Combo6Enabled = true;  // rear axles can be bought
    std::string Stereot;        // "Auto hi-fi laitteet" when hi-fi is fitted
    bool StereotVisible = false;
};

struct LehtiState : ScreenState {
    std::string Text1;  // the news text
};

}  // namespace vorsti
