#pragma once
// The dealership `Kauppa` and the own-car editor `Edit`.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

// What the car in use is beyond its picture. The picture alone stops telling
// once the player gives a car a picture of their own or puts another edited
// car on sale, so the model and an edited car's value are kept here, for the
// car while it shows `picture`.
struct CarModel {
    Picture picture;
    std::string key;     // the vehicle key ("Picture25", "Oma"); empty = not known
    std::string OmaTag;  // an edited car's value, `Oma`'s Tag when bought; empty = not known
};

struct KauppaState : ScreenState {
    Picture Auto;  // the car being bought or sold, before the hub takes it
    // Special vehicles made visible by play or by hidden phrases; once
    // revealed they stay for the rest of the run.
    std::set<std::string> revealed;
    // Year-bound vehicles put away at the last opening because their year
    // had not come; all are on the floor until the first opening.
    std::set<std::string> yearHidden;

    std::string text1 = "Ei autoa";  // what the pointer is on
    std::string maksaa = "0";        // its price
    std::string txt_raha;            // the player's money
    int Timer1 = 0;                  // money display interval; 0 = stopped
    // A car was bought or sold during this visit: closing hands the staged
    // car over even when it is the same model the hub already shows.
    bool traded = false;

    // The edited car: its picture (empty until the editor gives one) and
    // its base value in the Tag.
    Picture Oma;
    std::string OmaTag = "0";
    // The car in use, bought here or brought out of the garage.
    CarModel model;

    // The staged car, handed to the hub on closing.
    std::string Paino = "0";
    CheckBox tasapaino, venttiilit, avarrettu, laskettu, vauhtipyörä, kartaani, sips, rajoitin,
        lukko, kori, ahto, kytkin, putsari, männät, ilokaasu;
    // Combo1, Combo2, Combo4, Combo5, Combo7, Combo8 (by number; the others
    // unused): the staged offer lists. `Combo6` only lends its Enabled flag.
    std::array<std::vector<std::string>, 9> Combo{};
    bool Combo6Enabled = true;
};

struct EditState : ScreenState {
    // The ratings, one to five asterisks: `Moottori`, `Kansi`, `Kaasutin`,
    // `Loota`, `Turbo`, `Cooler` (the editor's own boxes, not the part slots).
    std::array<std::string, 6> rating{"*", "*", "*", "*", "*", "*"};
    // What the editor fills in for the car it hands to the dealership.
    std::string Hinta = "0";
    std::string Paino = "1000";
    std::string Veto = "Etu";  // "Etu" or "Taka"
    // The body list `File1` (the .bmp files of the program folder), the
    // chosen body's file name `Valittu3` and its picture `omaauto`.
    std::vector<std::string> File1;
    std::string Valittu3;
    Picture omaauto;
};

// The hub's editing panel `editoi` on the garage panel: the file name box
// `valittu2`, the .bmp list `File1` and the preview `autokuva`.
struct EditoiState {
    bool visible = false;
    std::string valittu2 = "Kirjoita tähän nimi";
    std::vector<std::string> File1;
    Picture autokuva;
    // The file last chosen from `File1` when it could not be shown, so that
    // loading can say which file failed rather than that none was chosen.
    std::string unreadable;
};

}  // namespace vorsti
