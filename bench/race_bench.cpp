// The quarter-mile rules alone: one race tick, one pre-start tick, and a
// whole race from the hub's button to the result, headless.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/racing/quarter_mile.h"
#include "race_launch.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

// A player with a complete stock car and a full tank, sound off.
struct RaceBench {
    GameRecord g;
    ClockRandom random;
    test::RecordingHost host;
    test::TempFolder dir;
    Folder folder{dir.path()};
    Context cx{g, random, host, folder};

    RaceBench() {
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 1;
        g.Divisioona = "5";
        g.tie.vastus = "Picture2";
    }

    void ToTheLaunch() { bench::LaunchStockMosse(cx, host); }
};

void BM_RaceTick(benchmark::State& state) {
    RaceBench b;
    b.ToTheLaunch();
    for (auto _ : state) {
        RaceTick(b.cx);
        if (!b.g.tie.Timer1.running()) {
            state.PauseTiming();
            b.ToTheLaunch();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(b.g.tie.sinäBox.Top);
    }
}
BENCHMARK(BM_RaceTick);

void BM_PreStartTick(benchmark::State& state) {
    RaceBench b;
    test::FitStockMosse(b.g);
    LaunchQuarterMile(b.cx);
    for (auto _ : state) {
        // Stay in the countdown: the lights never reach green here.
        b.g.race.Lähtölaskuri = 10;
        PreStartTick(b.cx);
        benchmark::DoNotOptimize(b.g.tie.Kierrokset);
    }
}
BENCHMARK(BM_PreStartTick);

void BM_WholeRaceHeadless(benchmark::State& state) {
    RaceBench b;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        b.ToTheLaunch();
        // A weak car stopped by a breakdown may never get going again; a
        // player would press "Keskeytä", and so do we.
        for (int n = 0; b.g.tie.Timer1.running() && n < 20000; ++n) {
            RaceTick(b.cx);
            ++ticks;
        }
        if (b.g.tie.Timer1.running()) AbortRace(b.cx);
    }
    state.counters["ticks/race"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRaceHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti
