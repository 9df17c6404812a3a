// The 1000 m rules alone: one race tick, and a whole race from the hub's
// button to the result, headless.
#include <benchmark/benchmark.h>

#include "game/racing/pitka.h"
#include "recording_host.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

// A player with a complete stock car and a full tank, sound off, against a
// 55 hp opponent.
struct ThousandBench {
    GameRecord g;
    ClockRandom random;
    test::RecordingHost host;
    test::TempFolder dir;
    Folder folder{dir.path()};
    Context cx{g, random, host, folder};

    ThousandBench() {
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 1;
        g.Vorsti.visible = true;
        g.Divisioona = "5";
        g.Tuhatsarja = "4";
    }

    // A fresh race from the hub's button, launched at the green light.
    void ToTheLaunch() {
        test::FitStockMosse(g);
        g.pitkä.visible = false;
        g.pitkä.Tulos = false;
        g.pitkä.vastus = "Picture2";
        g.pitkä.hp2 = "55";
        g.pitkä.hp2Tag = "3,5";
        g.Rengaskunto = 10;
        g.spon.Bensa = 0;
        g.Tuhatajoja = 10;
        host.messages.clear();
        host.calls.clear();
        LaunchThousand(cx);
        while (g.race.Lähtölaskuri < 4 && g.pitkä.Timer2.running()) ThousandPreStartTick(cx);
        ThousandKeyDown(cx, PitkäKey::Space);
    }
};

void BM_ThousandRaceTick(benchmark::State& state) {
    ThousandBench b;
    b.ToTheLaunch();
    for (auto _ : state) {
        ThousandRaceTick(b.cx);
        if (!b.g.pitkä.Timer1.running()) {
            state.PauseTiming();
            b.ToTheLaunch();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(b.g.pitkä.vastusBox.Top);
    }
}
BENCHMARK(BM_ThousandRaceTick);

void BM_ThousandWholeRaceHeadless(benchmark::State& state) {
    ThousandBench b;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        b.ToTheLaunch();
        // The player steers now and then, as on the road.
        for (int n = 0; b.g.pitkä.Timer1.running() && n < 20000; ++n) {
            if (n % 9 == 0) ThousandKeyDown(b.cx, n % 18 ? PitkäKey::Left : PitkäKey::Right);
            ThousandRaceTick(b.cx);
            ++ticks;
        }
        if (b.g.pitkä.Timer1.running()) AbortThousand(b.cx);
    }
    state.counters["ticks/race"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThousandWholeRaceHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti
