// The game program: wires the rules, the Qt host and the screens together.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "game/core/folder.h"
#include "game/core/random.h"
#include "game/core/sound.h"
#include "game/shell/vorsti.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "ui/common/scaled_window.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace {

// The end of a track must never be lost: when another operation is running
// (a message box is open), try again shortly.
void RunTrackEnded(vorsti::Session& session) {
    if (!session.act(vorsti::TrackEnded))
        QTimer::singleShot(50, &session, [&session] { RunTrackEnded(session); });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = vorsti::AnswerCommandLine(argc, argv, "vorsti")) return *answered;
    QApplication app(argc, argv);
    const vorsti::GameFolders folders = vorsti::ChooseFolders();
    const vorsti::Folder folder = folders.open();
    vorsti::SetUpApplication(app, vorsti::NativeFolderName(folders.game));

    vorsti::ClockRandom random;
    vorsti::QtHost host(folder, vorsti::MakeAudioControl(vorsti::ProgramFolder()));
    host.setProgramFolder(vorsti::ProgramFolder());
    vorsti::Session session(folder, host, random);
    host.audio()->onTrackEnded = [&session](vorsti::SoundControl c) {
        if (c == vorsti::SoundControl::Alku) RunTrackEnded(session);
    };
    vorsti::Stage stage;
    host.setStage(&stage);
    vorsti::OfferScreens(session, &stage);
    vorsti::PrepareScreensWhenIdle(session, &stage);
    vorsti::CloseThroughGame(stage, session);
    // The stage is shown scaled to whatever size the window takes.
    vorsti::ScaledWindow window(stage);
    host.setWindow(&window);
    window.resizeForScreen();
    // The sound libraries load once the start screen is up.
    vorsti::AfterFirstPaint(window.viewport(), [&host] { host.audio()->prepare(); });
    window.show();
    vorsti::StartGame(session);
    return app.exec();
}
