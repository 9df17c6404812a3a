// What undoing a failed operation costs every event: the session copies the
// record before each operation. Measured on the record of a game just begun,
// against the race tick it comes with, bare and through the session (no
// screens, so only the copy and the guard are added).
#include <benchmark/benchmark.h>

#include "game/racing/quarter_mile.h"
#include "game/shell/alku.h"
#include "race_launch.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"
#include "ui/common/session.h"

namespace vorsti {
namespace {

struct Game {
    test::TempFolder dir;
    Folder folder{dir.path()};
    test::RecordingHost host;
    test::ScriptedRandom random;
    Session session{folder, host, random};

    Game() {
        dir.write(
            "data/Divari5.div",
            "A - 1\r\nB - 2\r\nC - 3\r\nD - 4\r\nE - 5\r\nF - 6\r\nG - 7\r\nH - 8\r\nI - 9\r\n");
        random.fallback = 0.5;
        GameRecord& g = session.g();
        Context& cx = session.cx();
        NewGame(cx);
        for (int ticks = 0; g.Alku.Timer1 != 0 && ticks < 100; ++ticks) LoadingTick(cx);
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        test::FitStockMosse(g);
        g.tie.vastus = "Picture2";
    }

    void toTheLaunch() {
        session.g().tie.visible = false;
        session.g().Vorsti.visible = true;
        bench::LaunchStockMosse(session.cx(), host);
    }
};

void BM_CopyRecordOfANewGame(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        GameRecord copy = game.session.g();
        benchmark::DoNotOptimize(copy.Raha);
    }
}
BENCHMARK(BM_CopyRecordOfANewGame);

void RaceTicks(benchmark::State& state, bool throughSession) {
    Game game;
    game.toTheLaunch();
    for (auto _ : state) {
        if (throughSession)
            game.session.act(RaceTick);
        else
            RaceTick(game.session.cx());
        if (!game.session.g().tie.Timer1.running()) {
            state.PauseTiming();
            game.toTheLaunch();
            state.ResumeTiming();
        }
    }
}
void BM_RaceTickBare(benchmark::State& state) { RaceTicks(state, false); }
void BM_RaceTickThroughSession(benchmark::State& state) { RaceTicks(state, true); }
BENCHMARK(BM_RaceTickBare);
BENCHMARK(BM_RaceTickThroughSession);

}  // namespace
}  // namespace vorsti
