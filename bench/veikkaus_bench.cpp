// The betting coupon without a window: drawing a new coupon, and a handed-in
// coupon with five picks settled from the race close to the verdict.
#include <benchmark/benchmark.h>

#include "game/racing/veikkaus.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace {

using vorsti::GameRecord;

struct CouponBench {
    vorsti::test::TempFolder dir;
    vorsti::Folder folder{dir.path()};
    vorsti::test::RecordingHost host;
    vorsti::ClockRandom random;
};

void BM_OpenCoupon(benchmark::State& state) {
    CouponBench b;
    GameRecord g;
    g.Alku.Tehosteet = 0;
    vorsti::Context cx{g, b.random, b.host, b.folder};
    for (auto _ : state) {
        vorsti::OpenVeikkaus(cx);
        benchmark::DoNotOptimize(g.veikkaus.k);
    }
}
BENCHMARK(BM_OpenCoupon);

void BM_SettleFivePicks(benchmark::State& state) {
    CouponBench b;
    GameRecord g;
    g.Alku.Tehosteet = 0;
    g.Raha = 1000000;
    vorsti::Context cx{g, b.random, b.host, b.folder};
    for (auto _ : state) {
        vorsti::OpenVeikkaus(cx);
        for (int j = 1; j <= 5; ++j) vorsti::PickCar(cx, 2 * j - 1);
        vorsti::HandInCoupon(cx);
        vorsti::CouponAtRaceClose(cx);
        benchmark::DoNotOptimize(g.Raha);
        b.host.messages.clear();
    }
}
BENCHMARK(BM_SettleFivePicks);

}  // namespace
