// Drawing helpers shared by the picture generators.
#pragma once

#include <QPainter>

#include "pack.h"

namespace media {

// Vertical gradient from top to bottom colour.
void fillGradient(QImage& image, QColor top, QColor bottom);
// Adds grain of +-amount to every pixel (textures: asphalt, concrete, paper).
void addNoise(QImage& image, int amount, std::uint32_t seed);
// Text with a dark outline so it reads on any background.
void outlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor fill,
                  QColor outline = QColor(0, 0, 0), double width = 2.0);
// A vehicle seen from above, front facing down; index is its catalogue position. At scale
// 1 a saloon is about 46 x 72 pixels.
QImage vehicleImage(int index, double scale);
int vehicleCount();
// Simple trophy cup, used on the shelf and in pictures.
void drawCup(QPainter& p, const QRectF& box, QColor metal, bool handles = true);

}  // namespace media
