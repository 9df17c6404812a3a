// The season's bookkeeping without a window: ten races closed one after the
// other (a whole season, its end with the names file read, and the next
// opponent after each), and the standings built once.
#include <benchmark/benchmark.h>

#include "game/racing/season.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace {

using vorsti::GameRecord;

// Declaration order matters: `folder` is built from `dir.path()`, so `dir` has to come first. Each
// benchmark function makes its own instance before its timed loop, which keeps writing the files
// out of the figures.
struct SeasonBench {
    vorsti::test::TempFolder dir;
    vorsti::Folder folder{dir.path()};
    vorsti::test::RecordingHost host;
    vorsti::ClockRandom random;

    SeasonBench() {
        for (const char* file : {"data/divari5.div", "data/divari4.div"}) {
            std::string text;
            for (int k = 1; k <= 9; ++k) text += "Kuski " + std::to_string(k) + " - Talli\r\n";
            dir.write(file, text);
        }
    }

    // Ten races left matches the ten passes in BM_SeasonOfTenRaces. The opponents carry the
    // drivers' names from the files without the " - Talli" part.
    static GameRecord Start() {
        GameRecord g;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Raha = 4000;
        g.Vuosi = 1980;
        g.Kuukausi = 1;
        g.Viikko = 1;
        g.Alku.Tehosteet = 0;
        for (int k = 0; k < 9; ++k) g.Vastustajat[k] = "Kuski " + std::to_string(k + 1);
        return g;
    }
};

// Every iteration starts from a fresh copy of `start`, since closing the races uses the season up;
// that copy is part of the measured time.
void BM_SeasonOfTenRaces(benchmark::State& state) {
    SeasonBench b;
    const GameRecord start = SeasonBench::Start();
    for (auto _ : state) {
        GameRecord g = start;
        vorsti::Context cx{g, b.random, b.host, b.folder};
        for (int race = 0; race < 10; ++race) {
            // What the race leaves: a win, one race fewer.
            g.Sarjapisteet[0] = static_cast<std::int16_t>(g.Sarjapisteet[0] + 1);
            // Counted down before the call, so the first CloseRace sees 9 races left and the tenth
            // sees 0, the season's end.
            g.Ajoja = static_cast<std::int16_t>(g.Ajoja - 1);
            vorsti::CloseRace(cx);
        }
        benchmark::DoNotOptimize(g.Divisioona);
        // The host outlives the iteration, so recorded messages would otherwise pile up from
        // season to season.
        b.host.messages.clear();
    }
}
BENCHMARK(BM_SeasonOfTenRaces);

// CloseRace sees 5 races left here, so the season's end stays out of this figure.
void BM_CloseOneMidSeasonRace(benchmark::State& state) {
    SeasonBench b;
    const GameRecord start = SeasonBench::Start();
    for (auto _ : state) {
        GameRecord g = start;
        g.Ajoja = 5;
        vorsti::Context cx{g, b.random, b.host, b.folder};
        vorsti::CloseRace(cx);
        benchmark::DoNotOptimize(g.tie.Hp2);
        b.host.messages.clear();
    }
}
BENCHMARK(BM_CloseOneMidSeasonRace);

// One record serves all iterations, so each opening after the first works on what the previous one
// left.
void BM_OpenStandings(benchmark::State& state) {
    SeasonBench b;
    GameRecord g = SeasonBench::Start();
    g.Vorsti.Kuski = "Ässä - Racing team";
    for (int k = 0; k < 9; ++k) g.Tuhatvastustajat[k] = "Öljy " + std::to_string(k);
    vorsti::Context cx{g, b.random, b.host, b.folder};
    for (auto _ : state) {
        vorsti::OpenTaulukko(cx);
        benchmark::DoNotOptimize(g.Taulukko.Paikka);
    }
}
BENCHMARK(BM_OpenStandings);

}  // namespace
