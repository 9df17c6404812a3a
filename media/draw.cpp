/*
 * Paints gradients, grain, outlined text and a trophy cup for the picture generators. fillGradient
 * and addNoise change a whole image in place, and grain goes on after the fill because it shifts
 * pixels already there. outlinedText and drawCup draw through a painter the caller has open, and
 * restore its state before they return.
 */
#include "draw.h"

#include <QPainterPath>
#include <algorithm>

namespace media {

void fillGradient(QImage& image, QColor top, QColor bottom) {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
}

// Reads each scan line as QRgb, so the image must have a 32-bit format.
void addNoise(QImage& image, int amount, std::uint32_t seed) {
    Rng rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0) continue;
            // One shift serves all three channels, so the grain changes brightness rather than
            // hue. With amount 5 the remainder is 0 to 10, and the shift -5 to 5.
            const int d = int(rng.next() % unsigned(2 * amount + 1)) - amount;
            // Scales the shift by alpha and caps the channel at alpha, as premultiplied pixels
            // require: at alpha 128 a shift of 10 becomes 5, and the result stays within 0 to 128.
            auto c = [&](int v) { return std::clamp(v + d * a / 255, 0, a); };
            line[x] = qRgba(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])), a);
        }
    }
}

void outlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor fill,
                  QColor outline, double width) {
    p.save();
    p.setPen(outline);
    // Eight copies, shifted by half the width, form the outline; the fill goes on last and covers
    // their middle.
    for (double dx : {-width / 2, 0.0, width / 2})
        for (double dy : {-width / 2, 0.0, width / 2})
            if (dx != 0 || dy != 0) p.drawText(box.translated(dx, dy), flags, text);
    p.setPen(fill);
    p.drawText(box, flags, text);
    p.restore();
}

// Every position is a fraction of the box, so the cup stretches with it; only the line widths have
// a lower limit.
void drawCup(QPainter& p, const QRectF& r, QColor metal, bool handles) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, metal.darker(170));
    g.setColorAt(0.35, metal.lighter(160));
    g.setColorAt(1, metal.darker(150));
    p.setPen(QPen(metal.darker(250), std::max(1.0, w / 30)));
    p.setBrush(g);
    // base, stem, bowl
    p.drawRect(QRectF(r.left() + w * 0.22, r.top() + h * 0.86, w * 0.56, h * 0.13));
    p.drawRect(QRectF(r.left() + w * 0.30, r.top() + h * 0.78, w * 0.40, h * 0.08));
    p.drawRect(QRectF(r.left() + w * 0.45, r.top() + h * 0.58, w * 0.10, h * 0.20));
    QPainterPath bowl;
    bowl.moveTo(r.left() + w * 0.18, r.top() + h * 0.05);
    bowl.lineTo(r.left() + w * 0.82, r.top() + h * 0.05);
    bowl.cubicTo(r.left() + w * 0.82, r.top() + h * 0.45, r.left() + w * 0.65, r.top() + h * 0.60,
                 r.left() + w * 0.5, r.top() + h * 0.60);
    bowl.cubicTo(r.left() + w * 0.35, r.top() + h * 0.60, r.left() + w * 0.18, r.top() + h * 0.45,
                 r.left() + w * 0.18, r.top() + h * 0.05);
    p.drawPath(bowl);
    if (handles) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metal.darker(130), std::max(1.5, w / 12)));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: half a
        // turn from 90 gives the left handle, from -90 the right one.
        p.drawArc(QRectF(r.left() + w * 0.02, r.top() + h * 0.10, w * 0.28, h * 0.28), 90 * 16,
                  180 * 16);
        p.drawArc(QRectF(r.left() + w * 0.70, r.top() + h * 0.10, w * 0.28, h * 0.28), -90 * 16,
                  180 * 16);
    }
    p.restore();
}

}  // namespace media
