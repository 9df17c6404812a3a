// The completion without a window: the hub's status tick as it runs ten
// times a second after going on, the tick that completes the game (top-ten
// file read, score, table), and going on at the next difficulty.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/merkkisiirto.h"
#include "game/shell/loppu.h"
#include "game/shell/vorsti.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace {

using vorsti::GameRecord;

struct LoppuBench {
    LoppuBench() {
        std::vector<std::string> lines(10, "Ei nimeä");
        for (int s = 1000; s >= 100; s -= 100) lines.push_back(std::to_string(s));
        dir.write("Topten.dat", vorsti::ShiftUpLines(lines));
        g.Alku.Tehosteet = 0;
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Vorsti.TasoCaption = "Normaali";
        g.Pisteet = 400;
        g.Hevosvoimat = 350;
        g.Raha = 600000;
        g.Vorsti.voitto = "60";
        g.Vorsti.tappio = "12";
    }
    void winEverything() {
        for (vorsti::TaggedPicture* t : g.Vorsti.trophies()) t->set(true, "1");
    }
    vorsti::test::TempFolder dir;
    vorsti::Folder folder{dir.path()};
    vorsti::test::RecordingHost host;
    vorsti::ClockRandom random;
    GameRecord g;
    vorsti::Context cx{g, random, host, folder};
};

void BM_StatusTickDuringPlay(benchmark::State& state) {
    LoppuBench b;
    b.winEverything();
    b.g.Vorsti.MMPokaali.set(false, "0");  // one trophy still to win
    for (auto _ : state) {
        b.g.Raha += 1;  // the money display has something to follow
        vorsti::StatusTick(b.cx);
        benchmark::DoNotOptimize(b.g.Vorsti.Rahatilanne);
    }
}
BENCHMARK(BM_StatusTickDuringPlay);

void BM_CompletingTick(benchmark::State& state) {
    LoppuBench b;
    const GameRecord before = b.g;
    for (auto _ : state) {
        state.PauseTiming();
        b.g = before;
        b.winEverything();
        state.ResumeTiming();
        vorsti::StatusTick(b.cx);
        benchmark::DoNotOptimize(b.g.Pisteet);
    }
}
BENCHMARK(BM_CompletingTick);

void BM_GoOnPlaying(benchmark::State& state) {
    LoppuBench b;
    b.winEverything();
    vorsti::StatusTick(b.cx);
    const GameRecord completed = b.g;
    for (auto _ : state) {
        state.PauseTiming();
        b.g = completed;
        b.host.messages.clear();
        state.ResumeTiming();
        vorsti::GoOnPlaying(b.cx);
        benchmark::DoNotOptimize(b.g.Raha);
    }
}
BENCHMARK(BM_GoOnPlaying);

}  // namespace
