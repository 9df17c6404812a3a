// Times opening the saved-games screen from the hub, offscreen, with 500
// saved games in the folder: the first opening (which builds the screen and
// fills the list) and the openings after it. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/asetukset_timing
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/shell/asetukset.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

// Builds a session and stage on a temporary folder, saves 500 games through the screen's own save
// operation, then times opening the screen. The first opening is timed alone, before the loop of
// close and reopen, because it can happen only once per process. A wrong list length ends the run
// with 1 before any figure is printed.
int main(int argc, char* argv[]) {
    // Must come before QApplication, which picks its platform plugin when constructed; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorsti::test::TempFolder dir;
    const vorsti::Folder folder(dir.path());
    vorsti::test::RecordingHost host;
    vorsti::test::ScriptedRandom random;
    random.fallback = 0.5;
    vorsti::Session session{folder, host, random};
    vorsti::Stage stage;
    vorsti::OfferScreens(session, &stage);
    stage.show();
    session.act([](vorsti::Context& cx) {
        cx.g.Alku.Tehosteet = 0;
        cx.g.Alku.Musiikit = 0;
        cx.g.Alku.visible = false;
        cx.g.Vorsti.visible = true;
        for (int k = 0; k < 500; ++k) {
            cx.g.Asetukset.savenimi = "Peli " + std::to_string(k);
            vorsti::SaveClicked(cx);
        }
    });
    // Handles events left over from showing the stage and saving, so the first opening isn't
    // charged for them.
    app.processEvents();
    const auto openMs = [&] {
        QElapsedTimer t;
        t.start();
        session.act(vorsti::OpenAsetuksetFromHub);
        // repaint() paints at once, which puts the drawing inside the measured time.
        if (auto* w = stage.findChild<QWidget*>("Asetukset")) w->repaint();
        app.processEvents();
        // Nanoseconds to milliseconds: 2,500,000 gives 2.5.
        return t.nsecsElapsed() / 1e6;
    };
    const double first = openMs();
    if (session.g().Asetukset.File1.size() != 500) {
        std::fprintf(stderr, "the list holds %zu saves\n", session.g().Asetukset.File1.size());
        return 1;
    }
    double worst = 0, total = 0;
    const int again = 20;
    for (int i = 0; i < again; ++i) {
        // Closing and its events run before openMs starts its timer, so they aren't counted.
        session.act(vorsti::CloseAsetukset);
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
