#pragma once
// The screens of the game on the stage, each built once for the whole run.
#include <QWidget>

#include "ui/common/session.h"

namespace vorsti {

// Builds the start screen now and every other screen the first time the
// game needs it: the program starts with this.
void OfferScreens(Session& session, QWidget* stage);
// Once the hub has been drawn, builds the screens not built yet whenever the
// player is only looking at it: one screen at a time, each after every event
// waiting, never while a race runs or a message box is open. A screen opened
// before its turn is built at its opening as before.
void PrepareScreensWhenIdle(Session& session, QWidget* stage);
// Builds every screen now.
void BuildScreens(Session& session, QWidget* stage);
// Runs the start screen's start-up steps.
void StartGame(Session& session);

}  // namespace vorsti
