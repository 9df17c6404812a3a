// The driver's statistics: the hook every race close runs (read the file,
// fold the race in, write it back through the atomic writer) with a file
// of many cars, and opening the panel on it.
#include <benchmark/benchmark.h>

#include <string>

#include "game/racing/race_statistics.h"
#include "game/saves/statistics_file.h"
#include "game/shell/tilasto.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace {

struct TilastoBench {
    explicit TilastoBench(int cars) {
        vorsti::DriverStatistics s;
        for (int i = 0; i < cars; ++i) {
            vorsti::RaceResult r;
            r.outcome = vorsti::RaceResult::Outcome::Won;
            r.reaction = 600 + i;
            r.time = 13000 + i;
            r.car = "Auto " + std::to_string(i);
            vorsti::Fold(s, r);
        }
        vorsti::StoreStatistics(folder, s);
        g.tie.Tulos = true;
        g.tie.sinäBox.Top = 8600;
        g.tie.VoittajaGreen = true;
        g.tie.Reaktio = "0,82";
        g.tie.Loppuaika = "14,47";
        g.Vorsti.Auto = "Picture2";
    }
    vorsti::test::TempFolder dir;
    vorsti::Folder folder{dir.path()};
    vorsti::test::RecordingHost host;
    vorsti::ClockRandom random;
    vorsti::GameRecord g;
    vorsti::Context cx{g, random, host, folder};
};

void BM_StatisticsAtRaceClose(benchmark::State& state) {
    TilastoBench b(static_cast<int>(state.range(0)));
    for (auto _ : state) vorsti::StatisticsAtQuarterMileClose(b.cx);
}
BENCHMARK(BM_StatisticsAtRaceClose)->Arg(1)->Arg(107)->Unit(benchmark::kMicrosecond);

void BM_OpenStatisticsPanel(benchmark::State& state) {
    TilastoBench b(static_cast<int>(state.range(0)));
    for (auto _ : state) vorsti::OpenTilasto(b.cx);
}
BENCHMARK(BM_OpenStatisticsPanel)->Arg(107)->Unit(benchmark::kMicrosecond);

}  // namespace
