// Screen backgrounds, the hub's menu buttons, the part pictures and the intro slides.
#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "draw.h"

namespace media {
namespace {

QString labelOf(const QString& file) {
    // Built on the first call and just read afterwards. The keys are lower case without digit or
    // extension, so both pictures of a button share one entry.
    static const QHash<QString, QString> labels = {
        {"tilanne", "Tilanne"},    {"kauppa", "Autokauppa"}, {"tekniikka", "Tekniikka"},
        {"työstö", "Työstö"},      {"säädöt", "Säädöt"},     {"spon", "Sponsorit"},
        {"talli", "Talli"},        {"taulu", "Taulukko"},    {"veto", "Pitkäveto"},
        {"lehti", "Lehti"},        {"osa", "Osakisat"},      {"pitkä", "1000 m"},
        {"vartti", "Varttimaili"}, {"cup", "Cup"},           {"loppu", "Lopeta"}};
    QString base = file.toLower();
    // Counts on one digit plus a four-character extension: "kauppa1.jpg" becomes "kauppa" and is
    // shown as "Autokauppa". A name without an entry is shown as its own base.
    base.chop(5);  // "1.jpg" / "2.jpg"
    return labels.value(base, base);
}

// Both states share size, outline and text box, and differ in colour alone, so swapping one
// picture for the other moves nothing on the button.
QImage menuButton(const QString& label, bool lit) {
    const int w = 81, h = 40;
    QImage img = blankImage(w, h, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    if (lit) {
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(0.5, QColor(255, 190, 40));
        g.setColorAt(1, QColor(200, 110, 0));
    } else {
        g.setColorAt(0, QColor(95, 105, 125));
        g.setColorAt(0.5, QColor(55, 62, 78));
        g.setColorAt(1, QColor(30, 34, 44));
    }
    p.setPen(QPen(lit ? QColor(255, 255, 210) : QColor(140, 150, 170), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    // Labels over nine characters get the smaller font to fit 81 pixels: "Tekniikka" has nine and
    // stays at 13, "Autokauppa" has ten and drops to 11.
    p.setFont(sansFont(label.size() > 9 ? 11 : 13, true));
    if (lit)
        outlinedText(p, QRectF(0, 0, w, h), Qt::AlignCenter, label, QColor(40, 20, 0),
                     QColor(255, 255, 220), 1.5);
    else
        outlinedText(p, QRectF(0, 0, w, h), Qt::AlignCenter, label, QColor(235, 235, 240),
                     QColor(0, 0, 0), 1.5);
    return img;
}

// ---- backgrounds -------------------------------------------------------

QImage gradientNoise(int w, int h, QColor top, QColor bottom, int noise, std::uint32_t seed) {
    // The common ground of most backdrops here. Callers draw their own details on the returned
    // image, and they pass different seeds so the grain is not the same from one backdrop to the
    // next.
    QImage img = blankImage(w, h, Qt::black);
    fillGradient(img, top, bottom);
    addNoise(img, noise, seed);
    return img;
}

// Draws over whatever the image already holds, so it has to come after the background. The lines
// are translucent and let the gradient through.
void speedLines(QImage& img, QColor c, int count, std::uint32_t seed) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double y = rng.range(0, img.height());
        // Starting up to 200 pixels left of the picture lets streaks enter across that edge;
        // otherwise the left side would look emptier than the rest.
        const double x = rng.range(-200, img.width());
        QColor k = c;
        k.setAlpha(int(rng.range(20, 90)));
        p.setPen(QPen(k, rng.range(1, 4)));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(80, 300), y - rng.range(20, 80)));
    }
}

QImage bricks(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(70, 60, 58), QColor(35, 30, 30), 10, 11);
    QPainter p(&img);
    p.setPen(QPen(QColor(25, 22, 22), 2));
    // Courses are 24 pixels high and bricks 60 wide. Odd courses start 30 pixels in, which gives
    // the half-brick offset of a real wall.
    for (int y = 0, row = 0; y < h; y += 24, ++row) {
        p.drawLine(0, y, w, y);
        for (int x = (row % 2) * 30; x < w; x += 60) p.drawLine(x, y, x, y + 24);
    }
    // A floor and a warm light over the work bench.
    QRadialGradient light(w / 2.0, h * 0.3, w * 0.6);
    light.setColorAt(0, QColor(255, 220, 150, 90));
    // The outer stop is fully transparent. A gradient goes on with its last colour beyond the
    // radius, so an opaque stop here would paint over the corners of the wall.
    light.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), light);
    // The floor comes after the light, so the glow stays on the wall and the bottom quarter keeps
    // its dark tone.
    p.fillRect(QRect(0, h * 3 / 4, w, h / 4), QColor(45, 45, 50, 230));
    return img;
}

// The dealership's yard: the vehicles stand above the yellow line, the counter with the
// name, price and money panels is below it (the screen is this picture's size, and its
// panels start at y = 392).
QImage asphalt(int w, int h) {
    // The line is five pixels thick and centred here, so it ends a few pixels above the panels at
    // 392. Moving it down by more than that would put it under them.
    const int line = 386;
    QImage img = gradientNoise(w, h, QColor(85, 85, 88), QColor(65, 65, 68), 28, 21);
    QPainter p(&img);
    // A translucent fill darkens the counter area while the grain of the asphalt still shows
    // through.
    p.fillRect(QRect(0, line, w, h - line), QColor(30, 30, 34, 110));
    p.setPen(QPen(QColor(240, 210, 40, 200), 5));
    p.drawLine(0, line, w, line);
    return img;
}

