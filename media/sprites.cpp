// Pictures the screens load beyond their backgrounds: race sprites, trophies, logos,
// flags, magazine pictures, the settings screen's masked pairs and the mouse pointer.
#include <QPainterPath>
#include <cmath>

#include "catalogue.h"
#include "draw.h"

namespace media {
namespace {

// Masked drawing pairs: the mask is white where the background shows and black
// where the picture goes; the picture is black outside its shape.
QImage maskOf(const QImage& picture) {
    // Reads the pixels as they lie, with no conversion, so the picture must be 32-bit with alpha.
    // The threshold of 128 must match the one in onBlack: each pixel is then black here and
    // coloured there, or white here and black there, with no fringe between.
    QImage mask(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            dst[x] = qAlpha(src[x]) >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return mask;
}

QImage onBlack(const QImage& picture) {
    QImage out(picture.size(), QImage::Format_RGB32);
    // If the picture holds premultiplied colours, this undoes it. A half-transparent red edge then
    // becomes full red when made opaque below, not a dark one.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The kept pixels are forced opaque, because the pair carries its shape in the mask and
        // not in alpha.
        for (int x = 0; x < argb.width(); ++x)
            dst[x] = qAlpha(src[x]) >= 128 ? (src[x] | 0xff000000u) : qRgb(0, 0, 0);
    }
    return out;
}

// An unlit lamp ignores the colour and is plain grey, so one dark picture can stand for any lamp.
// The size is the same in both states, so one can replace the other in place.
QImage light(QColor colour, bool lit) {
    QImage img = blankImage(33, 33, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    // The gradient's centre lies up and left of the disc's own centre at 16.5, 16.5, which makes
    // the lamp look round and lit from there.
    QRadialGradient g(13, 12, 18);
    if (lit) {
        g.setColorAt(0, colour.lighter(190));
        g.setColorAt(0.45, colour);
        g.setColorAt(1, colour.darker(200));
    } else {
        g.setColorAt(0, QColor(70, 70, 70));
        g.setColorAt(1, QColor(20, 20, 20));
    }
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 29, 29));
    // Without this the glint would get the grey rim too. It is fainter on an unlit lamp but still
    // there, as on glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 170 : 50));
    p.drawEllipse(QRectF(8, 6, 8, 5));  // glint
    return img;
}

// Both states share one canvas size, so the caller's position holds when one is swapped for the
// other.
QImage hare(bool alive) {
    QImage img = blankImage(26, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fur(150, 120, 90);
    p.setPen(QPen(fur.darker(160), 0.8));
    p.setBrush(fur);
    if (alive) {
        p.drawEllipse(QRectF(4, 8, 14, 10));  // body
        p.drawEllipse(QRectF(15, 5, 8, 7));   // head
        p.drawEllipse(QRectF(17, 0, 3, 7));   // ears
        p.drawEllipse(QRectF(20, 0, 3, 7));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2, 10, 4, 4));  // tail
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(20, 7, 1.6, 1.6));
    } else {
        // The stain goes down first and the body over it; the other order would hide the hare.
        p.setBrush(QColor(150, 20, 20));
        p.drawEllipse(QRectF(0, 9, 26, 10));  // the stain
        p.setBrush(fur.darker(120));
        p.drawEllipse(QRectF(3, 11, 18, 5));  // flattened
        p.drawEllipse(QRectF(18, 10, 6, 3));
    }
    return img;
}

QImage oilPatch() {
    QImage img = blankImage(40, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A seed of its own, so changes to other pictures do not alter this one.
    Rng rng(7);
    // The blobs are slightly see-through and overlap, so the patch is darkest in the middle and
    // uneven at the edge. The largest may pass the border by about a pixel and are cut there.
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(15, 12, 10, 200));
        p.drawEllipse(QPointF(rng.range(8, 32), rng.range(5, 15)), rng.range(4, 9),
                      rng.range(3, 6));
    }
    p.setBrush(QColor(90, 60, 140, 90));  // rainbow sheen
    p.drawEllipse(QPointF(18, 9), 6, 3);
    p.setBrush(QColor(200, 200, 200, 90));  // smoke
    p.drawEllipse(QPointF(26, 6), 9, 5);
    return img;
}

