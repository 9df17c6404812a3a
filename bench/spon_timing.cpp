// Times opening the sponsors screen in the real game offscreen with the real
// media pack: the first opening (which builds the screen and reads its logos
// and gauge pictures) and the openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/spon_timing
#include "game/money/spon.h"
#include "screen_opening.h"
#include "stock_car.h"

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    // As the program does: the sponsors screen is built when first opened.
    vorsti::bench::GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    game.session.act([](vorsti::Context& cx) { vorsti::test::FitStockMosse(cx.g); });
    app.processEvents();
    return game.timeOpenings("sponsors", "spon", vorsti::OpenSpon, vorsti::CloseSpon) ? 0 : 1;
}
