// The game program: wires the rules, the Qt host and the screens together.
#include <QApplication>
#include <memory>

#include "game/shell/folder.h"
#include "game/shell/random.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vorsti::SetUpApplication(app);

    const vorsti::Folder folder(vorsti::ProgramFolder());
    vorsti::ClockRandom random;
    vorsti::QtHost host(folder, vorsti::MakeAudioControl());
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    host.setStage(&stage);
    vorsti::BuildScreens(session, &stage);
    stage.show();
    vorsti::StartGame(session);
    return app.exec();
}
