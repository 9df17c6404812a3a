#pragma once
// The saved-games screen `Asetukset` and the top-ten screen `topten`.
#include <array>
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

struct ToptenState : ScreenState {
    // Names and scores of ranks 1 to 10 (`n1` to `n10`, `p1` to `p10`). An
    // empty score counts as 0. A new installation shows these until the
    // table is first stored.
    std::array<std::string, 10> n = {"Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä",
                                     "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä"};
    std::array<std::string, 10> p = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};
    // The current game's line.
    std::string Nimesi;
    std::string Pisteesi = "0";
    // The result being inserted: its score (`p0` text), its rank (`p0` tag,
    // "0" until placed) and its name (`Text1`).
    std::string p0 = "1";
    std::string p0Tag = "0";
    std::string Text1 = "Ei nimeä";
};

}  // namespace vorsti
