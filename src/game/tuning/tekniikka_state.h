#pragma once
// The parts screen `Tekniikka`, the settings screen `Säädöt` and the magazine
// `Lehti`.
#include <array>
#include <string>
#include <vector>

#include "game/shell/controls.h"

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

struct SäädötState : ScreenState {
    std::string maavara1 = "20";
    std::string maavara2 = "20";
    std::string bar = "0";
    int Nopeus = 2;  // the computer's speed class, 0 to 7
    bool Ilovarmuus = true;  // enabled while the nitrous system is not inspected
};

struct LehtiState : ScreenState {};

}  // namespace vorsti