// A chequered flag filling the picture, waving: black and white squares, the folds a
// little lighter and darker.
QImage chequeredFlag(int w, int h) {
    // In pixels: the side of a square, the length of one fold, and how far a fold shifts the cloth
    // up or down.
    constexpr double kCell = 26, kWave = 150, kLift = 7;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The samples sit a quarter pixel in from the pixel's edges. A pixel crossed by the
            // edge of a square gets a grey between the two tones, which hides the stair steps
            // along the waves.
            double sum = 0;  // four samples a pixel, for smooth edges
            for (double sy : {0.25, 0.75})
                for (double sx : {0.25, 0.75}) {
                    const double fx = x + sx, fy = y + sy;
                    // The share of fy in the phase slants the folds; without it they would stand
                    // exactly upright.
                    const double phase = 2 * 3.14159265358979 * (fx + 0.6 * fy) / kWave;
                    // The cloth is shifted vertically alone, so the columns stay straight while
                    // the rows of squares wave.
                    const double v = fy + kLift * std::sin(phase);
                    // floor matters at the top, where v falls below 0. A plain cast would turn
                    // both -0.3 and 0.3 into cell 0 and make the first row of squares too tall.
                    // The test against 0 also works for the negative remainders that follow.
                    const bool black =
                        (int(std::floor(fx / kCell)) + int(std::floor(v / kCell))) % 2 != 0;
                    // The cosine is the slope of the fold's sine, so the shade follows the tilt of
                    // the cloth, by up to a tenth either way.
                    sum += (black ? 22 : 238) * (1.0 + 0.1 * std::cos(phase));
                }
            // The clamp is needed on white folds: 238 * 1.1 is about 262, which does not fit a
            // colour channel.
            const int level = std::clamp(int(sum / 4), 0, 255);
            img.setPixel(x, y, qRgb(level, level, level));
        }
    return img;
}

// The ground runs from a lighter to a darker shade of base. Both callers pass a translucent line
// colour, which keeps the grid faint behind the text and figures of a panel.
QImage grid(int w, int h, QColor base, QColor line, int step, std::uint32_t seed) {
    QImage img = gradientNoise(w, h, base.lighter(115), base.darker(115), 6, seed);
    QPainter p(&img);
    p.setPen(QPen(line, 1));
    for (int x = 0; x < w; x += step) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += step) p.drawLine(0, y, w, y);
    return img;
}

QImage metalPlate(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(120, 125, 130), QColor(70, 74, 80), 14, 31);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Plates repeat every 90 pixels with a gap between them. Where the size is no multiple of 90,
    // the last plates are cut by the picture's edge: at 641 wide, the eighth column shows 11
    // pixels.
    for (int y = 0; y < h; y += 90)
        for (int x = 0; x < w; x += 90) {
            p.setPen(QPen(QColor(40, 40, 45), 1));
            // Has to be reset for each plate: the rivets below leave their fill set, and the next
            // plate would be painted solid with it, hiding the grain.
            p.setBrush(Qt::NoBrush);
            p.drawRect(x + 2, y + 2, 86, 86);
            p.setBrush(QColor(160, 165, 170));
            for (auto [dx, dy] : {std::pair{8, 8}, {80, 8}, {8, 80}, {80, 80}})
                p.drawEllipse(QPointF(x + dx, y + dy), 2.5, 2.5);
        }
    return img;
}

QImage paper(int w, int h, QColor tint, bool columns) {
    QImage img = gradientNoise(w, h, tint.lighter(105), tint.darker(108), 8, 41);
    // Despite its name, the flag adds horizontal rules like lines of print, 14 pixels apart, and a
    // thick red one above them. Without it the result is blank tinted paper.
    if (columns) {
        QPainter p(&img);
        p.setPen(QPen(QColor(0, 0, 0, 30), 1));
        for (int y = 40; y < h; y += 14) p.drawLine(10, y, w - 10, y);
        p.setPen(QPen(QColor(150, 0, 0, 120), 3));
        p.drawLine(10, 30, w - 10, 30);
    }
    return img;
}

QImage pegboard(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(150, 120, 85), QColor(120, 95, 65), 8, 51);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 30));
    // Starting half a step in leaves the same margin before the first hole as on either side of a
    // hole between its neighbours.
    for (int y = 10; y < h; y += 20)
        for (int x = 10; x < w; x += 20) p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    return img;
}

QImage road(int w, int h) {
    // Both ends of the gradient have the same colour, so the surface gets its look from the noise
    // alone.
    QImage img = gradientNoise(w, h, QColor(70, 70, 72), QColor(70, 70, 72), 22, 61);
    QPainter p(&img);
    p.fillRect(0, 0, 4, h, QColor(235, 235, 235));
    p.fillRect(w - 4, 0, 4, h, QColor(235, 235, 235));
    // Dashes of 22 pixels repeat every 40. Taking 2 from the middle centres the 4 pixel line
    // between the lanes.
    for (int y = 0; y < h; y += 40) p.fillRect(w / 2 - 2, y, 4, 22, QColor(240, 220, 60));
    // Rubber laid down in both lanes by earlier launches.
    for (int lane : {w / 4, 3 * w / 4})
        for (int dx : {-14, 10}) {
            // The marks grow stronger towards the bottom of the picture. At a width of 160 the
            // lanes are centred on 40 and 120, and the left one gets marks at 26 to 32 and 50 to
            // 56.
            QLinearGradient g(0, 0, 0, h);
            g.setColorAt(0, QColor(20, 20, 20, 40));
            g.setColorAt(1, QColor(20, 20, 20, 140));
            p.fillRect(QRect(lane + dx, 0, 6, h), g);
        }
    return img;
}

// Track surroundings: the higher the class, the bigger the crowd and the brighter the stands.
QImage trackside(int w, int h, int level) {
    // One colour per level, read at level - 1, so level has to stay within 1 to 6. A new level
    // needs a colour here and a longer loop in addScreenJobs.
    static const QColor grass[] = {QColor(70, 120, 50), QColor(80, 130, 55), QColor(60, 110, 60),
                                   QColor(90, 100, 80), QColor(80, 80, 90),  QColor(40, 40, 70)};
    QImage img =
        gradientNoise(w, h, grass[level - 1].lighter(110), grass[level - 1], 18, 70 + level);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 160 pixels in the middle, the width at which addScreenJobs draws the road picture.
    const int roadLeft = w / 2 - 80, roadRight = w / 2 + 80;
    p.fillRect(roadLeft - 6, 0, roadRight - roadLeft + 12, h, QColor(200, 200, 200));  // barriers
    Rng rng(90 + level);
    // Stands widen by 12 pixels a level, from 44 at level 2 to 92 at level 6. At level 1 no stand
    // is drawn, and the value just sets how wide the crowd spreads on the grass.
    const int standWidth = 20 + level * 12;
    for (int side : {0, 1}) {
        // Both stands keep 14 pixels to the road. The left one grows outwards from there, which is
        // why its own width is subtracted.
        const int x0 = side == 0 ? roadLeft - 14 - standWidth : roadRight + 14;
        if (level >= 2) {
            p.fillRect(x0, 0, standWidth, h, QColor(110 + level * 10, 110, 120));
            p.setPen(QPen(QColor(60, 60, 70), 1));
            for (int x = x0; x < x0 + standWidth; x += 6) p.drawLine(x, 0, x, h);
        }
        // The crowd grows with the square of the level, from 30 a side at level 1 to 1080 at level
        // 6, while the stands widen evenly. So the higher classes look packed as well as larger.
        const int people = 30 * level * level;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < people; ++i) {
            p.setBrush(QColor::fromHsv(rng.below(360), 120 + rng.below(130), 150 + rng.below(100)));
            // Keeps a margin of 2 pixels, about a dot's radius, so nobody hangs over the edge of
            // the stand.
            const double x = x0 + rng.range(2, standWidth - 2);
            p.drawEllipse(QPointF(x, rng.range(0, h)), 2.2, 2.2);
        }
        if (level >= 4) {  // flood lights
            p.setBrush(QColor(255, 255, 220));
            for (int y = 40; y < h; y += 140)
                p.drawRect(side == 0 ? x0 + 2 : x0 + standWidth - 8, y, 6, 6);
        }
    }
    // Trees along the outer edge in the countryside.
    if (level <= 3) {
        // The pen is still off from the crowd. Trees reach up to 32 pixels in from the edge, and
        // at level 3 the left stand starts at 22, so some stand in front of it. At level 4 it
        // starts at 10, which leaves them no room.
        p.setBrush(QColor(30, 80, 30));
        for (int i = 0; i < 24; ++i)
            p.drawEllipse(QPointF(rng.range(0, 22), rng.range(0, h)), 10, 10),
                p.drawEllipse(QPointF(w - rng.range(0, 22), rng.range(0, h)), 10, 10);
    }
    return img;
}

QImage worldMap(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(90, 150, 210), QColor(40, 90, 160), 6, 81);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen and brush set here serve every land mass below, as blob sets none itself.
    p.setPen(QPen(QColor(60, 100, 40), 1.5));
    p.setBrush(QColor(110, 165, 80));
    // Rough continents.
    auto blob = [&](std::initializer_list<QPointF> pts) {
        // Joins the points in the given order and closes the shape back to the first. The list
        // must not be empty, because the first point is read before the loop. The points are fixed
        // pixels: another w or h would change the sea and the caption but leave the land where it
        // is.
        QPainterPath path;
        auto it = pts.begin();
        path.moveTo(*it);
        for (++it; it != pts.end(); ++it) path.lineTo(*it);
        path.closeSubpath();
        p.drawPath(path);
    };
    // Pixels as the world map shows them (its top 675 x 280): each flag's centre stands on
    // its country, England on its island across the channel from France.
    blob({{40, 44},
          {230, 36},
          {240, 80},
          {205, 100},
          {190, 130},
          {178, 160},
          {165, 188},
          {140, 196},
          {112, 184},
          {92, 150},
          {70, 115},
          {50, 80}});  // North America
    blob({{178, 206},
          {226, 210},
          {250, 232},
          {232, 258},
          {212, 274},
          {198, 250},
          {182, 226}});  // South America
    blob({{327, 100},
          {335, 62},
          {380, 52},
          {440, 40},
          {620, 38},
          {655, 78},
          {605, 122},
          {545, 146},
          {480, 140},
          {440, 134},
          {400, 138},
          {372, 152},
          {335, 164},
          {300, 168},
          {288, 152},
          {290, 135},
          {327, 134}});                                      // Eurasia
    // Its south coast lies at y = 131, and the mainland opposite starts at 134 to 135. That strip
    // of sea is a few pixels wide, so moving either outline by that much joins the two.
    blob({{294, 106}, {322, 104}, {324, 131}, {292, 131}});  // Britain
    blob({{300, 180},
          {372, 176},
          {400, 200},
          {385, 232},
          {355, 250},
          {330, 228},
          {306, 202}});                                                  // Africa
    blob({{560, 196}, {630, 189}, {650, 218}, {610, 240}, {565, 229}});  // Australia
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(sansFont(14, true));
    p.drawText(QRectF(0, h - 28, w, 24), Qt::AlignCenter, "Maailman Cup");
    return img;
}

QImage blueStart(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(20, 50, 130), QColor(5, 10, 40), 6, 91);
    // The streaks use a seed of their own, so their number or colour can change without affecting
    // the grain beneath.
    speedLines(img, QColor(120, 180, 255), 90, 92);
    return img;
}

QImage redBack(int w, int h) {
    QImage img = gradientNoise(w, h, QColor(230, 120, 110), QColor(170, 50, 45), 6, 93);
    return img;
}

// ---- small top-bar and panel pictures -----------------------------------

QImage calendar() {
    QImage img = blankImage(100, 35, QColor(240, 240, 235));
    QPainter p(&img);
    // The red band and the grid suggest a wall calendar. The lines start below the band, so it
    // stays one unbroken strip.
    p.fillRect(0, 0, 100, 9, QColor(190, 30, 30));
    p.setPen(QColor(0, 0, 0, 60));
    for (int x = 14; x < 100; x += 14) p.drawLine(x, 10, x, 35);
    for (int y = 17; y < 35; y += 8) p.drawLine(0, y, 100, y);
    p.setPen(QColor(60, 60, 60));
    // Qt draws an outline one pixel beyond the given width and height, so 99 by 34 lands on the
    // last column and row of the 100 by 35 picture. The full size would lose two sides.
    p.drawRect(0, 0, 99, 34);
    return img;
}

QImage moneyBoard() {
    QImage img = blankImage(109, 30, Qt::black);
    fillGradient(img, QColor(30, 80, 40), QColor(10, 40, 15));
    QPainter p(&img);
    p.setPen(QPen(QColor(200, 170, 60), 2));
    p.drawRect(1, 1, 106, 27);
    return img;
}

QImage visa(bool lit) {
    QImage img = blankImage(51, 30, Qt::black);
    fillGradient(img, lit ? QColor(255, 230, 120) : QColor(40, 60, 140),
                 lit ? QColor(230, 150, 20) : QColor(20, 30, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lit ? Qt::white : QColor(180, 180, 200), 1));
    // A one pixel line drawn with antialiasing is sharp when it runs through pixel centres. The
    // half pixel offset puts it there, and the frame ends at 50.5 by 29.5, inside the 51 by 30
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 50, 29), 4, 4);
    p.fillRect(5, 8, 10, 7, QColor(220, 190, 80));  // chip
    p.setFont(sansFont(10, true, true));
    outlinedText(p, QRectF(14, 12, 36, 16), Qt::AlignCenter, "Laina",
                 lit ? QColor(60, 20, 0) : Qt::white, lit ? QColor(255, 255, 220) : QColor(0, 0, 0),
                 1);
    return img;
}

QImage loanShark() {
    QImage img = gradientNoise(204, 260, QColor(40, 35, 45), QColor(15, 12, 18), 8, 101);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient lamp(102, 40, 150);
    // The lamp is centred on x = 102, the middle of the picture, and so are the head and body
    // below.
    lamp.setColorAt(0, QColor(255, 200, 100, 80));
    lamp.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), lamp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QRectF(72, 150, 60, 70));  // a shadowy figure behind the desk
    p.drawEllipse(QRectF(84, 115, 36, 40));
    // Drawn last, so the desk hides the lower end of the body, which reaches y = 220, and the
    // figure seems to sit behind it.
    p.fillRect(0, 210, 204, 50, QColor(70, 40, 20));
    return img;
}

// The loading box of the start screen (260 x 110 pixels, drawn at its own size): the title
// in the band above the progress bar's trough, which sits at y 24..54; the status text
// goes below it on a calm ground.
QImage loadingBox() {
    QImage img = blankImage(260, 110, Qt::black);
    fillGradient(img, QColor(50, 50, 58), QColor(5, 5, 15));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 170, 220), 2));
    // With a pen two pixels wide, an inset of one puts the outer edge of the frame exactly on the
    // picture's border.
    p.drawRect(QRectF(1, 1, 258, 108));
    p.setFont(sansFont(16, true, true));
    // The text box ends at y = 23, one pixel above the trough, so the bar cannot cover the title.
    outlinedText(p, QRectF(0, 2, 260, 21), Qt::AlignCenter, "Ladataan...", QColor(255, 220, 80));
    return img;
}

// The progress bar's trough (220 x 30): empty, the bar grows over it.
QImage loadingTrough() {
    QImage img = blankImage(220, 30, Qt::black);
    fillGradient(img, QColor(8, 8, 24), QColor(30, 30, 60));
    return img;
}

QImage progressBar() {
    QImage img = blankImage(400, 16, Qt::black);
    fillGradient(img, QColor(140, 255, 120), QColor(20, 140, 20));
    return img;
}

QImage fuelGauge() {
    QImage img = blankImage(34, 154, QColor(30, 30, 30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from green at the top to red at the bottom, so the colour at the level of the fuel
    // shows how little is left.
    QLinearGradient g(0, 0, 0, 154);
    g.setColorAt(0, QColor(40, 200, 40));
    g.setColorAt(1, QColor(200, 40, 30));
    p.fillRect(4, 4, 26, 146, g);
    p.setPen(QPen(Qt::white, 1));
    // Nine marks, 18 pixels apart from 4 to 148, on the right side of the column.
    for (int y = 4; y < 150; y += 18) p.drawLine(22, y, 30, y);
    p.setPen(QPen(QColor(180, 180, 180), 2));
    p.drawRect(2, 2, 30, 150);
    return img;
}

QImage emptyTank() {
    QImage img = gradientNoise(34, 148, QColor(60, 60, 60), QColor(30, 30, 30), 4, 111);
    QPainter p(&img);
    p.setPen(QColor(255, 255, 255, 120));
    p.setFont(sansFont(9, true));
    p.save();
    // Moves the origin to the centre of the 34 by 148 picture and turns it, so the text reads
    // upwards. After the turn, the box's 140 pixels lie along the height and its 16 across the
    // width.
    p.translate(17, 74);
    p.rotate(-90);
    p.drawText(QRectF(-70, -8, 140, 16), Qt::AlignCenter, "Tankkaa");
    p.restore();
    return img;
}

// The nitrous bottle beside the charges on the sponsors screen.
QImage nitrousBottle() {
    QImage img = gradientNoise(60, 44, QColor(45, 45, 60), QColor(20, 20, 30), 4, 181);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Lying on its side, valve to the right.
    QLinearGradient body(0, 10, 0, 36);
    body.setColorAt(0, QColor(120, 160, 255));
    body.setColorAt(0.4, QColor(40, 80, 200));
    body.setColorAt(1, QColor(15, 30, 90));
    p.setPen(QPen(QColor(10, 15, 40), 1));
    p.setBrush(body);
    // The corner radius is nearly half the height of 24, which rounds the ends like those of a gas
    // cylinder.
    p.drawRoundedRect(QRectF(4, 10, 42, 24), 11, 11);
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(46, 18, 6, 8));  // neck
    p.setBrush(QColor(220, 40, 40));
    // Drawn after the neck, so the knob covers its end and the two look joined.
    p.drawEllipse(QPointF(54, 22), 4, 4);  // valve knob
    p.setPen(Qt::white);
    p.setFont(sansFont(10, true, true));
    p.drawText(QRectF(4, 10, 42, 24), Qt::AlignCenter, "NOS");
    return img;
}

// The world championship's cup stands on the map: transparent round the cup.
QImage worldCup() {
    // No fill is passed, so the ground is transparent. The picture has to be saved in a format
    // that keeps transparency, which is why addScreenJobs writes it as PNG.
    QImage img = blankImage(48, 48);
    QPainter p(&img);
    drawCup(p, QRectF(4, 2, 40, 44), QColor(230, 190, 60));
    p.setPen(QColor(30, 60, 160));
    p.setFont(sansFont(8, true));
    p.drawText(QRectF(0, 10, 48, 12), Qt::AlignCenter, "MM");
    return img;
}

// Side view of the car on its wheels, for the settings screen's small picture.
QImage smallGarage() {
    QImage img = gradientNoise(154, 104, QColor(210, 215, 220), QColor(150, 155, 160), 5, 121);
    QPainter p(&img);
    // Draws the room alone, no car: a floor strip from y = 96, and a wall split into 14 panels by
    // lines every 11 pixels that stop where the floor begins.
    p.fillRect(0, 96, 154, 8, QColor(80, 80, 85));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int x = 0; x < 154; x += 11) p.drawLine(x, 0, x, 96);
    return img;
}

QImage smallTurbo() {
    QImage img = gradientNoise(64, 48, QColor(50, 55, 60), QColor(25, 28, 32), 5, 131);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    QRadialGradient g(30, 22, 20);
    g.setColorAt(0, QColor(230, 230, 235));
    g.setColorAt(1, QColor(120, 125, 130));
    p.setBrush(g);
    p.drawEllipse(QPointF(30, 24), 17, 17);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(30, 24), 7, 7);
    for (int i = 0; i < 8; ++i) {
        // Eight blades 45 degrees apart. The added 0.4 radians turns the whole set, so that no
        // blade is exactly level or upright.
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(30, 24),
                   QPointF(30 + 14 * std::cos(a + 0.4), 24 + 14 * std::sin(a + 0.4)));
    }
    p.setBrush(QColor(150, 155, 160));
    // Drawn last, so the outlet covers the edge of the round housing and looks attached to it.
    p.drawRect(QRectF(44, 4, 16, 12));  // outlet
    return img;
}

// ---- part pictures (parts screen) ---------------------------------------

QImage partPicture(const QString& name) {
    // The seed comes from the name, so the parts get different grain, and a part gets the same
    // grain on each run.
    QImage img = gradientNoise(64, 48, QColor(60, 64, 72), QColor(28, 30, 36), 4, hashOf(name));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor metal(190, 195, 200), dark(70, 72, 78);
    // Each branch starts with this dark outline and metal fill. A branch that changes either has
    // to set it back itself before drawing more metal. A name that matches no branch yields the
    // background and its label.
    p.setPen(QPen(dark, 1.2));
    p.setBrush(metal);
    auto circle = [&](double x, double y, double r) { p.drawEllipse(QPointF(x, y), r, r); };
    if (name == "moottori") {
        p.drawRect(QRectF(14, 14, 36, 24));
        p.setBrush(dark);
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(16 + i * 8.5, 8, 6, 6));
        p.setBrush(QColor(170, 40, 40));
        // Comes after the four dark squares and covers their lower part, so just their tops show
        // above the red cover.
        p.drawRect(QRectF(12, 10, 40, 4));
    } else if (name == "kansi") {
        p.setBrush(QColor(200, 60, 40));
        p.drawRoundedRect(QRectF(8, 16, 48, 16), 4, 4);
        p.setBrush(metal);
        for (int i = 0; i < 4; ++i) circle(15 + i * 11.5, 24, 3);
    } else if (name == "nokka") {
        p.drawRect(QRectF(4, 22, 56, 4));
        // Every second lobe sits 3 pixels lower. The shaft lies at y = 22 to 26, so lobes at 17 to
        // 28 stick out mainly upwards and those at 20 to 31 mainly downwards, as if turned against
        // each other.
        for (int i = 0; i < 6; ++i) p.drawEllipse(QRectF(8 + i * 8.5, 17 + (i % 2) * 3, 6, 11));
    } else if (name == "kaasari") {
        p.drawRect(QRectF(14, 20, 36, 20));
        circle(24, 16, 7);
        circle(40, 16, 7);
        p.setBrush(Qt::black);
        circle(24, 16, 4);
        circle(40, 16, 4);
    } else if (name == "loota") {
        QPainterPath path;
        path.moveTo(8, 14);
        path.lineTo(40, 14);
        path.lineTo(58, 20);
        path.lineTo(58, 30);
        path.lineTo(40, 36);
        path.lineTo(8, 36);
        path.closeSubpath();
        p.drawPath(path);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(24, 14, 24, 4);
        p.setBrush(Qt::black);
        circle(24, 4, 3);
    } else if (name == "perä") {
        p.drawRect(QRectF(2, 22, 60, 5));
        circle(32, 24, 11);
        p.drawRect(QRectF(28, 34, 8, 12));
    } else if (name == "ahdin") {
        QRadialGradient g(30, 24, 18);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(120, 125, 130));
        p.setBrush(g);
        circle(30, 24, 16);
        p.setBrush(dark);
        circle(30, 24, 6);
        p.setBrush(metal);
        p.drawRect(QRectF(44, 6, 14, 10));
    } else if (name == "cooler") {
        p.drawRect(QRectF(8, 10, 48, 28));
        p.setPen(QPen(dark, 1));
        for (int x = 11; x < 56; x += 3) p.drawLine(x, 12, x, 36);
    } else if (name == "pako") {
        // The curves are open paths, and drawPath would fill them with the metal brush. Without a
        // brush, just the pipes themselves are drawn.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 110, 70), 4));
        for (int i = 0; i < 4; ++i) {
            QPainterPath path;
            path.moveTo(10 + i * 12, 8);
            // The four pipes start 12 pixels apart but share the second control point and the end,
            // so they bend together and merge into one at (54, 40).
            path.cubicTo(10 + i * 12, 30, 40, 30, 54, 40);
            p.drawPath(path);
        }
    } else if (name == "putki") {
        p.setBrush(metal);
        p.drawRect(QRectF(2, 20, 40, 7));
        p.drawRoundedRect(QRectF(30, 14, 22, 18), 6, 6);
        p.setBrush(dark);
        p.drawEllipse(QRectF(52, 18, 8, 10));
    } else if (name == "vanne" || name == "kumi") {
        // Rim and tyre share the black outer ring. For the rim, a metal disc of radius 14 leaves a
        // thin tyre round it; for the tyre, a grey disc of 10 leaves more rubber.
        p.setBrush(QColor(25, 25, 25));
        circle(32, 24, 21);
        p.setBrush(name == "vanne" ? metal : QColor(90, 90, 90));
        circle(32, 24, name == "vanne" ? 14 : 10);
        if (name == "vanne") {
            p.setPen(QPen(dark, 2));
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                p.drawLine(QPointF(32, 24), QPointF(32 + 13 * std::cos(a), 24 + 13 * std::sin(a)));
            }
        } else {
            p.setPen(QPen(QColor(70, 70, 70), 2));
            for (int i = 0; i < 16; ++i) {
                const double a = i * 2 * M_PI / 16;
                // Sixteen short marks between radius 16 and 20 stay inside the ring of 21, so the
                // tread never breaks the tyre's outline.
                p.drawLine(QPointF(32 + 16 * std::cos(a), 24 + 16 * std::sin(a)),
                           QPointF(32 + 20 * std::cos(a), 24 + 20 * std::sin(a)));
            }
        }
    } else if (name == "imu") {
        p.drawRect(QRectF(6, 30, 52, 8));
        for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(9 + i * 12.5, 8, 8, 24), 3, 3);
    } else if (name == "alusta") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metal, 3));
        p.drawRect(QRectF(12, 8, 40, 32));
        p.drawLine(12, 24, 52, 24);
        p.setPen(QPen(QColor(200, 170, 40), 2));
        for (int y = 8; y < 40; y += 4)  // coil spring
            p.drawLine(4, y, 10, y + 2);
    }
    // Qt allows one active painter on an image, so this one has to end before q can draw.
    p.end();
    QPainter q(&img);
    q.setFont(sansFont(8, true));
    // The label goes over the drawing, across the bottom 12 pixels. Parts that reach down there
    // are partly hidden, and the outline keeps the text readable on metal.
    outlinedText(q, QRectF(0, 36, 64, 12), Qt::AlignCenter, name, Qt::white, Qt::black, 1);
    return img;
}

// ---- intro slides --------------------------------------------------------

QImage introSlide(int number, int w, int h, bool closing) {
    // A drag strip in perspective under a sky whose colour changes slide by slide.
    const int hue = (number * 47) % 360;
    // The hue moves 47 degrees a slide: number 1 gives 47, and number 8 gives 376, which wraps to
    // 16. As 47 and 360 share no factor, none of the numbers 0 to 32 used here repeats a hue.
    QImage img = blankImage(w, h, Qt::black);
    fillGradient(img, QColor::fromHsv(hue, 160, 110), QColor::fromHsv((hue + 30) % 360, 200, 230));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = h * 0.45;
    p.fillRect(QRectF(0, horizon, w, h - horizon), QColor::fromHsv((hue + 90) % 360, 120, 90));
    QPainterPath strip;
    // Narrows from nine tenths of the width at the bottom to six hundredths at the horizon, which
    // is what gives the flat shapes depth.
    strip.moveTo(w * 0.47, horizon);
    strip.lineTo(w * 0.53, horizon);
    strip.lineTo(w * 0.95, h);
    strip.lineTo(w * 0.05, h);
    strip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    p.drawPath(strip);
    p.setPen(QPen(QColor(250, 250, 250), 2));
    p.drawLine(QPointF(w * 0.5, horizon), QPointF(w * 0.5, h));
    // Two cars from behind, further or nearer as the show goes on.
    Rng rng(number * 13 + 5);
    for (int side : {-1, 1}) {
        // One random depth sets a car's height on the picture, its size and its distance from the
        // centre line, so they always agree. On a 400 by 300 slide, depth 0.5 puts it at y =
        // 217.5, 56 wide, with its middle 44 from the centre line.
        const double depth = rng.range(0.35, 0.95);
        const double y = horizon + (h - horizon) * depth;
        const double cw = w * 0.28 * depth, ch = cw * 0.45;
        const double x = w * 0.5 + side * (w * 0.22 * depth) - cw / 2;
        // Needed for each car, because the smoke at the end of the loop turns the pen off and the
        // second car would have no outline.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor::fromHsv(rng.below(360), 220, 230));
        p.drawRoundedRect(QRectF(x, y - ch, cw, ch * 0.75), cw * 0.08, cw * 0.08);
        // The cabin reaches down into the body by 0.15 of ch, so no gap shows between the two.
        p.drawRoundedRect(QRectF(x + cw * 0.18, y - ch * 1.3, cw * 0.64, ch * 0.45), cw * 0.1,
                          cw * 0.1);
        p.setBrush(QColor(15, 15, 15));
        p.drawRect(QRectF(x - cw * 0.02, y - ch * 0.35, cw * 0.2, ch * 0.4));
        p.drawRect(QRectF(x + cw * 0.82, y - ch * 0.35, cw * 0.2, ch * 0.4));
        p.setBrush(QColor(255, 40, 30));
        p.drawRect(QRectF(x + cw * 0.06, y - ch * 0.85, cw * 0.16, ch * 0.12));
        p.drawRect(QRectF(x + cw * 0.78, y - ch * 0.85, cw * 0.16, ch * 0.12));
        // Smoke from the rear tyres.
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            // At an alpha of 60 a single puff is faint. The smoke thickens where several of the
            // six overlap.
            p.setBrush(QColor(230, 230, 230, 60));
            p.drawEllipse(QPointF(x + rng.range(0, cw), y - rng.range(0, ch * 0.4)), cw * 0.18,
                          ch * 0.25);
        }
    }
    if (closing) {
        // Font and box scale with the picture: at a height of 300 the letters are 48 pixels, and
        // the box spans 18 to 93, above the horizon at 135.
        p.setFont(sansFont(h * 0.16, true, true));
        outlinedText(p, QRectF(0, h * 0.06, w, h * 0.25), Qt::AlignCenter, "VORSTI",
                     QColor(255, 210, 40), Qt::black, 3);
    }
    return img;
}

QImage cornerPicture(int number) {
    // A vehicle of the catalogue on a coloured card.
    QImage img = blankImage(100, 75, QColor::fromHsv((number * 61) % 360, 90, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplying by 37 before taking the remainder spreads neighbouring cards across the
    // catalogue instead of showing its first vehicles in a row.
    const QImage car = vehicleImage((number * 37) % vehicleCount(), 1.0);
    QTransform t;
    t.rotate(-90);  // side on, nose to the right
    const QImage turned = car.transformed(t, Qt::SmoothTransformation);
    // Uses the size after the turn, since width and height have swapped. A vehicle longer than the
    // card gives a negative offset and is cut equally at both ends.
    p.drawImage(QPointF((100 - turned.width()) / 2.0, (75 - turned.height()) / 2.0), turned);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // Drawn after the vehicle, so the white frame stays whole where the two meet.
    p.drawRect(1, 1, 98, 73);
    return img;
}

}  // namespace

// Draws nothing itself: it queues work that runs later with the pack it is handed. The jobs share
// no images and write different files, so they can run side by side. A new picture can join an
// existing job or get its own, as long as its name is new.
void addScreenJobs(std::vector<Job>& jobs) {
    jobs.push_back([](const Pack& pack) {
        for (const auto& b : kMenu) {
            const QString normal = QString::fromUtf8(b.normal), lit = QString::fromUtf8(b.lit);
            pack.writeJpg("kuvat/valikot/" + normal, menuButton(labelOf(normal), false));
            pack.writeJpg("kuvat/valikot/" + lit, menuButton(labelOf(lit), true));
        }
    });
    jobs.push_back(
        [](const Pack& pack) { pack.writeJpg("kuvat/sinitausta.jpg", blueStart(800, 600)); });
    jobs.push_back([](const Pack& pack) { pack.writeJpg("kuvat/tausta.jpg", bricks(775, 573)); });
    jobs.push_back(
        [](const Pack& pack) { pack.writeJpg("kuvat/asfaltti.jpg", asphalt(794, 578)); });
    jobs.push_back([](const Pack& pack) {
        pack.writeJpg("kuvat/maailma.jpg", worldMap(675, 280));
        pack.writeJpg("kuvat/tilanne.jpg", paper(397, 330, QColor(225, 215, 180), false));
        QImage spon = gradientNoise(403, 250, QColor(40, 40, 60), QColor(15, 15, 25), 6, 141);
        // Has to come before the picture is written, as the lines are painted into the same image.
        speedLines(spon, QColor(255, 200, 80), 40, 142);
        pack.writeJpg("kuvat/spontausta.jpg", spon);
        pack.writeJpg("kuvat/ruutulippu.jpg", chequeredFlag(429, 293));
    });
    // At 15 twips a pixel the machining panel comes to 9615 / 15 = 641 by 7215 / 15 = 481, the
    // size passed to metalPlate.
    jobs.push_back([](const Pack& pack) {
        // The machining panel, 9615 x 7215 twips.
        pack.writeJpg("kuvat/konehuone.jpg", metalPlate(641, 481));
        pack.writeJpg("kuvat/säädöt.jpg",
                      grid(401, 351, QColor(30, 70, 140), QColor(150, 190, 255, 90), 15, 151));
        pack.writeJpg("kuvat/lehti.jpg", paper(299, 347, QColor(245, 242, 230), true));
        pack.writeJpg("kuvat/punatausta.jpg", redBack(304, 445));
        QImage talli = gradientNoise(449, 273, QColor(140, 140, 135), QColor(95, 95, 92), 14, 161);
        pack.writeJpg("kuvat/tallitausta.jpg", talli);
        pack.writeJpg("kuvat/tekniikka.jpg", pegboard(593, 432));
        pack.writeJpg("kuvat/tie.jpg", road(160, 600));
        pack.writeJpg("kuvat/taulukko.jpg",
                      grid(470, 336, QColor(30, 60, 40), QColor(255, 255, 255, 40), 20, 171));
    });
    // One job a level, since the crowds make these pictures heavier to draw. level is captured by
    // value because the loop variable is gone when the job runs.
    for (int level = 1; level <= 6; ++level)
        jobs.push_back([level](const Pack& pack) {
            pack.writeJpg(QString("kuvat/tietausta_%1.jpg").arg(level), trackside(345, 600, level));
        });
    jobs.push_back([](const Pack& pack) {
        pack.writeJpg("kuvat/palkki.jpg", progressBar());
        pack.writeJpg("kuvat/ladataan.jpg", loadingBox());
        pack.writeJpg("kuvat/ladataan2.jpg", loadingTrough());
        pack.writeJpg("kuvat/kalenteri.jpg", calendar());
        pack.writeJpg("kuvat/rahataulu.jpg", moneyBoard());
        pack.writeJpg("kuvat/visa.jpg", visa(false));
        pack.writeJpg("kuvat/visa2.jpg", visa(true));
        pack.writeJpg("kuvat/kiskuri.jpg", loanShark());
        pack.writeJpg("kuvat/bensa.jpg", fuelGauge());
        pack.writeJpg("kuvat/tankki.jpg", emptyTank());
        pack.writeJpg("kuvat/ilokaasu.jpg", nitrousBottle());
        // PNG under the name the game asks for: the game reads pictures by their content.
        pack.writePng("kuvat/mmcup.jpg", worldCup());
        pack.writeJpg("kuvat/pikkutalli.jpg", smallGarage());
        pack.writeJpg("kuvat/pikkuturbo.jpg", smallTurbo());
        // The same word picks the drawing, labels it and forms the file name, so an entry here
        // needs a branch of the same spelling in partPicture. "perä" is not plain ASCII, hence the
        // decoding from UTF-8.
        for (const char* part : {"moottori", "kansi", "nokka", "kaasari", "loota", "perä", "ahdin",
                                 "cooler", "pako", "putki", "vanne", "kumi", "imu", "alusta"})
            pack.writeJpg(QString("kuvat/pikku%1.jpg").arg(QString::fromUtf8(part)),
                          partPicture(QString::fromUtf8(part)));
    });
    jobs.push_back([](const Pack& pack) {
        pack.writeJpg("anim/loppu.jpg", introSlide(0, 400, 300, true));
        pack.writeJpg("anim/alku.jpg", introSlide(1, 400, 300, false));
        // Slides take their numbers in one run: 0 for the closing one, 1 for the opening, 2 to 7
        // here, and 8 to 32 for the jobs below. Overlapping numbers would give identical pictures.
        for (int i = 1; i <= 6; ++i)
            pack.writeJpg(QString("anim/alku%1.jpg").arg(i), introSlide(1 + i, 400, 300, false));
    });
    // Splits 25 slides into three jobs: 1 to 9, 10 to 18 and 19 to 25. The second condition in the
    // inner loop stops the last job, which would otherwise run on to 27.
    for (int from = 1; from <= 25; from += 9)
        jobs.push_back([from](const Pack& pack) {
            for (int i = from; i < from + 9 && i <= 25; ++i)
                pack.writeJpg(QString("anim/kuva%1.jpg").arg(i),
                              introSlide(7 + i, 400, 300, false));
        });
    jobs.push_back([](const Pack& pack) {
        for (int i = 1; i <= 28; ++i)
            pack.writeJpg(QString("anim/pikku%1.jpg").arg(i), cornerPicture(i));
    });
}

}  // namespace media