QImage debris() {
    QImage img = blankImage(30, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(9);
    for (int i = 0; i < 14; ++i) {
        QPolygonF piece;
        // Corners lie at most 3.5 from the centre, and the centre keeps 4 away from the edges, so
        // no piece is cut off by the 30 by 24 canvas.
        const QPointF c(rng.range(4, 26), rng.range(4, 20));
        for (int k = 0; k < 3; ++k)
            piece << c + QPointF(rng.range(-3.5, 3.5), rng.range(-3.5, 3.5));
        p.setPen(QPen(QColor(40, 40, 40), 0.6));
        // Pieces 0, 3, 6, 9 and 12 are brown and the other nine grey, so it looks like metal with
        // some rust.
        p.setBrush(i % 3 ? QColor(170, 170, 175) : QColor(90, 60, 40));
        p.drawPolygon(piece);
    }
    return img;
}

QImage revCounter() {
    // The game draws the needle itself from the bottom centre; the scale reads 0 to 28.
    QImage img = blankImage(109, 49, QColor(15, 15, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pivot of the dial. Face, red zone, ticks and numbers are all placed from it, so the dial
    // moves as one if it changes; a radius of 43 leaves 2 pixels at the top.
    const QPointF c(54.5, 45);
    p.setPen(QPen(QColor(160, 160, 170), 1));
    p.setBrush(QColor(30, 30, 38));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // is the upper half.
    p.drawPie(QRectF(c.x() - 43, c.y() - 43, 86, 86), 0, 180 * 16);
    p.setPen(QPen(QColor(220, 40, 30), 5, Qt::SolidLine, Qt::FlatCap));
    // The arc covers the last 35 degrees at the right, from about 22.6 on the scale. The flat cap
    // keeps the wide pen from running past its ends.
    p.drawArc(QRectF(c.x() - 37, c.y() - 37, 74, 74), 0, 35 * 16);  // red zone
    p.setFont(sansFont(7, true));
    for (int r = 0; r <= 28; r += 2) {
        // Maps 0 to the left end, 14 straight up and 28 to the right end. The sine is negated
        // below because y grows downwards in an image.
        const double a = M_PI - M_PI * r / 28.0;
        const QPointF dir(std::cos(a), -std::sin(a));
        // Ticks from 24 up are red, and those that carry a number are drawn twice as thick.
        p.setPen(QPen(r >= 24 ? QColor(255, 80, 60) : Qt::white, r % 4 ? 1 : 2));
        p.drawLine(c + dir * 33, c + dir * 41);
        if (r % 4 == 0) {
            p.setPen(Qt::white);
            // Four scale units make one number, so the face reads 0 to 7, and with the x1000
            // caption the scale's 28 stands for 7000.
            p.drawText(QRectF(c.x() + dir.x() * 25 - 7, c.y() + dir.y() * 25 - 6, 14, 10),
                       Qt::AlignCenter, QString::number(r / 4));
        }
    }
    p.setPen(QColor(180, 180, 190));
    p.drawText(QRectF(0, 26, 109, 12), Qt::AlignCenter, "x1000");
    return img;
}

QImage digitalBar() {
    QImage img = blankImage(135, 25, QColor(10, 10, 10));
    QPainter p(&img);
    // The gradient spans the whole picture while the fill leaves a 2-pixel border, so the bar's
    // ends fall just short of the end colours.
    QLinearGradient g(0, 0, 135, 0);
    g.setColorAt(0, QColor(0, 70, 0));
    g.setColorAt(0.75, QColor(80, 80, 0));
    g.setColorAt(1, QColor(100, 0, 0));
    p.fillRect(2, 2, 131, 21, g);
    p.setPen(QColor(200, 200, 200));
    // Ticks at 2, 15 and so on to 132: eleven marks around ten equal steps.
    for (int x = 2; x < 135; x += 13) p.drawLine(x, 19, x, 23);
    return img;
}

QImage extraGauges() {
    QImage img = blankImage(110, 36, QColor(20, 20, 25));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* labels[] = {"TEMP", "ÖLJY", "BENSA"};
    for (int i = 0; i < 3; ++i) {
        // Centres at 18, 55 and 92 with a radius of 16 leave 5 pixels between the dials and 2 at
        // the outer edges.
        const QPointF c(18 + i * 37, 30);
        p.setPen(QPen(QColor(170, 170, 180), 1));
        p.setBrush(QColor(40, 40, 48));
        p.drawPie(QRectF(c.x() - 16, c.y() - 16, 32, 32), 0, 180 * 16);
        p.setPen(QPen(QColor(220, 50, 40), 3, Qt::SolidLine, Qt::FlatCap));
        // The first two dials have their red zone at the right, the high end; the third has it at
        // the left, where the level is low.
        p.drawArc(QRectF(c.x() - 13, c.y() - 13, 26, 26), i == 2 ? 150 * 16 : 0, 30 * 16);
        p.setPen(Qt::white);
        p.setFont(sansFont(6, true));
        // The labels are UTF-8, so they are decoded explicitly for the sake of the Ö.
        p.drawText(QRectF(c.x() - 16, c.y() - 11, 32, 8), Qt::AlignCenter,
                   QString::fromUtf8(labels[i]));
    }
    return img;
}

QImage fuzzyDice() {
    QImage img = blankImage(30, 34);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 230, 230), 1));
    p.drawLine(QPointF(15, 0), QPointF(9, 12));
    p.drawLine(QPointF(15, 0), QPointF(21, 14));
    Rng rng(3);
    // Position and colour of each die. The first colour is compared again below to choose the
    // dots, so change it in both places.
    for (auto [x, y, col] :
         {std::tuple{1.0, 11.0, QColor(240, 240, 240)}, {13.0, 16.0, QColor(230, 40, 60)}}) {
        p.setPen(Qt::NoPen);
        // The tufts are scattered over a square slightly larger than the face. The face is painted
        // on top afterwards, which leaves a ragged fringe round a clean die.
        for (int i = 0; i < 40; ++i) {  // fluff
            p.setBrush(col.darker(100 + rng.below(40)));
            p.drawEllipse(QPointF(x + rng.range(0, 16), y + rng.range(0, 16)), 1.5, 1.5);
        }
        p.setBrush(col);
        p.drawRoundedRect(QRectF(x + 1, y + 1, 14, 14), 3, 3);
        p.setBrush(col == QColor(240, 240, 240) ? Qt::black : Qt::white);
        // Three dots on the diagonal; offset 8 is the middle of the face, which spans 1 to 15.
        for (auto [dx, dy] : {std::pair{4, 4}, {8, 8}, {12, 12}})
            p.drawEllipse(QPointF(x + dx, y + dy), 1.3, 1.3);
    }
    return img;
}

QImage steeringWheel() {
    QImage img = blankImage(60, 27);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The upper half of a three-spoke rally wheel seen from the seat.
    p.setPen(QPen(QColor(25, 25, 25), 6));
    p.setBrush(Qt::NoBrush);
    // The full ellipse would be centred at 30, 27, on the bottom edge of the picture, so its upper
    // half fits exactly.
    p.drawArc(QRectF(4, 3, 52, 48), 0, 180 * 16);
    p.setPen(QPen(QColor(190, 190, 195), 4));
    p.drawLine(QPointF(8, 24), QPointF(52, 24));
    p.setPen(QPen(QColor(230, 30, 30), 3));
    // Drawn after the rim so that the marker lies on top of it.
    p.drawLine(QPointF(30, 3), QPointF(30, 9));  // top marker
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(22, 17, 16, 10));
    return img;
}

// The index must be 0 to 9, as both tables hold ten entries and neither is checked. A new trophy
// needs a metal and a mark here.
QImage trophy(int index) {
    static const QColor metals[] = {
        QColor(235, 190, 50), QColor(200, 200, 210), QColor(230, 120, 30),  QColor(90, 160, 230),
        QColor(250, 215, 90), QColor(190, 120, 70),  QColor(150, 150, 150), QColor(200, 60, 60),
        QColor(60, 170, 90),  QColor(170, 90, 200)};
    static const char* marks[] = {"SM",    "1000", "TF",   "CUP", "MM",
                                  "PIKKU", "HIST", "TAKA", "ETU", "TUNE"};
    QImage img = blankImage(32, 44);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCup(p, QRectF(1, 1, 30, 34), metals[index], index % 3 != 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20));
    p.drawRect(QRectF(4, 35, 24, 9));  // plinth
    // Marks longer than three letters, such as PIKKU or 1000, get the smaller font so they fit the
    // 24-pixel plinth.
    p.setFont(sansFont(QString(marks[index]).size() > 3 ? 5.5 : 7, true));
    p.setPen(QColor(255, 230, 150));
    p.drawText(QRectF(4, 35, 24, 9), Qt::AlignCenter, marks[index]);
    return img;
}

