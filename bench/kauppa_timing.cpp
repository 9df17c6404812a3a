// Times opening the dealership in the real game offscreen with the real
// media pack: the first opening (which loads the vehicle pictures) and the
// openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/kauppa_timing
#include "game/cars/kauppa.h"
#include "screen_opening.h"

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    vorsti::bench::GameAtTheHub game(app, true);
    if (!game.atTheHub()) return 1;
    return game.timeOpenings("dealership", "Kauppa", vorsti::OpenKauppa, vorsti::CloseKauppa) ? 0
                                                                                               : 1;
}
