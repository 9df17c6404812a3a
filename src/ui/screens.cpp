#include "ui/screens.h"

namespace vorsti {

void BuildScreens(Session& session, QWidget* stage) {
    (void)session;
    (void)stage;
}

}  // namespace vorsti

namespace vorsti {

void StartGame(Session& session) { session.refreshAll(); }

}  // namespace vorsti