QImage logo(int index, const QString& name) {
    // Each sponsor its own colours and lettering, to fit a bonnet sticker.
    const int hue = (index * 83) % 360;
    // Every third logo is pale and every fourth, from index 1, is dark. Index 9 is both, a dark
    // greyish one.
    const QColor back = QColor::fromHsv(hue, index % 3 == 0 ? 40 : 220, index % 4 == 1 ? 60 : 230);
    // Dark or strongly coloured backs get white ink, which leaves dark blue for the pale, bright
    // ones: indexes 0, 3 and 6 get it, but 9 is dark and does not.
    const QColor ink =
        back.value() < 128 || back.saturation() > 150 ? QColor(255, 255, 255) : QColor(20, 20, 60);
    QImage img = blankImage(32, 16, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    if (index % 2)
        p.drawRect(QRectF(0.5, 0.5, 31, 15));
    else
        p.drawEllipse(QRectF(0.5, 0.5, 31, 15));
    double px = 11;
    QFont f = sansFont(px, true, index % 5 == 2);
    // Shrinks by half a step from 11 until the name fits 30 pixels or the size reaches 6, below
    // which it could not be read.
    while (QFontMetricsF(f).horizontalAdvance(name) > 30 && px > 6)
        f = sansFont(px -= 0.5, true, index % 5 == 2);
    p.setFont(f);
    QString text = name;
    // Reached at the smallest size if the name is still too wide. The size is not raised again for
    // the shortened text.
    if (QFontMetricsF(f).horizontalAdvance(text) > 30)
        text = name.section(' ', 0, 0);  // "Carlsberg Beer" -> "Carlsberg"
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 32, 16), Qt::AlignCenter, text);
    return img;
}

QImage flag(const QString& country) {
    // Starting from white means that the white stripes and fields need no drawing. A name that
    // matches nothing below gives a plain white flag with a frame.
    QImage img = blankImage(30, 18, Qt::white);
    QPainter p(&img);
    if (country == "englanti") {
        p.fillRect(13, 0, 4, 18, QColor(200, 16, 46));
        p.fillRect(0, 7, 30, 4, QColor(200, 16, 46));
    } else if (country == "usa") {
        // Each stripe is 18/13, about 1.4 pixels high, so fractional rectangles are used; whole
        // pixels could not share 18 rows among 13. Even numbers are red, which makes seven red and
        // six white.
        for (int i = 0; i < 13; ++i)
            p.fillRect(QRectF(0, i * 18.0 / 13, 30, 18.0 / 13),
                       i % 2 ? QColor(Qt::white) : QColor(178, 34, 52));
        // Painted after the stripes to cover their upper left part. The dots below stand for
        // stars, three rows of four, as single ones would not show at this size.
        p.fillRect(0, 0, 13, 10, QColor(60, 59, 110));
        p.setPen(Qt::white);
        for (int y = 2; y < 10; y += 3)
            for (int x = 2; x < 13; x += 3) p.drawPoint(x, y);
    } else if (country == "saksa") {
        p.fillRect(0, 0, 30, 6, Qt::black);
        p.fillRect(0, 6, 30, 6, QColor(221, 0, 0));
        p.fillRect(0, 12, 30, 6, QColor(255, 206, 0));
    } else if (country == "ranska") {
        p.fillRect(0, 0, 10, 18, QColor(0, 85, 164));
        p.fillRect(20, 0, 10, 18, QColor(239, 65, 53));
    } else if (country == "venäjä") {
        p.fillRect(0, 6, 30, 6, QColor(0, 57, 166));
        p.fillRect(0, 12, 30, 6, QColor(213, 43, 30));
    }
    p.setPen(QColor(60, 60, 60));
    // The outline of a one-pixel pen reaches one pixel beyond the given width and height, so 29 by
    // 17 just fits 30 by 18.
    p.drawRect(0, 0, 29, 17);
    return img;
}

