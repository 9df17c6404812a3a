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
    bool Combo7Enabled = true;  // turbos exist in the car's year
    bool Combo8Enabled = true;  // coolers exist in the car's year
    std::string Stereot;        // "Auto hi-fi laitteet" when hi-fi is fitted
    bool StereotVisible = false;

    // The chosen part: its name, and whether it came from an offer list
    // ("0") or from `osat` ("1"); its buying or selling price.
    std::string text2;
    std::string text2Tag = "0";
    std::string hinta = "0";
    int osatIndex = -1;  // the item chosen in `osat`; -1 = none
    // "Autom. asennus ja irrotus": ticked or not, and in its tag the
    // category of the offer list clicked last ("0" after an installation).
    int automaatti = 0;
    std::string automaattiTag = "0";
    Picture Kuva;           // the part picture; empty = none
    std::string kumetpTip;  // the tyre label's tooltip, made when pointed at
    bool Kysymys = false;   // the asking-price panel is up
    std::string Hinnalla = "50";
    int Timer1 = 0;  // fitted-part labels refresh interval in ms; 0 = stopped
};

struct LehtiState : ScreenState {
    std::string Text1;  // the news text; a rumour replaces it
    Picture kuva;       // one of the four pictures of the issue; empty = none yet
    // The classified ads: the panel, its list of ad texts, the item chosen
    // with its price, the postage of the issue and the total of the choice.
    bool Myyntipalsta = false;
    std::vector<std::string> Myynti;
    std::string Osa = "??";
    std::string Hinta = "0";
    std::string Postimaksu = "50";
    std::string Yhteensä = "50";
    bool Ostopalsta = false;  // the panel of the player's own listed parts
    // The player's parts listed for sale (at most 6) and their total asking
    // price; they sell all at once on some night after a race.
    std::vector<std::string> Osat;
    std::string Yhteishinta = "0";
};

}  // namespace vorsti
