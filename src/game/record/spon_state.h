#pragma once
// The sponsors, fuel and nitrous screen `spon`.
#include <string>

#include "game/record/controls.h"

namespace vorsti {

struct SponState : ScreenState {
    int Bensa = 0;  // empty part of the tank in gauge units; 0 = full
    std::string NOS = "0";
    bool Bensasopimus = true;  // disabled while a fuel contract is in force
    bool yksi = false;         // the champions' sponsor logo is on offer

    // The offer being considered: the logo's name, its payment per race (or
    // the fee for breaking the contract) and its picture.
    std::string logo;
    std::string maksu = "0";
    Picture Logokuva;

    bool Command18 = true;  // "Hyväksy"
    bool Command17 = true;  // "Peru Edellinen"
    bool Command2 = true;   // "Osta 5 x NOS = 1000"
    std::string Tankkaa = "Tankkaa";

    // Logo groups made visible by the divisions the screen was opened in;
    // they stay for the run and are not saved.
    bool groupA = false;
    bool groupB = false;
};

}  // namespace vorsti