// Numbers 1 to 3 have scenes of their own and any other number gets the flag, which is how the
// job's fourth picture is made.
QImage magazinePicture(int n) {
    QImage img = blankImage(140, 100, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Fills the whole picture, so each scene must call it before drawing anything else.
    auto sky = [&](QColor top, QColor bottom) {
        QLinearGradient g(0, 0, 0, img.height());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(img.rect(), g);
    };
    switch (n) {
        case 1: {  // a car on the strip with smoking tyres
            sky(QColor(120, 170, 230), QColor(230, 230, 240));
            p.fillRect(0, 60, 140, 40, QColor(70, 70, 70));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(220, 30, 30));
            p.drawRoundedRect(QRectF(25, 50, 80, 18), 5, 5);
            p.drawRoundedRect(QRectF(45, 40, 40, 14), 5, 5);
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(30, 60, 16, 16));
            p.drawEllipse(QRectF(84, 60, 16, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 240, 240, 150));
            // The puffs move right and up while they grow, from 10 by 7 at the wheel to 18 by 11,
            // like smoke drifting off behind the car.
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(QPointF(100 + i * 8, 66 - i * 4), 10 + i * 2, 7 + i);
            break;
        }
        case 2: {  // an engine bay
            sky(QColor(60, 60, 70), QColor(20, 20, 25));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(180, 180, 190));
            p.drawRect(QRectF(35, 35, 70, 45));
            p.setBrush(QColor(200, 40, 40));
            p.drawRect(QRectF(30, 25, 80, 12));
            p.setBrush(QColor(220, 220, 225));
            p.drawEllipse(QRectF(55, 8, 30, 20));
            break;
        }
        case 3: {  // the winner's podium
            sky(QColor(250, 230, 170), QColor(200, 160, 80));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 70, 40));
            p.drawRect(QRectF(20, 70, 30, 30));
            p.drawRect(QRectF(55, 55, 30, 45));
            p.drawRect(QRectF(90, 78, 30, 22));
            drawCup(p, QRectF(58, 12, 24, 40), QColor(240, 200, 60));
            break;
        }
        default: {  // a chequered flag
            sky(QColor(90, 140, 220), QColor(180, 210, 250));
            p.setPen(QPen(QColor(80, 60, 40), 3));
            p.drawLine(30, 10, 30, 95);
            // The shift depends on the column alone, so all squares in a column move together and
            // the cloth ripples without gaps inside a column.
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    p.fillRect(QRectF(32 + x * 12, 12 + y * 10 + std::sin(x * 0.8) * 4, 12, 10),
                               (x + y) % 2 ? Qt::black : Qt::white);
            break;
        }
    }
    // Qt allows one active painter per image, so the first must end before the second begins. The
    // new one has default settings, with no brush and no smoothing, so the frame is crisp and does
    // not fill the scene.
    p.end();
    QPainter q(&img);
    q.setPen(QPen(Qt::white, 2));
    q.drawRect(1, 1, 138, 98);
    return img;
}

QImage tyre(int pressure) {
    // 1 hard, 2 normal, 3 soft: the lower the pressure the flatter the tyre sits.
    QImage img = blankImage(40, 40, QColor(230, 230, 230));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // How many pixels the top sinks: none, 3 or 7. Any pressure other than 1 or 2 counts as soft.
    const double squash = pressure == 1 ? 0 : pressure == 2 ? 3 : 7;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(25, 25, 25));
    // What is added to the top is taken from the height, so the bottom stays on the ground at 38,
    // and the tyre widens by a third of the squash on each side. A squash of 3 gives x 1, y 5, 38
    // wide and 33 high.
    p.drawRoundedRect(QRectF(2 - squash / 3, 2 + squash, 36 + squash * 2 / 3, 36 - squash), 16, 16);
    p.setBrush(QColor(180, 180, 190));
    // The rim sinks by half as much and keeps its lower edge at 28.
    p.drawEllipse(QRectF(12, 12 + squash / 2, 16, 16 - squash / 2));
    p.fillRect(0, 38, 40, 2, QColor(90, 90, 90));
    return img;
}

