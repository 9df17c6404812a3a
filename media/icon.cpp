// The game's icon for the desktop's menu: a yellow V speeding over a chequered strip.
#include <QDir>
#include <QPainterPath>

#include "draw.h"

namespace media {

namespace {

// Drawn on a 256-unit square, scaled to the size asked for.
QImage gameIcon(int size) {
    QImage img = blankImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on all measures are in 256ths of the icon: at size 48 a unit is 0.1875 pixels, so
    // the border of 4 units is 0.75 pixels wide.
    p.scale(size / 256.0, size / 256.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor(30, 60, 150));
    sky.setColorAt(1, QColor(5, 10, 35));
    p.fillPath(tile, sky);
    p.save();
    // The chequers span the tile's full width down to y 244, so without the clip they would stick
    // out at its rounded lower corners. The restore below lifts the clip again before the letter
    // and border are drawn.
    p.setClipPath(tile);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 10; ++col)
            p.fillRect(QRectF(8 + col * 24, 196 + row * 24, 24, 24),
                       (row + col) % 2 ? QColor(20, 20, 20) : QColor(240, 240, 240));
    p.restore();

    p.setPen(QPen(QColor(255, 150, 40), 9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(28 + i * 10, 70 + i * 40), QPointF(80, 70 + i * 40));
    p.setFont(sansFont(190, true, true));
    outlinedText(p, QRectF(40, 0, 216, 200), Qt::AlignCenter, "V", QColor(255, 215, 40),
                 QColor(60, 20, 0), 10);
    p.setPen(QPen(QColor(255, 255, 255, 200), 4));
    p.setBrush(Qt::NoBrush);
    // Drawn last so the border lies over the chequers and the letter; with no brush it leaves the
    // inside alone.
    p.drawPath(tile);
    return img;
}

}  // namespace

// Size 48 goes to hicolor/48x48/apps under dir, the layout of the desktop icon theme. Stops with
// false at the first folder that cannot be made, leaving icons already written.
bool writeIcons(const QString& dir) {
    for (int size : {48, 128, 256}) {
        const QString folder = QString("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder)) return false;
        const Pack pack(folder);
        pack.writePng("vorsti.png", gameIcon(size));
    }
    return true;
}

}  // namespace media
