// The screens a player opens from the hub, each timed the same way (the
// first opening, which may build the screen and read its pictures, and the
// openings after it), some with a figure of their own; and the start of the
// game up to the hub.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "game/cars/kauppa.h"
#include "game/money/spon.h"
#include "game/shell/alku.h"
#include "game/shell/asetukset.h"
#include "game/tuning/lehti.h"
#include "game/tuning/machining.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "screen_opening.h"
#include "screens/timing.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"
#include "ui/tuning/saadot.h"
#include "ui/tuning/tekniikka.h"

namespace vorsti::bench {
namespace {

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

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

// The saved-games screen with 500 saved games in an empty folder of its own
// (no media pack): the first opening also fills the list.
int TimeAsetukset(const TimingRun& run) {
    QApplication& app = run.app;
    test::TempFolder dir;
    const Folder folder(dir.path());
    test::RecordingHost host;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    Session session{folder, host, random};
    Stage stage;
    OfferScreens(session, &stage);
    stage.show();
    session.act([](Context& cx) {
        cx.g.Alku.Tehosteet = 0;
        cx.g.Alku.Musiikit = 0;
        cx.g.Alku.visible = false;
        cx.g.Vorsti.visible = true;
        for (int k = 0; k < 500; ++k) {
            cx.g.Asetukset.savenimi = "Peli " + std::to_string(k);
            SaveClicked(cx);
        }
    });
    app.processEvents();
    const auto openMs = [&] {
        QElapsedTimer t;
        t.start();
        session.act(OpenAsetuksetFromHub);
        if (auto* w = stage.findChild<QWidget*>("Asetukset")) w->repaint();
        app.processEvents();
        return Ms(t);
    };
    const double first = openMs();
    if (session.g().Asetukset.File1.size() != 500) {
        std::fprintf(stderr, "the list holds %zu saves\n", session.g().Asetukset.File1.size());
        return 1;
    }
    double worst = 0, total = 0;
    const int again = 20;
    for (int i = 0; i < again; ++i) {
        session.act(CloseAsetukset);
        app.processEvents();
        const double ms = openMs();
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("%-40s %8.1f ms\n", "saved games, 500 saves, first opening", first);
    std::printf("%-40s %8.1f ms mean, %.1f ms worst of %d\n", "saved games, 500 saves, again",
                total / again, worst, again);
    return 0;
}

// The dealership: its first opening loads the vehicle pictures.
int TimeKauppa(const TimingRun& run) {
    GameAtTheHub game(run.app, true);
    if (!game.atTheHub()) return 1;
    return game.timeOpenings("dealership", "Kauppa", OpenKauppa, CloseKauppa) ? 0 : 1;
}

// Buying the magazine: every issue draws news and ads.
int TimeLehti(const TimingRun& run) {
    GameAtTheHub game(run.app, false);
    if (!game.atTheHub()) return 1;
    return game.timeOpenings("magazine", "Lehti", BuyLehti, CloseLehti) ? 0 : 1;
}

// The machining panel: its first opening reads the panel's plate.
int TimeMachining(const TimingRun& run) {
    GameAtTheHub game(run.app, false);
    if (!game.atTheHub()) return 1;
    game.session.act([](Context& cx) {
        test::FitStockMosse(cx.g);
        cx.g.Raha = 100000;
    });
    run.app.processEvents();
    return game.timeOpenings("machining panel", "työstö", OpenMachining, CloseMachining) ? 0 : 1;
}

// The car settings, and one move of a ground-clearance bar with the chassis
// picture drawn again.
int TimeSaadot(const TimingRun& run) {
    // As the program does: the settings screen is built when first opened.
    GameAtTheHub game(run.app, false);
    if (!game.atTheHub()) return 1;
    Session& session = game.session;
    session.act([](Context& cx) {
        test::FitStockMosse(cx.g);
        cx.g.Vanteet = "15´-Aluvanteet";
        cx.g.Alusta = "Konin säädettävä";
    });
    if (!game.timeOpenings("settings", "Säädöt", OpenSäädöt, CloseSäädöt)) return 1;

    auto* screen = game.stage.findChild<Saadot*>("Säädöt");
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
        session.act([value](Context& cx) { Säätö1Changed(cx, value); });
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

// The start of the game from the first line of main(): the start screen
// shown, the 38 loading ticks of a new game on their real 1 ms timer, and the
// peak memory once the hub is up.
int TimeShell(const TimingRun& run) {
    QApplication& app = run.app;
    SetUpApplication(app);
    const ScratchGame scratch;
    if (scratch.path().empty()) return 1;
    const Folder folder(scratch.path());
    ClockRandom random;
    // Message boxes would wait for a click; record them instead.
    test::RecordingHost host;
    Session session(folder, host, random);
    Stage stage;
    OfferScreens(session, &stage);
    stage.show();
    StartGame(session);
    app.processEvents();
    const double shownMs = Ms(run.sinceStart);

    QElapsedTimer loading;
    loading.start();
    session.act(NewGame);
    while (!session.g().Vorsti.visible && loading.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double loadingMs = Ms(loading);
    app.processEvents();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start screen shown after      %8.1f ms\n", shownMs);
    std::printf("38 loading ticks took         %8.1f ms (hub %s)\n", loadingMs,
                session.g().Vorsti.visible ? "shown" : "NOT shown");
    std::printf("peak memory at the hub        %8.1f MB\n", usage.ru_maxrss / 1024.0);
    std::printf("messages shown                %8zu\n", host.messages.size());
    return session.g().Vorsti.visible ? 0 : 1;
}

// The sponsors: the first opening reads the logos and gauge pictures.
int TimeSpon(const TimingRun& run) {
    // As the program does: the sponsors screen is built when first opened.
    GameAtTheHub game(run.app, false);
    if (!game.atTheHub()) return 1;
    game.session.act([](Context& cx) { test::FitStockMosse(cx.g); });
    run.app.processEvents();
    return game.timeOpenings("sponsors", "spon", OpenSpon, CloseSpon) ? 0 : 1;
}

// The parts screen, and what the 10 ms refresh of the fitted-part labels
// costs while the screen is up, as a share of one core. With a file name, a
// picture of the screen in use is saved there too.
int TimeTekniikka(const TimingRun& run) {
    QApplication& app = run.app;
    // As the program does: the parts screen is built when first opened.
    GameAtTheHub game(app, false);
    if (!game.atTheHub()) return 1;
    Session& session = game.session;
    session.act([](Context& cx) { test::FitStockMosse(cx.g); });
    app.processEvents();
    if (!game.timeOpenings("parts screen", "Tekniikka", OpenTekniikka, CloseTekniikka)) return 1;
    auto* screen = dynamic_cast<Tekniikka*>(game.stage.findChild<QWidget*>("Tekniikka"));

    // The whole game idling on the hub, then with the parts screen up and
    // its 10 ms timer running.
    constexpr int kRunMs = 3000;
    session.act(CloseTekniikka);
    app.processEvents();
    const double hubShare = CoreShare(kRunMs);
    session.act(OpenTekniikka);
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
    if (!run.args.empty()) {
        session.act([](Context& cx) {
            cx.g.Tekniikka.osat = {"16-v twincam", "vakio alusta", "Paukkulaakerit"};
            cx.g.Tekniikka.Combo[7].items = {"Japanilainen pikkuturbo", "Saksalainen turbo"};
        });
        session.act([](Context& cx) { ChooseOffer(cx, PartCategory::Turbo, 1); });
        session.act([](Context& cx) { ChooseSpare(cx, 0); });
        session.act(OfferToMagazine);
        app.processEvents();
        screen->grab().save(QString::fromLocal8Bit(run.args[0].c_str()));
    }
    return 0;
}

}  // namespace vorsti::bench
