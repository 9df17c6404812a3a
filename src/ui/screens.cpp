#include "ui/screens.h"

#include "game/shell/alku.h"
#include "ui/cars/kauppa.h"
#include "ui/racing/taulukko.h"
#include "ui/racing/tie.h"
#include "ui/shell/alku.h"
#include "ui/shell/vorsti.h"

namespace vorsti {

void BuildScreens(Session& session, QWidget* stage) {
    new Alku(session, stage);
    new Vorsti(session, stage);
    new Taulukko(session, stage);
    new Kauppa(session, stage);
    new tie(session, stage);
}

}  // namespace vorsti

namespace vorsti {

void StartGame(Session& session) { session.act(AlkuStartUp); }

}  // namespace vorsti
