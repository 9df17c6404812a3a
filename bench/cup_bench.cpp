// A whole champions' cup without a window: the entry, then four heats each
// set up, closed as won and moved on in the bracket, to the prize.
#include <benchmark/benchmark.h>

#include "game/racing/cup.h"
#include "game/racing/season.h"
#include "recording_host.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace {

using vorsti::GameRecord;

GameRecord Start() {
    GameRecord g;
    vorsti::test::ReadyForAQuarterMile(g);
    g.Vorsti.visible = true;
    g.Vorsti.Cuppi = true;
    g.Säädöt.Ilovarmuus = false;
    return g;
}

void BM_ChampionsCupOfFourHeats(benchmark::State& state) {
    vorsti::test::TempFolder dir;
    vorsti::Folder folder{dir.path()};
    vorsti::test::RecordingHost host;
    vorsti::ClockRandom random;
    const GameRecord start = Start();
    for (auto _ : state) {
        GameRecord g = start;
        vorsti::Context cx{g, random, host, folder};
        vorsti::OpenChampionsCup(cx);
        for (int heat = 1; heat <= 4 && g.cup.visible; ++heat) {
            vorsti::NextHeat(cx);
            // What the race leaves: the player ahead at the line.
            g.tie.Tulos = true;
            g.tie.sinäBox.Top = 8600;
            g.tie.vastusBox.Top = 7000;
            vorsti::CloseRace(cx);
        }
        if (!g.Vorsti.cuppokaali.won()) state.SkipWithError("the cup was not won");
        benchmark::DoNotOptimize(g.Raha);
        host.messages.clear();
    }
}
BENCHMARK(BM_ChampionsCupOfFourHeats);

}  // namespace
