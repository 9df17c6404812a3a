#pragma once
// The one record of the game in play: the global fields, then what each
// screen keeps, by screen. Every rule reads and writes it; every screen shows
// it.
#include <array>
#include <cstdint>
#include <string>

#include "game/record/alku_state.h"
#include "game/record/anim_state.h"
#include "game/record/asetukset_state.h"
#include "game/record/kauppa_state.h"
#include "game/record/keys_state.h"
#include "game/record/koeajo_state.h"
#include "game/record/loppu_state.h"
#include "game/record/pause_state.h"
#include "game/record/race_screens_state.h"
#include "game/record/saadot_state.h"
#include "game/record/spon_state.h"
#include "game/record/tekniikka_state.h"
#include "game/record/tilasto_state.h"
#include "game/record/vorsti_state.h"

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
    bool operator==(const RaceWorking&) const = default;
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
    std::string Moottori, Kansi, Nokka, Kaasari, Loota, Perä, Turbo, Cooler, Pakosarja, Putkisto,
        Imusarja, Vanteet, Kumet, Alusta;

    DisplayMode Näyttötila;
    bool Resovaihdettu = false;
    RaceWorking race;
    PauseState tauko;  // a race held with P
    // The keys of both races, from their own settings file.
    RaceKeys näppäimet;

    // The screens.
    AlkuState Alku;
    VorstiState Vorsti;
    AsetuksetState Asetukset;
    ToptenState topten;
    LoppuState Loppu;
    KauppaState Kauppa;
    EditState Edit;
    EditoiState editoi;  // the hub's editing panel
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
    TilastoState Tilasto;  // the driver's statistics panel
    KoeajoState Koeajo;    // the test drive over the parts screen or the machining panel
    // The keys panel of the car settings.
    NäppäimetState Näppäimet;
    // The intro program's window (the intro runs the same record).
    AnimState Anim;
};

}  // namespace vorsti
