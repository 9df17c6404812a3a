#pragma once
// The real game offscreen with the real media pack (in a scratch copy of the
// game folder), brought to the hub, and the timing of a screen's openings: the first one from the
// hub (which may build the screen and read its pictures) and the ones after it.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "game/shell/alku.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti::bench {

class GameAtTheHub {
public:
    // With `buildAll` every screen is built before anything is timed, as the
    // tests do; otherwise each is built on its first showing, and with
    // `prepare` also ahead of it while the hub is idle, as the program does.
    GameAtTheHub(QApplication& app, bool buildAll, bool prepare = false) : app_(app) {
        SetUpApplication(app);
        if (buildAll)
            BuildScreens(session, &stage);
        else
            OfferScreens(session, &stage);
        if (prepare) PrepareScreensWhenIdle(session, &stage);
        stage.show();
        StartGame(session);
        session.act([](Context& cx) { ChooseDecade(cx, 5); });
        session.act(NewGame);
        QElapsedTimer loading;
        loading.start();
        while (!session.g().Vorsti.visible && loading.elapsed() < 5000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        app.processEvents();
    }
    // Says so when the game did not get there.
    bool atTheHub() {
        if (session.g().Vorsti.visible) return true;
        std::fprintf(stderr, "the game did not reach the hub\n");
        return false;
    }

    // One operation, until the screen named `form` has been drawn.
    double operationMs(const Session::Operation& op, const char* form) {
        QElapsedTimer t;
        t.start();
        session.act(op);
        if (auto* w = stage.findChild<QWidget*>(form)) w->repaint();
        app_.processEvents();
        return t.nsecsElapsed() / 1e6;
    }

    // Opens the screen once, then closes and opens it again `again` times,
    // and prints both figures under `what`. Returns false when the screen
    // did not come up.
    bool timeOpenings(const char* what, const char* form, const Session::Operation& open,
                      const Session::Operation& close, int again = 20) {
        const double first = operationMs(open, form);
        if (!stage.findChild<QWidget*>(form)) {
            std::fprintf(stderr, "%s: the screen did not come up\n", what);
            return false;
        }
        double worst = 0, total = 0;
        for (int i = 0; i < again; ++i) {
            session.act(close);
            app_.processEvents();
            const double ms = operationMs(open, form);
            total += ms;
            worst = std::max(worst, ms);
        }
        std::printf("%-30s %8.1f ms\n", (std::string(what) + " first opening").c_str(), first);
        std::printf("%-30s %8.1f ms mean, %.1f ms worst of %d\n",
                    (std::string(what) + " opening again").c_str(), total / again, worst, again);
        return true;
    }

    ScratchGame scratch;
    const Folder folder{scratch.path()};
    ClockRandom random;
    test::RecordingHost host;
    Session session{folder, host, random};
    Stage stage;

private:
    QApplication& app_;
};

// The offscreen platform unless the caller chose another.
inline void Offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace vorsti::bench
