// The intro program: the slide show on its own stage, then the game.
#include <QApplication>
#include <QTimer>

#include "game/core/folder.h"
#include "game/core/random.h"
#include "game/intro/anim.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "ui/common/scaled_window.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/intro/anim.h"

namespace {

// The end of the track is never lost: if another operation is running, try
// again shortly.
void RunTrackEnded(vorsti::Session& session) {
    if (!session.act(vorsti::AnimTrackEnded))
        QTimer::singleShot(50, &session, [&session] { RunTrackEnded(session); });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = vorsti::AnswerCommandLine(argc, argv, "aloita")) return *answered;
    QApplication app(argc, argv);
    const vorsti::GameFolders folders = vorsti::ChooseFolders();
    vorsti::SetUpApplication(app, vorsti::NativeFolderName(folders.game));

    const vorsti::Folder folder = folders.open();
    vorsti::ClockRandom random;
    vorsti::QtHost host(folder, vorsti::MakeAudioControl(vorsti::ProgramFolder()));
    host.setProgramFolder(vorsti::ProgramFolder());
    vorsti::Session session(folder, host, random);
    host.audio()->onTrackEnded = [&session](vorsti::SoundControl c) {
        if (c == vorsti::SoundControl::Anim) RunTrackEnded(session);
    };
    vorsti::Stage stage;
    host.setStage(&stage);
    vorsti::Anim anim(session, &stage);
    vorsti::ScaledWindow window(stage);
    host.setWindow(&window);
    window.resizeForScreen();
    anim.load();
    // Loading has put the window full screen, unless the display stayed.
    // The sound libraries load once the first picture is up.
    vorsti::AfterFirstPaint(window.viewport(), [&host] { host.audio()->prepare(); });
    if (!window.isVisible()) window.show();
    anim.setFocus();
    return app.exec();
}
