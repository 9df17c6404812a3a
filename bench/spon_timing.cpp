// Times opening the sponsors screen in the real game offscreen with the real
// media pack: the first opening (which builds the screen and reads its logos
// and gauge pictures) and the openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/spon_timing
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "game/money/spon.h"
#include "game/shell/alku.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "stock_car.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace {

// One click of the hub's sponsors button, until the screen has been drawn.
double OpenMs(QApplication& app, vorsti::Session& session, QWidget* stage) {
    QElapsedTimer t;
    t.start();
    session.act(vorsti::OpenSpon);
    if (auto* spon = stage->findChild<QWidget*>("spon")) spon->repaint();
    app.processEvents();
    return t.nsecsElapsed() / 1e6;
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
    // As the program does: the sponsors screen is built when first opened.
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
    session.act([](vorsti::Context& cx) { vorsti::test::FitStockMosse(cx.g); });
    app.processEvents();

    const double first = OpenMs(app, session, &stage);
    if (!stage.findChild<QWidget*>("spon") || !session.g().spon.visible) {
        std::fprintf(stderr, "the sponsors screen did not open\n");
        return 1;
    }
    double worst = 0, total = 0;
    constexpr int kAgain = 20;
    for (int i = 0; i < kAgain; ++i) {
        session.act(vorsti::CloseSpon);
        app.processEvents();
        const double ms = OpenMs(app, session, &stage);
        total += ms;
        if (ms > worst) worst = ms;
    }
    std::printf("sponsors first opening        %8.1f ms\n", first);
    std::printf("sponsors opening again        %8.1f ms mean, %.1f ms worst of %d\n",
                total / kAgain, worst, kAgain);
    return 0;
}
