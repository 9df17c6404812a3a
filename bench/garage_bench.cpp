// The garage: a car driven in and out again (its file written through the
// atomic writer, listed, read and deleted) with a garage already holding
// many cars, and the reading of one file on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "game/cars/talli.h"
#include "game/core/codepage.h"
#include "game/core/recalculation.h"
#include "game/saves/garage_file.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

void BM_GarageDriveInAndOut(benchmark::State& state) {
    test::TempFolder dir;
    for (int i = 0; i < state.range(0); ++i)
        dir.write("Data/Talli/Auto" + std::to_string(i) + ".tal", "100\r\n43\r\n");
    const Folder folder(dir.path());
    GameRecord g;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    test::RecordingHost host;
    Context cx{g, random, host, folder};
    test::FitStockMosse(g);
    g.Tekniikka.osat = {"vakio kansi", "vakio nokka", "vakio perä"};
    Recalculate(g);
    for (auto _ : state) {
        DriveIn(cx);
        GarageFileClicked(cx, "Mosse.tal");
        DriveOut(cx);
        host.messages.clear();
    }
    if (g.Vorsti.Auto != "Picture2") state.SkipWithError("the car did not come back");
}
BENCHMARK(BM_GarageDriveInAndOut)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_GarageFileRead(benchmark::State& state) {
    GameRecord g;
    test::FitStockMosse(g);
    g.Tekniikka.osat.assign(20, "vakio kansi");
    for (int n : kGarageOfferCombos) g.Tekniikka.Combo[n].items.assign(10, "1.0s-4");
    const std::string bytes = JoinLinesCrlf(GarageFileLines(CarInUse(g)));
    for (auto _ : state) {
        auto lines = SplitLines(bytes);
        for (auto& l : lines) l = Cp1252ToUtf8(l);
        benchmark::DoNotOptimize(ReadGarageFile(lines));
    }
}
BENCHMARK(BM_GarageFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti
