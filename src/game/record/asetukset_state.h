#pragma once
// The saved-games screen `Asetukset` and the top-ten screen `topten`.
#include "game/record/controls.h"

namespace vorsti {

struct AsetuksetState : ScreenState {
    bool enabled = true;
    bool Command1 = true;  // "Tallenna tilanne" enabled
    bool Command3 = true;  // "Sulje" enabled
};

struct ToptenState : ScreenState {};

}  // namespace vorsti
