#pragma once
// The race screens `tie` and `pitkä`, the standings `Taulukko`, the world
// map `Maailma`, the class competitions `Osa`, the coupon `veikkaus` and the
// bracket `cup`.
#include <string>

#include "game/shell/controls.h"

namespace vorsti {

struct TieState : ScreenState {  // background: the road picture `katu`
    std::string Hp2;
    std::string Väli2;
    Picture vastus;
    bool Nopat = false;
    bool Mittaristo = false;
    std::string ratti1Tag;
    int raita1Width = 0;  // twips
    int raita2Width = 0;
    Picture TulosBackground;
};

struct PitkäState : ScreenState {
    std::string hp2;
    std::string hp2Tag;
    Picture vastus;
};

struct TaulukkoState : ScreenState {
    Picture vastus;
    Picture Vastus2;
};

struct MaailmaState : ScreenState {
    TaggedPicture USA{true, "0"}, Englanti{true, "0"}, Saksa{true, "0"}, Ranska{true, "0"},
        Venäjä{true, "0"}, Maailmacup{false, "0"};
};

struct OsaState : ScreenState {};
struct VeikkausState : ScreenState {};
struct CupState : ScreenState {};

}  // namespace vorsti