QImage wheels(int style) {
    // Side view of the front (left) and rear wheels; 1 alloy, 2 steel, 3 carbon.
    QImage img = blankImage(120, 36);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The left edges of the two wheels. Their centres, 19 and 101, lie 82 apart, the same distance
    // as the wheel arches in bodySide; move them together.
    for (double x : {2.0, 84.0}) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(25, 25, 25));
        p.drawEllipse(QRectF(x, 1, 34, 34));
        const QColor rim = style == 1   ? QColor(210, 210, 220)
                           : style == 2 ? QColor(110, 110, 115)
                                        : QColor(50, 50, 55);
        p.setBrush(rim);
        p.drawEllipse(QRectF(x + 7, 8, 20, 20));
        // The carbon rim is nearly black, so its spokes are drawn lighter than the rim; on the
        // other two they are darker.
        p.setPen(QPen(style == 3 ? QColor(120, 120, 130) : rim.darker(160), style == 2 ? 1 : 2));
        const int spokes = style == 1 ? 5 : style == 2 ? 8 : 3;
        for (int i = 0; i < spokes; ++i) {
            // Spokes are spread evenly over the circle: 72 degrees apart for five, 45 for eight,
            // 120 for three. They end 1 pixel inside the rim's radius of 10.
            const double a = i * 2 * M_PI / spokes;
            p.drawLine(QPointF(x + 17, 18),
                       QPointF(x + 17 + 9 * std::cos(a), 18 + 9 * std::sin(a)));
        }
    }
    return img;
}

QImage bodySide(int pose) {
    // 1 level, 2 nose down, 3 nose up; the front is on the left.
    QImage img = blankImage(128, 44);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the picture so the body tilts about its centre. Without
    // the two moves it would turn about the top left corner and slide away.
    p.translate(64, 22);
    // Positive angles turn clockwise on screen, which lifts the left side. As the front is on the
    // left, -4 dips the nose and 4 raises it.
    p.rotate(pose == 1 ? 0 : pose == 2 ? -4 : 4);
    p.translate(-64, -22);
    QPainterPath body;
    body.moveTo(4, 30);
    body.lineTo(6, 20);
    body.lineTo(34, 16);
    body.lineTo(50, 4);
    body.lineTo(88, 4);
    body.lineTo(104, 16);
    body.lineTo(124, 18);
    body.lineTo(124, 32);
    body.lineTo(110, 32);
    // From three o'clock over the top to nine o'clock, so the outline runs right to left and cuts
    // a half-round arch 14 pixels in radius. The arch at the front is made the same way.
    body.arcTo(QRectF(88, 18, 28, 28), 0, 180);
    body.lineTo(40, 32);
    body.arcTo(QRectF(6, 18, 28, 28), 0, 180);
    body.closeSubpath();
    p.setPen(QPen(QColor(40, 10, 10), 1));
    QLinearGradient g(0, 0, 0, 36);
    g.setColorAt(0, QColor(240, 70, 60));
    g.setColorAt(1, QColor(140, 20, 20));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(140, 190, 230));
    QPolygonF glass;
    // The windows are separate shapes painted on the finished body, and the gap between 68 and 71
    // is the door pillar. They tilt with the body because the transform is still set.
    glass << QPointF(52, 7) << QPointF(68, 7) << QPointF(68, 16) << QPointF(39, 16);
    p.drawPolygon(glass);
    QPolygonF glass2;
    glass2 << QPointF(71, 7) << QPointF(86, 7) << QPointF(99, 16) << QPointF(71, 16);
    p.drawPolygon(glass2);
    p.setBrush(QColor(255, 250, 190));
    p.drawRect(QRectF(5, 21, 5, 4));  // headlamp at the front
    return img;
}

QImage pointer() {
    QImage img = blankImage(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    // The tip sits one pixel in from the corner, so the 1.5-pixel outline is not cut off there.
    // drawPolygon closes the shape from the last point back to the tip.
    arrow << QPointF(1, 1) << QPointF(1, 23) << QPointF(7, 18) << QPointF(11, 28) << QPointF(15, 26)
          << QPointF(11, 17) << QPointF(19, 17);
    p.setPen(QPen(Qt::black, 1.5));
    QLinearGradient g(0, 0, 20, 28);
    g.setColorAt(0, QColor(255, 230, 60));
    g.setColorAt(1, QColor(230, 120, 0));
    p.setBrush(g);
    p.drawPolygon(arrow);
    return img;
}

}  // namespace

