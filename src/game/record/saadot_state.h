#pragma once
// The car settings screen `Säädöt`.
#include <string>

#include "game/record/controls.h"

namespace vorsti {

struct SäädötState : ScreenState {
    std::string maavara1 = "20";
    std::string maavara2 = "20";
    std::string bar = "0";
    int säätö1 = 10;  // ground-clearance scroll bars
    int säätö2 = 10;
    int jakaja = 0;                 // ignition timing, -6 to 6
    std::string Takapaine = "2,3";  // tyre pressures as their labels show them
    std::string Etupaine = "2,3";
    int Välitykset = 2;        // gear-ratio choice, 0 (longest) to 4
    int Nopeus = 2;            // the computer's speed class, 0 to 7
    bool Ilovarmuus = true;    // enabled while the nitrous system is not inspected
    int Seos = 1;              // nitrous mixture, 0 to 3
    int Suutin = 2;            // nitrous nozzle, 0 to 5
    int Check2 = 1;            // "Analogi mittari"
    int Check3 = 0;            // "Vakio kierrokset"
    std::string speed = "45";  // race tick in ms for the speed class
    int Etupainesäätö = 3;  // front tyre pressure scroll bar, 0 to 7
    int Takapainesäätö = 3;  // rear tyre pressure scroll bar, 0 to 7
};

}  // namespace vorsti
