#pragma once
// The screens of the game on the stage, each built once for the whole run.
#include <QWidget>

#include "ui/common/session.h"

namespace vorsti {

// Builds the start screen now and every other screen the first time the
// game needs it: the program starts with this.
void OfferScreens(Session& session, QWidget* stage);
// Builds every screen now.
void BuildScreens(Session& session, QWidget* stage);
// Runs the start screen's start-up steps.
void StartGame(Session& session);

}  // namespace vorsti