// Adds three jobs and draws nothing itself; the pictures are made when a job is called. The jobs
// capture nothing, so none depends on another having run.
void addSpriteJobs(std::vector<Job>& jobs) {
    jobs.push_back([](const Pack& pack) {
        pack.writePng("kuvat/kisa/punanen.png", light(QColor(240, 20, 10), true));
        pack.writePng("kuvat/kisa/vihree.png", light(QColor(30, 230, 40), true));
        pack.writePng("kuvat/kisa/musta.png", light(Qt::black, false));
        pack.writePng("kuvat/kisa/jänis1.png", hare(true));
        pack.writePng("kuvat/kisa/jänis2.png", hare(false));
        pack.writePng("kuvat/kisa/läikkä.png", oilPatch());
        pack.writePng("kuvat/kisa/palaset.png", debris());
        pack.writePng("kuvat/kisa/analogi.png", revCounter());
        pack.writePng("kuvat/kisa/digitaali.png", digitalBar());
        pack.writePng("kuvat/kisa/mittaristo.png", extraGauges());
        pack.writePng("kuvat/kisa/nopat.png", fuzzyDice());
        // Drawn once and used for both files, so the mask and the picture come from the same
        // pixels and match exactly.
        const QImage wheel = steeringWheel();
        pack.writePng("kuvat/kisa/ratti1.png", onBlack(wheel));
        pack.writePng("kuvat/kisa/ratti2.png", maskOf(wheel));
        pack.writePng("kuvat/osoitin.png", pointer());
    });
    jobs.push_back([](const Pack& pack) {
        // The position in the table selects the metal and mark, and the control gives the file
        // name. Reordering the table therefore changes which cup goes with which name.
        for (int i = 0; i < int(std::size(kTrophies)); ++i)
            pack.writePng(QString("kuvat/pokaalit/%1.png").arg(kTrophies[i].control), trophy(i));
        for (int i = 0; i < int(std::size(kSponsors)); ++i)
            pack.writePng(QString("kuvat/sponsorit/%1.png").arg(kSponsors[i].control),
                          logo(i, QString::fromUtf8(kSponsors[i].name)));
        // Each string is both the file name and the key that flag compares, so a new country needs
        // a branch there or it comes out white.
        for (const char* c : {"englanti", "usa", "saksa", "ranska", "venäjä"})
            pack.writePng(QString("kuvat/maailma/%1.png").arg(QString::fromUtf8(c)),
                          flag(QString::fromUtf8(c)));
        for (int n = 1; n <= 4; ++n)
            pack.writePng(QString("kuvat/lehti/kuva%1.png").arg(n), magazinePicture(n));
    });
    jobs.push_back([](const Pack& pack) {
        for (int n = 1; n <= 3; ++n)
            pack.writePng(QString("kuvat/säädöt/paine%1.png").arg(n), tyre(n));
        // Pairs in drawing order: the odd number is the mask, the even one the picture.
        for (int n = 1; n <= 3; ++n) {
            // Maps the file number to a wheel style, so the order of the files can change without
            // touching wheels.
            static const int wheelStyle[] = {1, 2, 3};  // alloy, other, carbon
            const QImage w = wheels(wheelStyle[n - 1]);
            // For n = 1, 2, 3 the masks get 1, 3, 5 and the pictures 2, 4, 6.
            pack.writePng(QString("kuvat/säädöt/alusta%1.png").arg(2 * n - 1), maskOf(w));
            pack.writePng(QString("kuvat/säädöt/alusta%1.png").arg(2 * n), onBlack(w));
            // Here n is the pose itself, so files 1 and 2 are level, 3 and 4 nose down, 5 and 6
            // nose up.
            const QImage b = bodySide(n);
            pack.writePng(QString("kuvat/säädöt/kori%1.png").arg(2 * n - 1), maskOf(b));
            pack.writePng(QString("kuvat/säädöt/kori%1.png").arg(2 * n), onBlack(b));
        }
    });
}

}  // namespace media
