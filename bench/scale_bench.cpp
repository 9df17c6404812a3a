// The race screen shown through the scaled window at 1600 x 1200, with the
// real media pack beside the build: one repaint of the whole window, and the
// road's own update as a race tick makes it. The 800 x 600 screen painted
// unscaled is the yardstick.
//   QT_QPA_PLATFORM=offscreen build/bench/vorsti_bench --benchmark_filter=Scaled
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "bench_app.h"
#include "game/racing/quarter_mile.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "stock_car.h"
#include "ui/common/scaled_window.h"
#include "ui/common/screen.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/racing/tie.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// The quarter mile in the middle of a race: both cars on the road with their
// marks, a patch and debris, the timers stopped so nothing moves meanwhile.
struct ScaledRace {
    QApplication& app = App();
    bench::ScratchGame scratch;
    Folder folder{scratch.path()};
    ClockRandom random;
    test::RecordingHost host;
    Session session{folder, host, random};
    Stage stage;
    std::unique_ptr<ScaledWindow> window;
    tie* screen = nullptr;

    ScaledRace() {
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        session.refreshAll();
        window = std::make_unique<ScaledWindow>(stage);
        window->resize(1600, 1200);
        window->show();
        for (Screen* s : session.screens())
            if (auto* t = dynamic_cast<tie*>(s)) screen = t;
        session.act(LaunchQuarterMile);
        session.act([](Context& cx) {
            TieState& t = cx.g.tie;
            t.Timer1.stop();
            t.Timer2.stop();
            t.taulu = false;
            t.sinäBox.Top = 4000;
            t.vastusBox.Top = 4300;
            t.raita1.visible = t.raita2.visible = t.raita3.visible = t.raita4.visible = true;
            t.raita1.Height = t.raita2.Height = t.raita3.Height = t.raita4.Height = 1500;
            t.läikkä = RoadItem{true, 300, 3000, 400, 300};
            t.Palaset = RoadItem{true, 1700, 3500, 0, 0};
            t.Kaasua = true;
        });
        QApplication::processEvents();
    }
    bool ready() const { return screen && screen->isVisible(); }
    ~ScaledRace() { window.reset(); }
};

ScaledRace& Race() {
    static ScaledRace race;
    return race;
}

void BM_ScaledRaceWholeWindow(benchmark::State& state) {
    ScaledRace& r = Race();
    if (!r.ready()) {
        state.SkipWithError("the race did not start: is the media pack built beside the bench?");
        return;
    }
    QWidget* viewport = r.window->viewport();
    for (auto _ : state) viewport->repaint();
    state.counters["width"] = r.window->width();
    state.counters["height"] = r.window->height();
}
BENCHMARK(BM_ScaledRaceWholeWindow)->Unit(benchmark::kMillisecond);

// A race tick moves the cars and updates the road; the window repaints only
// the road's rectangle, scaled.
void BM_ScaledRaceRoadUpdate(benchmark::State& state) {
    ScaledRace& r = Race();
    if (!r.ready()) {
        state.SkipWithError("the race did not start: is the media pack built beside the bench?");
        return;
    }
    QWidget* road = r.screen->road();
    for (auto _ : state) {
        road->update();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ScaledRaceRoadUpdate)->Unit(benchmark::kMillisecond);

// The same screen painted at 800 x 600 without the window, for comparison.
void BM_UnscaledRaceScreen(benchmark::State& state) {
    ScaledRace& r = Race();
    if (!r.ready()) {
        state.SkipWithError("the race did not start: is the media pack built beside the bench?");
        return;
    }
    QImage img(r.screen->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        r.screen->render(&p);
    }
}
BENCHMARK(BM_UnscaledRaceScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorsti
