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

    int Check1 = 0;                      // "Digitaali mittari"
    std::string teksti = "300-600 Mhz";  // the speed class as the screen names it
    int Korkeus = 20;                    // body height over the wheels in the chassis picture
    int bsäätö = 0;                      // boost bar, 0 to its maximum
    int bsäätöMax = 1;                   // set by the fitted turbo on opening
    bool VälityksetEnabled = true;       // the gearbox adjustment is machined
    bool säätöEnabled = true;            // both clearance bars: only an adjustable suspension
    bool SeosEnabled = true;             // mixture and nozzle: only with a nitrous system
    bool SuutinEnabled = true;
    std::string Välitys = "Normaali";  // the gear ratio's name under its bar
    std::string Text1 = "2/4";         // the nitrous mixture
    // The tyre pictures beside the pressure labels.
    Picture Eturengas = "/kuvat/säädöt/paine2.png";
    Picture Takarengas = "/kuvat/säädöt/paine2.png";
    // The chassis picture `Tausta`: the garage behind, the wheels and the
    // body drawn over it, each as a mask and a picture.
    Picture Tausta = "/kuvat/pikkutalli.jpg";
    Picture Picture38 = "/kuvat/pikkuturbo.jpg";
    Picture wheelMask = "/kuvat/säädöt/alusta3.png";
    Picture wheelPicture = "/kuvat/säädöt/alusta4.png";
    Picture bodyMask = "/kuvat/säädöt/kori1.png";
    Picture bodyPicture = "/kuvat/säädöt/kori2.png";
    int Etupainesäätö = 3;  // front tyre pressure scroll bar, 0 to 7
    int Takapainesäätö = 3;  // rear tyre pressure scroll bar, 0 to 7
};

}  // namespace vorsti
