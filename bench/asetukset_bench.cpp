// Saved games without a window: saving and opening a full game (every list
// filled, every line in use) and reading a folder of 500 saved games into
// the list.
#include <benchmark/benchmark.h>

#include <string>

#include "game/saves/autosave.h"
#include "game/saves/saved_game.h"
#include "game/shell/asetukset.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

// The order of the members matters: folder is built from dir's path and cx from the four objects
// above it, and members are initialised in the order they are declared.
struct Saves {
    test::TempFolder dir;
    Folder folder{dir.path()};
    test::RecordingHost host;
    test::ScriptedRandom random;
    GameRecord g;
    Context cx{g, random, host, folder};

    Saves() {
        random.fallback = 0.5;
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Reso = 0;
        test::FitStockMosse(g);
        g.Divisioona = "5";
        g.Vorsti.Kuski = "Pelaaja - Racing team";
        // Both lists get the same nine names, "Kuski 0" to "Kuski 8".
        for (int k = 0; k < 9; ++k) g.Vastustajat[k] = g.Tuhatvastustajat[k] = "Kuski " + std::to_string(k);
        // Long lists, as late in a career.
        for (int k = 0; k < 60; ++k) g.Tekniikka.osat.push_back("Osa numero " + std::to_string(k));
        // Six lists of 40 offers make 240 lines; numbers 3 and 6 are left out.
        for (int c : {1, 2, 4, 5, 7, 8})
            for (int k = 0; k < 40; ++k)
                g.Tekniikka.Combo[c].items.push_back("Tarjous " + std::to_string(k));
    }
};

void BM_SaveFullGame(benchmark::State& state) {
    Saves s;
    for (auto _ : state) benchmark::DoNotOptimize(AutoSave(s.cx));
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

void BM_OpenFullGame(benchmark::State& state) {
    Saves s;
    AutoSave(s.cx);
    // The list has to be read after the save, so that row 0 exists when the loop chooses it.
    RefreshFileList(s.cx);
    for (auto _ : state) {
        ChooseSavedGame(s.cx, 0);
        OpenClicked(s.cx);
        // The host outlives the iteration, so its recorded messages would otherwise pile up over
        // the run.
        s.host.messages.clear();
    }
}
BENCHMARK(BM_OpenFullGame)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeFullGame(benchmark::State& state) {
    Saves s;
    for (auto _ : state) {
        // Taking the record's saved form is timed too, but no file is touched.
        const std::string bytes = EncodeSavedGame(SavedGameOf(s.g));
        benchmark::DoNotOptimize(DecodeSavedGame(bytes));
    }
}
BENCHMARK(BM_EncodeAndDecodeFullGame)->Unit(benchmark::kMicrosecond);

void BM_ListOf500Saves(benchmark::State& state) {
    Saves s;
    // One byte is enough here, since the files are listed and never opened as games.
    for (int k = 0; k < 500; ++k)
        s.folder.WriteBytes("/Data/Tilanteet/Peli " + std::to_string(k) + ".sav", "x");
    for (auto _ : state) {
        // Puts the index back so that every refresh starts from the same state.
        s.g.Asetukset.File1Index = -1;
        RefreshFileList(s.cx);
        benchmark::DoNotOptimize(s.g.Asetukset.File1.size());
    }
}
BENCHMARK(BM_ListOf500Saves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorsti
