#pragma once
// The saved-games screen `Asetukset` and the top-ten screen `topten`.
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

struct AsetuksetState : ScreenState {
    bool enabled = true;
    bool Command1 = true;  // "Tallenna tilanne" enabled
    bool Command3 = true;  // "Sulje" enabled

    std::string savenimi;  // the name to save under; the chosen file's name
    // The saved games in the folder, as the list shows them, and the one
    // picked; -1 = none.
    std::vector<std::string> File1;
    int File1Index = -1;
    // The preview of the picked game.
    std::string nimesi;
    Picture car;
    std::string rahasi = "0";
    std::string hpsi = "0";
    std::string divari;
};

struct ToptenState : ScreenState {};

}  // namespace vorsti
