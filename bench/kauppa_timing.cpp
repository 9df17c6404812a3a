// Times opening the dealership in the real game offscreen with the real
// media pack: the first opening (which loads the vehicle pictures) and the
// openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/kauppa_timing
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "game/cars/kauppa.h"
#include "game/shell/alku.h"
#include "platform/app_setup.h"
#include "platform/qt_host.h"
#include "recording_host.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace {

// One click of the hub's dealership button, until the screen has been drawn.
double OpenMs(QApplication& app, vorsti::Session& session, QWidget* kauppa) {
    QElapsedTimer t;
    t.start();
    session.act(vorsti::OpenKauppa);
    kauppa->repaint();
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
    vorsti::BuildScreens(session, &stage);
    stage.show();
    vorsti::StartGame(session);
    session.act([](vorsti::Context& cx) { vorsti::ChooseDecade(cx, 5); });
    session.act(vorsti::NewGame);
    QElapsedTimer loading;
    loading.start();
    while (!session.g().Vorsti.visible && loading.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    app.processEvents();
    auto* kauppa = stage.findChild<QWidget*>("Kauppa");
    if (!kauppa || !session.g().Vorsti.visible) {
        std::fprintf(stderr, "the game did not reach the hub\n");
        return 1;
    }

    const double first = OpenMs(app, session, kauppa);
    double worst = 0, total = 0;
    constexpr int kAgain = 20;
    for (int i = 0; i < kAgain; ++i) {
        session.act(vorsti::CloseKauppa);
        app.processEvents();
        const double ms = OpenMs(app, session, kauppa);
        total += ms;
        if (ms > worst) worst = ms;
    }
    std::printf("dealership first opening      %8.1f ms\n", first);
    std::printf("dealership opening again      %8.1f ms mean, %.1f ms worst of %d\n",
                total / kAgain, worst, kAgain);
    return 0;
}
