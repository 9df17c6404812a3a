// Times the car settings screen in the real game offscreen with the real
// media pack: the first opening from the hub (which builds the screen and
// loads its pictures), the openings after it, and one move of a ground-
// clearance bar with the chassis picture drawn again. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/saadot_timing
#include "game/tuning/saadot.h"
#include "screen_opening.h"
#include "stock_car.h"
#include "ui/tuning/saadot.h"

namespace {

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

}  // namespace

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    // As the program does: the settings screen is built when first opened.
    vorsti::bench::GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    vorsti::Session& session = game.session;
    session.act([](vorsti::Context& cx) {
        vorsti::test::FitStockMosse(cx.g);
        cx.g.Vanteet = "15´-Aluvanteet";
        cx.g.Alusta = "Konin säädettävä";
    });
    if (!game.timeOpenings("settings", "Säädöt", vorsti::OpenSäädöt, vorsti::CloseSäädöt))
        return 1;

    auto* screen = game.stage.findChild<vorsti::Saadot*>("Säädöt");
    if (!screen) {
        std::fprintf(stderr, "the settings screen was not built\n");
        return 1;
    }
    // Every step of the front bar changes the body height or the pose.
    constexpr int kMoves = 200;
    QElapsedTimer t;
    t.start();
    double worst = 0;
    for (int i = 0; i < kMoves; ++i) {
        QElapsedTimer one;
        one.start();
        const int value = 1 + i % 30;
        session.act([value](vorsti::Context& cx) { vorsti::Säätö1Changed(cx, value); });
        screen->repaint();
        worst = std::max(worst, Ms(one));
    }
    std::printf("clearance move and redraw     %8.3f ms mean, %.3f ms worst of %d\n",
                Ms(t) / kMoves, worst, kMoves);
    t.restart();
    constexpr int kDraws = 1000;
    for (int i = 0; i < kDraws; ++i) (void)screen->chassis();
    std::printf("chassis picture composed      %8.3f ms mean of %d\n", Ms(t) / kDraws, kDraws);
    return 0;
}
