// Times buying the magazine in the real game offscreen with the real media
// pack: the first issue (which builds the screen and loads its pictures) and
// the issues after it, each drawing news and ads. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/lehti_timing
#include "game/tuning/lehti.h"
#include "screen_opening.h"

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    vorsti::bench::GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    return game.timeOpenings("magazine", "Lehti", vorsti::BuyLehti, vorsti::CloseLehti) ? 0 : 1;
}
