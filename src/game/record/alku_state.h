#pragma once
// The start screen `Alku`.
#include <string>
#include <vector>

#include "game/record/controls.h"

namespace vorsti {

struct AlkuState {
    bool visible = true;
    bool enabled = true;
    Picture background;  // /kuvat/sinitausta.jpg once loaded

    std::string Nimi = "Pelaaja";
    int Taso = 1;  // difficulty scroll bar, 0 to 2
    std::string Vaikeus = "Normaali";
    std::vector<std::string> Vuosilista;
    int VuosilistaIndex = -1;
    std::string Vuosiluku = "1980";
    int Musiikit = 1;
    int Tehosteet = 1;
    int Reso = 1;

    // The loading box.
    bool Lataa = false;    // visible
    Picture LataaPicture;  // the box's own picture
    Picture Picture1;      // the frame of the bar
    Picture PalkkiPicture;
    int PalkkiWidth = 0;      // twips
    std::string text;         // loading status
    std::string Lasku = "0";  // stage counter

    int Timer1 = 0;       // interval in ms; 0 = off
    bool Timer2 = false;  // 150 ms pause before the next track

    int track = 0;  // number of the track loaded last, 1 to 12
    // The music-player control could not be initialised for this game: it
    // was reported once, and the game runs silent until the next new game.
    bool soundFailed = false;
};

}  // namespace vorsti
