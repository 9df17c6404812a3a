#pragma once
// Builds every screen of the game on the stage, once, for the whole run.
#include <QWidget>

#include "ui/common/session.h"

namespace vorsti {

void BuildScreens(Session& session, QWidget* stage);
// Runs the start screen's start-up steps.
void StartGame(Session& session);

}  // namespace vorsti
