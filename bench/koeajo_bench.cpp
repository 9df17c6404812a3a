// The test drive "Koeajo": one look at a part and one at a machining job,
// each the figures before and after and two predicted quarter miles, in the
// game folder (the race sizes the cars by their pictures). A look is meant to
// be over well within 20 ms, so that the panel opens at once.
#include <benchmark/benchmark.h>

#include "game/core/recalculation.h"
#include "game/racing/koeajo.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "scripted_random.h"
#include "stock_car.h"

namespace vorsti {
namespace {

struct KoeajoBench {
    bench::ScratchGame scratch;
    Folder folder{scratch.path()};
    GameRecord g;
    test::ScriptedRandom random;  // a look draws nothing: any draw would throw
    test::RecordingHost host;
    Context cx{g, random, host, folder};

    explicit KoeajoBench(int tyres) {
        test::ReadyForAQuarterMile(g);
        g.Alku.Tehosteet = 1;  // the gears change, as in most games
        g.Rengaskunto = tyres;
        g.Vorsti.visible = true;
        g.Tekniikka.visible = true;
        g.Tekniikka.text2 = "Garret 1";
        g.Tekniikka.text2Tag = "0";
        g.Tekniikka.hinta = "3000";
        Recalculate(g);
    }
};

void BM_KoeajoPart(benchmark::State& state) {
    KoeajoBench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OpenPartKoeajo(b.cx);
        benchmark::DoNotOptimize(b.g.Koeajo.afterRun.time);
    }
}
// Fresh tyres, and tyres worn through: every run meets trouble, so the look
// runs all its tries.
BENCHMARK(BM_KoeajoPart)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_KoeajoJob(benchmark::State& state) {
    KoeajoBench b(10);
    b.g.Vorsti.työstö = true;
    b.g.Koeajo.job = static_cast<int>(MachiningJob::kori);
    for (auto _ : state) {
        OpenJobKoeajo(b.cx);
        benchmark::DoNotOptimize(b.g.Koeajo.afterRun.time);
    }
}
BENCHMARK(BM_KoeajoJob)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorsti
