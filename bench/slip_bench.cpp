// The time slip drawn into a picture, rows and chart, as "Tallenna kuvana"
// draws it: the figure to keep under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <memory>

#include "bench_app.h"
#include "game/racing/slip.h"
#include "ui/racing/slip.h"

namespace vorsti {
namespace {

// A lane of `ticks` ticks that gathers speed toward the finish and past it.
SlipLane Accelerating(int ticks, double finish, double reaction) {
    SlipLane lane;
    StartLane(lane, reaction);
    for (int i = 1; i <= ticks; ++i) {
        const double share = static_cast<double>(i) / ticks;
        AddTick(lane, reaction + 0.65 * i, 1.05 * finish * share * share, 240 * std::sqrt(share));
    }
    return lane;
}

void BM_DrawSlip(benchmark::State& state) {
    App();
    SlipState slip;
    slip.player = Accelerating(static_cast<int>(state.range(0)), kQuarterMileFeet, 0.8);
    slip.opponent = Accelerating(static_cast<int>(state.range(0)) + 7, kQuarterMileFeet, 0.86);
    SlipSheet sheet = MakeSlip(slip, SlipRace::QuarterMile, {});
    sheet.playerName = "Sinä - Racing team";
    sheet.opponentName = "Vastustaja";
    auto card = std::make_unique<SlipCard>(nullptr);
    card->show(sheet);
    for (auto _ : state) {
        card->show(sheet);
        QImage picture = card->picture(QStringLiteral("15.12.2026 4.44"));
        benchmark::DoNotOptimize(picture.constBits());
    }
    if (const char* out = std::getenv("SLIP_BENCH_PICTURE")) card->picture(QStringLiteral("15.12.2026 4.44")).save(out);
}
BENCHMARK(BM_DrawSlip)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorsti
