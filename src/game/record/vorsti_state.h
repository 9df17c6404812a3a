#pragma once
// The hub `Vorsti` with its panels `talli2`, `työstö` and `Kiskuri`.
#include <array>
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

// The hub's menu buttons, top to bottom, then the quit button.
enum class MenuButton {
    Command22,
    Command1,
    Command2,
    Command3,
    Command26,
    Command4,
    Command7,
    Command12,
    Command29,
    Command19,
    command,
    Command23,
    Command5,
    Cuppi,
    Lopeta,
};
inline constexpr int kMenuButtonCount = 15;

struct VorstiState {
    bool visible = false;
    bool enabled = true;
    Picture background;  // /kuvat/tausta.jpg once loaded

    // Status displays (refreshed by the 500 ms timer).
    std::string Rahatilanne;
    std::string Päivämäärä;
    int Timer1 = 500;  // status timer interval; 0 = stopped

    // Menu buttons: tag "1" while showing the highlighted picture.
    std::array<bool, kMenuButtonCount> menuTag{};
    bool Cuppi = false;        // the champions' cup button is shown
    bool VisaLit = false;      // `Visa` shows the picture of `Visa2`
    int OhjeetPointSize = 10;  // the manual link grows under the pointer
    // The betting button `Command29` is off while a coupon is handed in.
    bool Command29Enabled = true;

    // Pictures the hub loads for itself; empty until then.
    Picture Visa1, Visa2;       // `Visa` normal and highlighted
    Picture Picture1;           // the calendar behind the date
    Picture Picture2;           // the money board
    Picture KiskuriBackground;  // the loan-shark panel

    // Panels.
    bool talli2 = false;
    bool työstö = false;
    bool Kiskuri = false;
    // The loan shark's panel: the sum owed as shown, and whether a loan can
    // be taken (the three buttons are enabled together).
    std::string Laina = "0";
    bool lainaEnabled = true;
    Picture talli2Background;  // /kuvat/tallitausta.jpg
    Picture työstöBackground;  // /kuvat/konehuone.jpg

    // The garage and status panel.
    std::string Kuski = "Sinä - Racing team";
    bool Huijari = false;
    std::string TasoCaption = "Normaali";
    std::string TasoTag = "1";
    Picture Auto;   // the car in use; empty = no car
    Picture tarra;  // the sponsor sticker
    std::string Sponsori = "0";
    std::string Paino = "0";
    std::string Pytty = "0";
    std::string HPp = "0";
    std::string Väli = "0";
    std::string Pito = "0";
    std::string Kulutus = "0";
    std::string voitto = "0";
    std::string tappio = "0";
    std::vector<std::string> kirja{"Alku,Divisioona 5"};
    int laskuri = 0;  // hidden check box; each toggle asks for a recalculation
    std::vector<std::string> Lista;
    // The garage list `talli`: the files of the garage folder as last shown,
    // and `valittu`, the name of the one clicked (empty = none).
    std::vector<std::string> talli;
    std::string valittu;

    // The trophy shelf.
    TaggedPicture smpokaali, tpokaali, topfuelpokaali, cuppokaali, MMPokaali, Pikkupokaali,
        Historicpokaali, Takapokaali, Etupokaali, Tunepokaali;

    // Machining bought for the car (the `työstö` panel).
    CheckBox tasapaino, venttiilit, avarrettu, laskettu, vauhtipyörä, kartaani, sips, rajoitin,
        lukko, kori, kytkin, putsari, männät, ahto, ilokaasu, Välitys;
    // The per-cylinder jobs show their price for the engine of the last opening.
    std::string tasapainoCaption = "Moottorin tasapainoitus";
    std::string avarrettuCaption = "Avarruta imu ja pako aukot";
    std::string venttiilitCaption = "Muotoile venttiilit";
    std::string männätCaption = "Asenna Takomännät";
    // Jobs that only exist from a year on.
    bool ahtoVisible = true;
    bool sipsVisible = true;
    bool ilokaasuVisible = true;

    std::array<TaggedPicture*, 10> trophies() {
        return {&smpokaali,    &tpokaali,        &topfuelpokaali, &cuppokaali, &MMPokaali,
                &Pikkupokaali, &Historicpokaali, &Takapokaali,    &Etupokaali, &Tunepokaali};
    }
    std::array<CheckBox*, 16> machining() {
        return {&tasapaino, &venttiilit, &avarrettu, &laskettu, &vauhtipyörä, &kartaani,
                &sips,      &rajoitin,   &lukko,     &kori,     &kytkin,      &putsari,
                &männät,    &ahto,       &ilokaasu,  &Välitys};
    }
};

}  // namespace vorsti
