#pragma once
// The "Tauko" sign both race roads draw over themselves while a race is held.
#include <QPainter>
#include <QWidget>

namespace vorsti {

// Dims the road and writes "Tauko" across its middle.
void PaintPauseOverlay(QPainter& p, const QRect& road);
// A screen reader hears the pause as the road's description.
void ShowPauseToReaders(QWidget* road, bool paused);

}  // namespace vorsti
