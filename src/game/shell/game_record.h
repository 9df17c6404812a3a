#pragma once
// The one record of the game in play: the global fields, then what each
// screen keeps, by screen. Every rule reads and writes it; every screen shows
// it.
#include <array>
#include <cstdint>
#include <string>

#include "game/cars/kauppa_state.h"
#include "game/money/spon_state.h"
#include "game/racing/race_screens_state.h"
#include "game/shell/alku_state.h"
#include "game/shell/asetukset_state.h"
#include "game/shell/vorsti_state.h"
#include "game/tuning/tekniikka_state.h"

namespace vorsti {

// The display mode in force before the game switched it.
struct DisplayMode {
    int width = 0;
    int height = 0;
};

// Working values of a race screen while it runs; never saved.
struct RaceWorking {
    std::int32_t Kierrosaskel = 0;
    std::int32_t Vaihtoraja = 0;
    std::int32_t Lähtölaskuri = 0;
    std::int32_t Omavauhti = 0;
    std::int32_t Vastusvauhti = 0;
    std::int32_t Vaihde = 0;
    std::int32_t Ohjaus = 0;
    std::int32_t Ohjausaskel = 0;
};

struct GameRecord {
    // Career.
    std::int32_t Raha = 0;
    std::int32_t Velka = 0;
    std::int32_t Pisteet = 0;
    std::int32_t Hevosvoimat = 0;
    std::int32_t Hevoskopio = 0;
    std::int32_t Välikopio = 0;
    bool Automaattitallennus = false;
    std::int32_t Rengaskunto = 0;
    std::int32_t Peltisarjatieto = 0;
    std::string Syöttötapa;
    std::int32_t Vaihteet = 0;
    std::string Divisioona;
    std::string Tuhatsarja;
    std::int16_t Ajoja = 0;
    std::int16_t Tuhatajoja = 0;
    std::array<std::int16_t, 10> Sarjapisteet{};
    std::array<std::int16_t, 10> Tuhatpisteet{};
    std::array<std::string, 9> Vastustajat;
    std::array<std::string, 9> Tuhatvastustajat;
    std::int32_t Vuosi = 0;
    std::int32_t Kuukausi = 0;
    std::int32_t Viikko = 0;
    std::int32_t Jatkokerrat = 0;
    std::string Tallinimi;
    std::int16_t Vetotila = 0;

    // The car in use: the fitted part in each slot, empty when none.
    std::string Moottori, Kansi, Nokka, Kaasari, Loota, Perä, Turbo, Cooler, Pakosarja,
        Putkisto, Imusarja, Vanteet, Kumet, Alusta;

    DisplayMode Näyttötila;
    bool Resovaihdettu = false;
    RaceWorking race;

    // The screens.
    AlkuState Alku;
    VorstiState Vorsti;
    AsetuksetState Asetukset;
    ToptenState topten;
    KauppaState Kauppa;
    EditState Edit;
    TekniikkaState Tekniikka;
    SäädötState Säädöt;
    LehtiState Lehti;
    TieState tie;
    PitkäState pitkä;
    TaulukkoState Taulukko;
    MaailmaState Maailma;
    OsaState Osa;
    VeikkausState veikkaus;
    CupState cup;
    SponState spon;
};

// Shared operations every part of the game uses the same way.

// Moves the calendar on by n weeks; excess weeks past the month are dropped.
void AdvanceCalendar(GameRecord& g, int weeks);
// The date as the hub shows it: "1980    1    1".
std::string DateText(const GameRecord& g);
bool HasCar(const GameRecord& g);
// Asks for the performance figures to be worked out again.
void RequestRecalculation(GameRecord& g);
void MarkCheating(GameRecord& g);
// The difficulty number the races trust (the hub's `Taso` tag).
int Difficulty(const GameRecord& g);

// The screens and panels a main screen hides before it is shown.
enum class Cover {
    Kauppa, talli2, työstö, Tekniikka, Säädöt, spon, Taulukko, veikkaus, Asetukset, Osa, Lehti
};
void Hide(GameRecord& g, Cover c);
template <typename... C>
void HideScreens(GameRecord& g, C... covers) {
    (Hide(g, covers), ...);
}

}  // namespace vorsti
