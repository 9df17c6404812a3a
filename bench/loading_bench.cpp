// The new-game loading sequence, rules only: one whole run of 38 ticks.
#include <benchmark/benchmark.h>

#include "game/shell/alku.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

void BM_LoadingSequence(benchmark::State& state) {
    test::TempFolder dir;
    dir.write("data/Divari5.div",
              "A - 1\r\nB - 2\r\nC - 3\r\nD - 4\r\nE - 5\r\nF - 6\r\nG - 7\r\nH - 8\r\nI - 9\r\n");
    const Folder folder(dir.path());
    test::RecordingHost host;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    for (auto _ : state) {
        GameRecord g;
        Context cx{g, random, host, folder};
        NewGame(cx);
        int ticks = 0;
        // The run ends when a tick leaves Timer1 at 0; the cap of 100 keeps a sequence that never
        // gets there from hanging the benchmark.
        while (g.Alku.Timer1 != 0 && ticks < 100) {
            LoadingTick(cx);
            ++ticks;
        }
        // The host outlives the iterations, so without this its records would pile up from run to
        // run.
        host.calls.clear();
        host.messages.clear();
        benchmark::DoNotOptimize(g.Raha);
        // Overwritten by each run, so the report shows the last one's count.
        state.counters["ticks"] = ticks;
    }
}
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti
