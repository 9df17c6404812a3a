// Times the parts screen in the real game offscreen with the real media
// pack: the first opening from the hub (which builds the screen), the
// openings after it, and what the 10 ms refresh of the fitted-part labels
// costs while the screen is up, as a share of one core. Run it from the
// build:
//   QT_QPA_PLATFORM=offscreen build/bench/tekniikka_timing
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "game/tuning/tekniikka.h"
#include "screen_opening.h"
#include "stock_car.h"
#include "ui/tuning/tekniikka.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The share of one core the process uses over `ms` of running the event loop.
double CoreShare(int ms) {
    QElapsedTimer wall;
    const double cpu0 = CpuSeconds();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (CpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char* argv[]) {
    vorsti::bench::Offscreen();
    QApplication app(argc, argv);
    // As the program does: the parts screen is built when first opened.
    vorsti::bench::GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    vorsti::Session& session = game.session;
    session.act([](vorsti::Context& cx) { vorsti::test::FitStockMosse(cx.g); });
    app.processEvents();
    if (!game.timeOpenings("parts screen", "Tekniikka", vorsti::OpenTekniikka,
                           vorsti::CloseTekniikka))
        return 1;
    auto* screen = dynamic_cast<vorsti::Tekniikka*>(game.stage.findChild<QWidget*>("Tekniikka"));

    // The whole game idling on the hub, then with the parts screen up and
    // its 10 ms timer running.
    constexpr int kRunMs = 3000;
    session.act(vorsti::CloseTekniikka);
    app.processEvents();
    const double hubShare = CoreShare(kRunMs);
    session.act(vorsti::OpenTekniikka);
    app.processEvents();
    const double upShare = CoreShare(kRunMs);

    // One refresh at its dearest: a slot changes before every tick, so a
    // label is set and drawn each time.
    constexpr int kTicks = 2000;
    QElapsedTimer ticks;
    const double cpu0 = CpuSeconds();
    ticks.start();
    for (int i = 0; i < kTicks; ++i) {
        session.g().Moottori = (i % 2) ? "2.0s-4" : "1.0s-4";
        screen->showFitted();
        app.processEvents();
    }
    const double perTickMs = (CpuSeconds() - cpu0) * 1000.0 / kTicks;
    const double quiet0 = CpuSeconds();
    for (int i = 0; i < kTicks; ++i) screen->showFitted();
    const double quietUs = (CpuSeconds() - quiet0) * 1e6 / kTicks;

    std::printf("game on the hub                %8.2f %% of one core\n", hubShare * 100);
    std::printf("parts screen up, 10 ms refresh %8.2f %% of one core (%.2f points over the hub)\n",
                upShare * 100, (upShare - hubShare) * 100);
    std::printf("refresh with a changed label   %8.3f ms a tick = %.2f %% of one core at 100 Hz\n",
                perTickMs, perTickMs * 100 / 1000 * 100);
    std::printf("refresh with nothing changed   %8.3f us a tick = %.4f %% of one core at 100 Hz\n",
                quietUs, quietUs * 100 / 1e6 * 100);
    // With a file name, a picture of the screen in use is saved there too.
    if (argc > 1) {
        session.act([](vorsti::Context& cx) {
            cx.g.Tekniikka.osat = {"16-v twincam", "vakio alusta", "Paukkulaakerit"};
            cx.g.Tekniikka.Combo[7].items = {"Japanilainen pikkuturbo", "Saksalainen turbo"};
        });
        session.act(
            [](vorsti::Context& cx) { vorsti::ChooseOffer(cx, vorsti::PartCategory::Turbo, 1); });
        session.act([](vorsti::Context& cx) { vorsti::ChooseSpare(cx, 0); });
        session.act(vorsti::OfferToMagazine);
        app.processEvents();
        screen->grab().save(QString::fromLocal8Bit(argv[1]));
    }
    return 0;
}
