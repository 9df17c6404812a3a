#pragma once
// The start screen `Alku`: start-up, the options, and the staged loading of a
// new game that ends on the hub.
#include <array>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

// The start screen's background, the first and largest picture shown.
inline constexpr const char* kStartBackground = "/kuvat/sinitausta.jpg";

inline constexpr std::string_view kStartUpTitle = "Ongelma pelin avauksessa";
extern const std::string kStartUpProblem;
inline constexpr std::string_view kInfoText =
    "Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja ja takavetoisia, osia ei ollut "
    "paljoa, mutta kehitys on vasta aluillaan. 1960-luku Uusia automalleja alkaa ilmestyä "
    "markkinoille ja tehtaat kehittelevät koko ajan uusia osia. 1970-luku Uusia autoja alkaa "
    "ilmestymään koko ajan, Japanilaiset autot alkavat astua kuvaan ja uusia keksintöjä esim "
    "turbot ja coolerit keksitään. 1980-luku Autojen tuotantovauhti ja kehitys alkaa olemaan jo "
    "lähellä nykypäivää ja etuvetoiset autot alkavat olla yleisempiä kuin takavetoiset. "
    "1990-luku Viimeinen vuosikymmen jossa autoja ja osia kehitetään. Osat ja autot ottavat "
    "tällä vuosikymmenellä viimeiset harppaukset.        Vaikeustaso: Vaikeustaso vaikuttaa "
    "vastuksen reaktioon, tasoon ja muihin ominaisuuksiin.";
inline constexpr std::string_view kIntroMissing = "Introa ei löydetty.";
inline constexpr std::string_view kSettingsNotSaved =
    "Ääni- ja näyttöasetuksia ei voitu tallentaa tiedostoon data/musiikki.dat. Tarkasta, että "
    "pelin Data kansioon voi kirjoittaa.";

// The nine names a new 1000 m series starts against; a career started again
// after completion meets them in its first division too.
inline constexpr std::array<std::string_view, 9> kFirstThousandOpponents = {
    "V.Huono - Renault Sport", "T.Surkea - Mosse team",    "P.Asko - VW racing",
    "M.Hidas - Saab Power",    "S.Läjä - Datsun Racing",   "R.Mopo - Kadett Racing",
    "M.Saha - Lada Tuning",    "P.Hukassa - Mazda Sports", "E.I.Kule- Fiat Tuning"};

// The loading sequence ends on this tick.
inline constexpr int kLoadingTicks = 38;
// How much the progress bar grows on every tick, in twips.
inline constexpr int kPalkkiStep = 82;

// The starting decades of `Vuosilista`, in order.
struct Decade {
    std::string_view item;
    int year;
};
inline constexpr Decade kDecades[] = {{"1960 - luku", 1960}, {"1970 - luku", 1970},
                                      {"1975 - luku", 1975}, {"1980 - luku", 1980},
                                      {"1985 - luku", 1985}, {"1990 - luku", 1990}};

// What `Vaikeus` shows for a difficulty 0 to 2: its name and background.
struct DifficultyLook {
    std::string_view caption;
    int red, green, blue;
};
DifficultyLook DifficultyDisplay(int taso);

// The "Error" box of a failure inside a loading stage.
std::string LoadingErrorText(int number, std::string_view description);

// Every screen background that is still empty gets its picture.
void LoadBackgrounds(GameRecord& g);

// Program start: pictures, the settings file, the decades and the speed
// class. Each failing step is reported and start-up goes on.
void AlkuStartUp(Context& cx);

// `Command1` "Aloita peli": opens the loading box and starts `Timer1`.
void NewGame(Context& cx);
// `Timer1` tick: one stage of the loading sequence (plus its continuation).
void LoadingTick(Context& cx);

// The three check boxes; each writes all three settings lines.
void SetMusiikit(Context& cx, int value);
void SetTehosteet(Context& cx, int value);
void SetReso(Context& cx, int value);

// The name typed into `Nimi`, at most 22 characters.
inline constexpr int kNameLength = 22;
void SetName(Context& cx, const std::string& name);
// `Vuosilista` click on item `index`.
void ChooseDecade(Context& cx, int index);
// `Taso` scrolled to `value`.
void SetDifficulty(Context& cx, int value);
// `Command3` "Info".
void ShowInfo(Context& cx);
// `Command4` "Intro": starts the intro program and ends this one.
void StartIntro(Context& cx);

}  // namespace vorsti
