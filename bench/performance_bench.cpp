// One full recalculation of the performance figures for a well-equipped car.
#include <benchmark/benchmark.h>

#include "game/core/recalculation.h"

namespace {

// Sets only the fields named here; the rest of the record keeps its defaults.
vorsti::GameRecord TunedCar() {
    vorsti::GameRecord g;
    g.Vorsti.Auto = "Picture74";
    g.Vorsti.Paino = "850";
    g.Moottori = "10.5v-12";
    g.Kansi = "48-v twincam";
    g.Nokka = "400 super nokka";
    g.Kaasari = "Kisa viritys ruisku";
    g.Loota = "6-v Rally";
    g.Perä = "superlyhyt";
    g.Turbo = "Kisa TwinTurbo";
    g.Cooler = "Tupla kisa Cooler";
    g.Pakosarja = "Turbon pakosarja";
    g.Putkisto = "4´x2 Remus";
    g.Imusarja = "ruiskuturbon imusarja";
    g.Vanteet = "16´-Hiilikuitu";
    g.Kumet = "305 Pehmeäseos";
    g.Alusta = "Konin säädettävä";
    // The boxes come as pointers, so the 1 is written to the boxes themselves, not to copies.
    for (auto* box : g.Vorsti.machining()) box->value = 1;
    g.Rengaskunto = 9;
    // Settings held as text write their decimals with a comma.
    g.Säädöt.bar = "1,8";
    g.Säädöt.jakaja = 2;
    g.Säädöt.maavara1 = "12";
    g.Säädöt.maavara2 = "18";
    g.Säädöt.Takapaine = "1,6";
    g.Säädöt.Etupaine = "3,3";
    g.Säädöt.Välitykset = 3;
    return g;
}

void BM_Recalculate(benchmark::State& state) {
    // Built once, outside the loop, so filling the record is not timed; every pass recalculates
    // this same record.
    vorsti::GameRecord g = TunedCar();
    for (auto _ : state) {
        vorsti::Recalculate(g);
        // Keeps the compiler from dropping the result as unused.
        benchmark::DoNotOptimize(g.Hevosvoimat);
    }
}
BENCHMARK(BM_Recalculate);

}  // namespace
