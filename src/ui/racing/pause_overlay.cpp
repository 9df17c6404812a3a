#include "ui/racing/pause_overlay.h"

#include <algorithm>

namespace vorsti {

namespace {
const QString kPauseText = QStringLiteral("Tauko");
}

void PaintPauseOverlay(QPainter& p, const QRect& road) {
    p.save();
    p.fillRect(road, QColor(0, 0, 0, 140));
    QFont f = p.font();
    f.setBold(true);
    // A fifth of the road's width, at least 12 pixels: a 280 pixel road gives 56, so the band is
    // 112 high.
    f.setPixelSize(std::max(12, road.width() / 5));
    p.setFont(f);
    const QRect band(road.left(), road.center().y() - f.pixelSize(), road.width(),
                     2 * f.pixelSize());
    p.fillRect(band, QColor(20, 20, 20, 200));
    p.setPen(QColor(255, 230, 60));
    p.drawText(band, Qt::AlignCenter, kPauseText);
    p.restore();
}

void ShowRoadToReaders(QWidget* road, bool paused, bool lightsShown,
                       const StartLight (&lights)[3]) {
    QString wanted;
    if (paused) {
        wanted = kPauseText;
    } else if (lightsShown) {
        // The lights turn red one by one and then all green together.
        const auto lit = [&lights](StartLight l) {
            return std::find(lights, lights + 3, l) != lights + 3;
        };
        if (lit(StartLight::vihree))
            wanted = QString::fromUtf8("Vihreä valo");
        else if (lit(StartLight::punanen))
            wanted = QStringLiteral("Punainen valo");
    }
    // Set only on a change: each change is an event the reader speaks.
    if (road->accessibleDescription() != wanted) road->setAccessibleDescription(wanted);
}

}  // namespace vorsti
