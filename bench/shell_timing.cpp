// Times the start of the real game offscreen, from the first line of main():
// the start screen shown, the 38 loading ticks of a new game on their real
// 1 ms timer, and the peak memory once the hub is up. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/shell_timing
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "game/shell/alku.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorsti::SetUpApplication(app);
    // A copy of the game folder that sits beside this program's folder.
    const vorsti::bench::ScratchGame scratch;
    if (scratch.path().empty()) return 1;
    const vorsti::Folder folder(scratch.path());
    vorsti::ClockRandom random;
    // Message boxes would wait for a click; record them instead.
    vorsti::test::RecordingHost host;
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    vorsti::OfferScreens(session, &stage);
    stage.show();
    vorsti::StartGame(session);
    app.processEvents();
    const double shownMs = clock.nsecsElapsed() / 1e6;

    QElapsedTimer loading;
    loading.start();
    session.act(vorsti::NewGame);
    while (!session.g().Vorsti.visible && loading.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double loadingMs = loading.nsecsElapsed() / 1e6;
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
