#pragma once
// A complete stock Mosse 1.0l in use, as the dealership hands it over: the
// car the race tests drive.
#include "game/record/game_record.h"

namespace vorsti::test {

// The weight is the dealership's (a test of the car rules holds the two
// together), written out so the tests of the floors below the car rules can
// use the car too.
inline void FitStockMosse(GameRecord& g) {
    g.Vorsti.Auto = "Picture2";
    g.Vorsti.Paino = "1000";
    g.Moottori = "1.0s-4";
    g.Kansi = "vakio kansi";
    g.Nokka = "vakio nokka";
    g.Kaasari = "vakio kaasari";
    g.Loota = "vakio laatikko";
    g.Pakosarja = "vakio sarja";
    g.Putkisto = "vakio putkisto";
    g.Imusarja = "vakio imusarja";
    g.Vanteet = "13´-Peltivanteet";
    g.Kumet = "vakio kumet";
    g.Alusta = "vakio alusta";
    // Front-wheel drive: no rear axle, no rear-axle machining.
    g.Tekniikka.Combo6Enabled = false;
    g.Vorsti.lukko.enabled = false;
}

// A player on the hub's level with money, that stock car, a fresh set of
// tyres and a slow stock opponent, sound off and the shortest race tick (the
// race counts ticks, not time), ready for "Varttimailin kilpailu".
inline void ReadyForAQuarterMile(GameRecord& g) {
    g.Alku.Tehosteet = 0;
    g.Alku.Musiikit = 0;
    g.Raha = 5000;
    g.Divisioona = "5";
    g.Ajoja = 10;
    g.Rengaskunto = 10;
    g.Vuosi = 1980, g.Kuukausi = 1, g.Viikko = 1;
    FitStockMosse(g);
    g.tie.vastus = "Picture2";
    g.tie.Hp2 = "48";
    g.tie.Väli2 = "4";
    g.Säädöt.speed = "3";
}

// The 1000 m series at level 4, ten races run, against a fixed opponent: a
// Mosse of 55 hp with gearing 3,5.
inline void MeetTheFixedThousandOpponent(GameRecord& g) {
    g.Tuhatsarja = "4";
    g.Tuhatajoja = 10;
    g.pitkä.vastus = "Picture2";
    g.pitkä.hp2 = "55";
    g.pitkä.hp2Tag = "3,5";
}

}  // namespace vorsti::test
