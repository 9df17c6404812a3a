#include "ui/screens.h"

#include "game/shell/alku.h"
#include "ui/shell/alku.h"
#include "ui/shell/vorsti.h"

namespace vorsti {

void BuildScreens(Session& session, QWidget* stage) {
    new Alku(session, stage);
    new Vorsti(session, stage);
}

}  // namespace vorsti

namespace vorsti {

void StartGame(Session& session) { session.act(AlkuStartUp); }

}  // namespace vorsti
