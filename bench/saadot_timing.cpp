// Times the car settings screen in the real game offscreen with the real
// media pack: the first opening from the hub (which builds the screen and
// loads its pictures), the openings after it, and one move of a ground-
// clearance bar with the chassis picture drawn again. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/saadot_timing
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "game/shell/alku.h"
#include "game/tuning/saadot.h"
#include "platform/app_setup.h"
#include "platform/qt_host.h"
#include "recording_host.h"
#include "stock_car.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"
#include "ui/tuning/saadot.h"

namespace {

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// One click of the hub's settings button, until the screen has been drawn.
double OpenMs(QApplication& app, vorsti::Session& session, QWidget* stage) {
    QElapsedTimer t;
    t.start();
    session.act(vorsti::OpenSäädöt);
    if (auto* s = stage->findChild<QWidget*>("Säädöt")) s->repaint();
    app.processEvents();
    return Ms(t);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorsti::SetUpApplication(app);
    const vorsti::Folder folder(vorsti::ProgramFolder() / ".." / "game");
    vorsti::ClockRandom random;
    vorsti::test::RecordingHost host;
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    // Built on demand, as the program does: the first opening builds it.
    vorsti::OfferScreens(session, &stage);
    stage.show();
    vorsti::StartGame(session);
    session.act([](vorsti::Context& cx) { vorsti::ChooseDecade(cx, 5); });
    session.act(vorsti::NewGame);
    QElapsedTimer loading;
    loading.start();
    while (!session.g().Vorsti.visible && loading.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    app.processEvents();
    if (!session.g().Vorsti.visible) {
        std::fprintf(stderr, "the game did not reach the hub\n");
        return 1;
    }
    session.act([](vorsti::Context& cx) {
        vorsti::test::FitStockMosse(cx.g);
        cx.g.Vanteet = "15´-Aluvanteet";
        cx.g.Alusta = "Konin säädettävä";
    });

    const double first = OpenMs(app, session, &stage);
    double worst = 0, total = 0;
    constexpr int kAgain = 20;
    for (int i = 0; i < kAgain; ++i) {
        session.act(vorsti::CloseSäädöt);
        app.processEvents();
        const double ms = OpenMs(app, session, &stage);
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("settings first opening        %8.1f ms\n", first);
    std::printf("settings opening again        %8.1f ms mean, %.1f ms worst of %d\n",
                total / kAgain, worst, kAgain);

    auto* screen = stage.findChild<vorsti::Saadot*>("Säädöt");
    if (!screen) {
        std::fprintf(stderr, "the settings screen was not built\n");
        return 1;
    }
    // Every step of the front bar changes the body height or the pose.
    constexpr int kMoves = 200;
    QElapsedTimer t;
    t.start();
    worst = 0;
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
