// Times opening the machining panel on the hub in the real game offscreen
// with the real media pack: the first opening (which reads the panel's
// plate) and the openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/machining_timing
#include "game/tuning/machining.h"
#include "screen_opening.h"
#include "stock_car.h"

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    vorsti::bench::GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    game.session.act([](vorsti::Context& cx) {
        vorsti::test::FitStockMosse(cx.g);
        cx.g.Raha = 100000;
    });
    app.processEvents();
    return game.timeOpenings("machining panel", "työstö", vorsti::OpenMachining,
                             vorsti::CloseMachining)
               ? 0
               : 1;
}
