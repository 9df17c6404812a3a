#pragma once
// The "Tauko" sign both race roads draw over themselves while a race is held,
// and what a screen reader hears of the road.
#include <QPainter>
#include <QWidget>

#include "game/record/race_screens_state.h"

namespace vorsti {

// Dims the road and writes "Tauko" across its middle.
void PaintPauseOverlay(QPainter& p, const QRect& road);
// A screen reader hears the road's description: "Tauko" while the race is
// held, else the start lights while they are shown ("Punainen valo",
// "Vihreä valo"), else nothing. Qt tells the reader when it changes.
void ShowRoadToReaders(QWidget* road, bool paused, bool lightsShown, const StartLight (&lights)[3]);

}  // namespace vorsti
