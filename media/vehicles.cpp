// The dealership's vehicles, seen from above with the front facing down the screen.
#include <QPainterPath>
#include <cmath>

#include "catalogue.h"
#include "draw.h"

namespace media {

namespace {

// Body outline and the glass bands along the length (fractions from the rear).
struct Shape {
    // Both are in unscaled drawing units and cover the body alone; drawVehicle adds the margin for
    // the tyres and applies the scale afterwards.
    int w, h;
    double corner;
    // These four must not decrease from one to the next, because band lengths come from
    // subtracting neighbours. On the pickup and the lorry, rearGlass0 also marks where the open
    // bed or the cargo box ends.
    double rearGlass0, roof0, roof1,
        screen1;                   // rear window starts, roof starts/ends, windscreen ends
    double wheelFront, wheelRear;  // wheel centres as fractions from the rear
    // The width also sets the side margin of the picture, so it matters even for kinds that draw
    // their wheels by hand.
    double tyreW, tyreH;           // tyre size in pixels
    // Taken off each side, so a saloon 38 wide with a waist of 3 gets a roof 32 wide.
    double waist;                  // how much the cabin is narrower than the body
};

// The braces fill Shape by position, so adding or moving a field there means changing each row
// here.
Shape shapeOf(VehicleKind k) {
    switch (k) {
        case VehicleKind::Compact:
            return {34, 58, 7, 0.08, 0.18, 0.58, 0.70, 0.80, 0.16, 5, 11, 3};
        case VehicleKind::Saloon:
            return {38, 70, 6, 0.20, 0.30, 0.60, 0.70, 0.80, 0.18, 5, 12, 3};
        case VehicleKind::Estate:
            return {38, 72, 5, 0.03, 0.08, 0.60, 0.70, 0.80, 0.17, 5, 12, 3};
        case VehicleKind::Coupe:
            return {38, 68, 7, 0.18, 0.28, 0.50, 0.60, 0.80, 0.18, 6, 12, 4};
        case VehicleKind::Pickup:
            return {38, 72, 4, 0.45, 0.48, 0.66, 0.74, 0.82, 0.17, 6, 12, 2};
        case VehicleKind::Van:
            return {40, 74, 5, 0.02, 0.05, 0.80, 0.88, 0.86, 0.15, 5, 12, 2};
        case VehicleKind::Lorry:
            return {46, 96, 3, 0.70, 0.72, 0.85, 0.92, 0.88, 0.12, 7, 14, 1};
        case VehicleKind::Sports:
            return {40, 66, 10, 0.30, 0.36, 0.56, 0.64, 0.80, 0.18, 7, 12, 6};
        case VehicleKind::Funny:
            return {40, 76, 12, 0.28, 0.32, 0.42, 0.50, 0.86, 0.16, 9, 16, 8};
        case VehicleKind::TopFuel:
            return {36, 100, 2, 0.22, 0.24, 0.30, 0.32, 0.95, 0.12, 11, 20, 0};
        case VehicleKind::Motorbike:
            return {14, 44, 6, 0.30, 0.40, 0.60, 0.66, 0.86, 0.12, 5, 10, 0};
        case VehicleKind::MopedCar:
            return {30, 46, 6, 0.05, 0.12, 0.62, 0.76, 0.82, 0.17, 4, 8, 2};
        case VehicleKind::Mower:
            // The mower has no cabin, so its glass bands are zero; only the default branch of
            // drawVehicle reads them, and the mower has a branch of its own.
            return {30, 42, 5, 0.0, 0.0, 0.0, 0.0, 0.84, 0.16, 5, 7, 0};
        case VehicleKind::Tractor:
            return {40, 62, 4, 0.20, 0.20, 0.45, 0.45, 0.86, 0.22, 10, 18, 4};
    }
    // A kind without a case gets the saloon's numbers.
    return {38, 70, 6, 0.2, 0.3, 0.6, 0.7, 0.8, 0.18, 5, 12, 3};
}

// Every vehicle its own paint: 18 hues 20 degrees apart times 6 tones gives 108
// distinct colours, dealt out so that neighbours in the catalogue differ a lot.
QColor paintOf(int index) {
    // Each pair is the saturation and value handed to fromHsv.
    static const int tones[6][2] = {{235, 245}, {235, 160}, {110, 235},
                                    {255, 115}, {170, 205}, {90, 215}};
    // 41 shares no factor with 108, so indexes 0 to 107 each land on a different combination, and
    // 108 starts over. Index 1 gives 41: hue 5 * 20 = 100 with tone 2. Index 2 gives 82: hue 200
    // with tone 4.
    const int combo = (index * 41) % 108;
    return QColor::fromHsv((combo % 18) * 20, tones[combo / 18][0], tones[combo / 18][1]);
}

// Draws two axles of equal tyres, centred on x0 and x1. It leaves the painter with no pen and a
// near-black brush, so callers must set their own before drawing anything else.
void drawWheels(QPainter& p, const Shape& s, double x0, double x1) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    for (double f : {s.wheelFront, s.wheelRear}) {
        const double cy = s.h * (1.0 - f);
        p.drawRoundedRect(QRectF(x0 - s.tyreW / 2, cy - s.tyreH / 2, s.tyreW, s.tyreH), 1.5, 1.5);
        p.drawRoundedRect(QRectF(x1 - s.tyreW / 2, cy - s.tyreH / 2, s.tyreW, s.tyreH), 1.5, 1.5);
    }
}

// All four arguments are edges of the body. The front faces down, so front is the larger y, and
// the lamps are placed just inside both ends. Pen and brush stay changed afterwards.
void drawLights(QPainter& p, double left, double right, double front, double rear) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(QRectF(left + 2, front - 3.5, 6, 3));
    p.drawEllipse(QRectF(right - 8, front - 3.5, 6, 3));
    p.setBrush(QColor(220, 20, 20));
    p.drawRect(QRectF(left + 2, rear + 0.8, 5, 2));
    p.drawRect(QRectF(right - 7, rear + 0.8, 5, 2));
}

// The stripes are plain rectangles across the full length or width, and the clip trims them to the
// rounded body. The width is not passed in but taken as twice cx, so cx must be the middle of a
// body that starts at x = 0.
void drawStripes(QPainter& p, int style, QColor c, const QPainterPath& clip, double cx, double h) {
    p.save();
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    switch (style) {
        case 1:
            p.drawRect(QRectF(cx - 5, 0, 3, h));
            p.drawRect(QRectF(cx + 2, 0, 3, h));
            break;
        case 2:
            p.drawRect(QRectF(cx - 3, 0, 6, h));
            break;
        case 3:
            p.drawRect(QRectF(0, 0, 3, h));
            p.drawRect(QRectF(cx * 2 - 3, 0, 3, h));
            break;
        case 4:
            p.drawRect(QRectF(0, h * 0.45, cx * 2, 4));
            break;
        default:
            break;
    }
    // Drops the clip as well as the pen and brush; otherwise later parts would be cut off at the
    // body outline too.
    p.restore();
}

// The dealership's pictures are drawn at this scale, so that all 106 vehicles stand at
// their own size on its floor above the counter, five rows of about twenty.
constexpr double kFloorScale = 0.7;

// Paints one vehicle from the bottom layer up: wheels, body, then the details on top, so moving a
// step changes what hides what. The index must lie within kVehicles, as it is not checked here.
// Paint, trim and stripes are worked out from the index alone, so a vehicle looks the same on each
// run, but moving it in the catalogue recolours it.
QImage drawVehicle(int index, double scale) {
    const Vehicle& v = kVehicles[index];
    const Shape s = shapeOf(v.kind);
    // Leave room for tyres that stick out of the body.
    const int margin = int(std::ceil(s.tyreW / 2)) + 1;
    // Rounded up so that no edge is lost. A saloon at scale 0.7 has a margin of 4, so it is (38 +
    // 8) * 0.7 = 32.2, giving 33 wide, and 72 * 0.7 = 50.4, giving 51 high.
    QImage image =
        blankImage(int(std::ceil((s.w + 2 * margin) * scale)), int(std::ceil((s.h + 2) * scale)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // From here on (0, 0) is the rear left corner of the body, and tyres may use small negative x
    // values down to the margin.
    p.translate(margin, 1);

    const QColor paint = paintOf(index);
    // The trim takes the hue opposite the paint, with saturation from 60 to 249 and value from 136
    // to 255. Index 1 has paint hue 100, so its trim is hue 280, saturation 97 and value 202.
    const QColor trim = QColor::fromHsv((paint.hsvHue() + 180) % 360, 60 + (index * 37) % 190,
                                        255 - (index * 53) % 120);
    // Runs through all five styles in every five neighbouring indexes. Index 0 gives 3, the edge
    // stripes; index 1 gives 0, which drawStripes leaves plain. Only the default branch below uses
    // it.
    const int stripe = (index * 7 + 3) % 5;
    const double w = s.w, h = s.h, cx = w / 2;
    QPainterPath body;

    switch (v.kind) {
        case VehicleKind::TopFuel: {
            // Long rail with fat rear slicks, bicycle front wheels and a rear wing.
            drawWheels(p, s, 2, w - 2);
            p.setBrush(QColor(20, 20, 20));
            p.drawRect(QRectF(cx - 9, h * 0.93, 3, 6));
            p.drawRect(QRectF(cx + 6, h * 0.93, 3, 6));
            body.addRoundedRect(QRectF(cx - 5, h * 0.08, 10, h * 0.90), 4, 4);
            p.setBrush(paint);
            p.setPen(QPen(paint.darker(200), 1));
            p.drawPath(body);
            // Painted after the wheels and the rail, so it lies over the rear ends of both.
            p.drawRect(QRectF(1, 0, w - 2, 7));  // wing
            p.setBrush(trim);
            p.drawRect(QRectF(cx - 7, h * 0.18, 14, 12));  // engine block
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QRectF(cx - 4, h * 0.33, 8, 9));  // driver
            break;
        }
        case VehicleKind::Motorbike: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 20));
            p.drawRoundedRect(QRectF(cx - 2.5, 0, 5, 12), 2, 2);
            p.drawRoundedRect(QRectF(cx - 2.5, h - 12, 5, 12), 2, 2);
            // The body starts 9 units in from each end while the wheels are 12 long, so it
            // overlaps each wheel by 3 and they look joined.
            body.addRoundedRect(QRectF(cx - 5, 9, 10, h - 18), 4, 4);
            p.setBrush(paint);
            p.drawPath(body);
            p.setPen(QPen(QColor(180, 180, 190), 2));
            p.drawLine(QPointF(0, h * 0.72), QPointF(w, h * 0.72));  // handlebar
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(QRectF(cx - 4, h * 0.42, 8, 9));  // rider's helmet
            p.setBrush(QColor(255, 250, 200));
            p.drawEllipse(QRectF(cx - 2, h - 7, 4, 3));
            break;
        }
        case VehicleKind::Mower: {
            p.setPen(QPen(QColor(30, 30, 30), 1));
            p.setBrush(QColor(20, 20, 20));
            // The tyres reach from 0.5 to 5.5 and the body starts at 2, so a strip 1.5 wide stays
            // visible on each side.
            drawWheels(p, s, 3, w - 3);
            body.addRoundedRect(QRectF(2, 2, w - 4, h - 4), 5, 5);
            p.setBrush(paint);
            p.drawPath(body);
            p.setBrush(QColor(90, 90, 90));
            p.drawEllipse(QRectF(cx - 9, h * 0.52, 18, 14));  // cutting deck
            p.setBrush(QColor(30, 30, 30));
            p.drawRoundedRect(QRectF(cx - 6, 5, 12, 9), 3, 3);  // seat
            p.setPen(QPen(QColor(200, 200, 200), 1.5));
            p.drawLine(QPointF(cx, 14), QPointF(cx, 19));
            p.drawLine(QPointF(cx - 4, 19), QPointF(cx + 4, 19));  // steering
            break;
        }
        case VehicleKind::Tractor: {
            // This pen stays in force for the whole tractor, so each part down to the lamps gets
            // the thin dark outline.
            p.setPen(QPen(QColor(10, 10, 10), 1));
            p.setBrush(QColor(25, 25, 25));
            // Reaches 3 units outside the body, which fits because the tractor's tyre width of 10
            // gives a margin of 6.
            p.drawRoundedRect(QRectF(-3, 2, 10, 20), 2, 2);  // big rear wheels
            p.drawRoundedRect(QRectF(w - 7, 2, 10, 20), 2, 2);
            p.drawRoundedRect(QRectF(4, h - 14, 6, 11), 2, 2);
            p.drawRoundedRect(QRectF(w - 10, h - 14, 6, 11), 2, 2);
            body.addRect(QRectF(cx - 8, h * 0.35, 16, h * 0.62));  // bonnet
            body.addRect(QRectF(7, 4, w - 14, h * 0.36));          // cab
            p.setBrush(paint);
            p.drawPath(body.simplified());
            p.setBrush(QColor(170, 210, 230, 200));
            p.drawRect(QRectF(10, 7, w - 20, h * 0.28));  // cab roof glass
            p.setBrush(QColor(60, 60, 60));
            p.drawEllipse(QRectF(cx - 2, h * 0.45, 4, 4));  // exhaust stack
            p.setBrush(QColor(255, 250, 200));
            p.drawEllipse(QRectF(cx - 6, h - 4, 4, 3));
            p.drawEllipse(QRectF(cx + 2, h - 4, 4, 3));
            break;
        }
        default: {
            // Drawn before the body, which then hides the inner part. A tyre 5 wide spans -1 to 4,
            // so about one unit shows beyond the side.
            drawWheels(p, s, 1.5, w - 1.5);
            if (v.kind == VehicleKind::Funny) {
                // Fat rear slicks stand out of the body.
                p.setBrush(QColor(15, 15, 15));
                p.drawRoundedRect(QRectF(-4, h * 0.06, 10, 18), 2, 2);
                p.drawRoundedRect(QRectF(w - 6, h * 0.06, 10, 18), 2, 2);
            }
            body.addRoundedRect(QRectF(0, 0, w, h), s.corner, s.corner);
            // Darker at both sides and lighter along the middle, which makes the flat outline look
            // rounded.
            QLinearGradient g(0, 0, w, 0);
            g.setColorAt(0, paint.darker(135));
            g.setColorAt(0.5, paint.lighter(115));
            g.setColorAt(1, paint.darker(135));
            p.setPen(QPen(paint.darker(220), 1));
            p.setBrush(g);
            p.drawPath(body);
            // Has to come after the body and before the cabin, so that the glass and roof cover
            // the stripes.
            drawStripes(p, stripe, trim, body, cx, h);

            const double inset = s.waist;
            auto yAt = [&](double f) { return h * f; };
            p.setPen(Qt::NoPen);
            if (v.kind == VehicleKind::Pickup) {
                p.setBrush(paint.darker(160));
                p.drawRect(QRectF(3, 3, w - 6, yAt(s.rearGlass0) - 4));  // open bed
                p.setPen(QPen(paint.darker(230), 1));
                // On a body 38 wide this draws four slats, at x = 8, 14, 20 and 26.
                for (double x = 8; x < w - 6; x += 6)
                    p.drawLine(QPointF(x, 4), QPointF(x, yAt(s.rearGlass0) - 2));
                p.setPen(Qt::NoPen);
            }
            if (v.kind == VehicleKind::Lorry) {
                p.setBrush(trim.darker(110));
                p.drawRect(QRectF(1, 1, w - 2, yAt(s.rearGlass0) - 3));  // cargo box
                p.setPen(QPen(trim.darker(170), 1));
                // The ribs stop short of the cab: the lorry's box area ends at 0.70 * 96 = 67.2,
                // so they run from y = 8 to 56.
                for (double y = 8; y < yAt(s.rearGlass0) - 4; y += 8)
                    p.drawLine(QPointF(2, y), QPointF(w - 2, y));
                p.setPen(Qt::NoPen);
            }
            // Glass: rear window, roof, windscreen.
            const QColor glass(120, 170, 210, 235);
            p.setBrush(glass.darker(120));
            // For a saloon 70 long the rear window runs from y = 14 to 21, the roof on to 42 and
            // the windscreen to 49. Where both fractions are equal there is no window to draw.
            if (s.roof0 > s.rearGlass0)
                p.drawRoundedRect(QRectF(inset + 1, yAt(s.rearGlass0), w - 2 * inset - 2,
                                         yAt(s.roof0 - s.rearGlass0)),
                                  2, 2);
            p.setBrush(v.kind == VehicleKind::Funny ? paint : paint.lighter(108));
            p.setPen(QPen(paint.darker(170), 0.8));
            p.drawRoundedRect(QRectF(inset, yAt(s.roof0), w - 2 * inset, yAt(s.roof1 - s.roof0)), 3,
                              3);
            p.setPen(Qt::NoPen);
            p.setBrush(glass);
            QPainterPath screen;
            // The windscreen widens towards the front: one unit inside the roof's sides at the
            // back edge, one unit outside them at the front.
            screen.moveTo(inset + 1, yAt(s.roof1));
            screen.lineTo(w - inset - 1, yAt(s.roof1));
            screen.lineTo(w - inset + 1, yAt(s.screen1));
            screen.lineTo(inset - 1, yAt(s.screen1));
            screen.closeSubpath();
            p.drawPath(screen);
            if (v.kind == VehicleKind::Sports || v.kind == VehicleKind::Funny) {
                p.setBrush(trim);
                p.drawRect(QRectF(1, 1.5, w - 2, 4));  // rear wing
            }
            if (v.kind == VehicleKind::Funny) {
                p.setBrush(QColor(200, 200, 205));
                p.drawRoundedRect(QRectF(cx - 5, h * 0.62, 10, 8), 2, 2);  // blower scoop
            }
            // Comes last so that the tail lamps stay visible on top of a rear wing, a pickup bed
            // or a cargo box.
            drawLights(p, 0, w, h, 0);
            break;
        }
    }

    // Ends painting before the image is returned; the painter's own destructor would run only
    // after the return value had been formed.
    p.end();
    return image;
}

}  // namespace

int vehicleCount() { return int(std::size(kVehicles)); }
QImage vehicleImage(int index, double scale) { return drawVehicle(index, scale); }

// Queues the pictures in batches of eight. Each job captures its start index by value, since the
// loop variable is gone by the time the job runs. With 106 vehicles that makes 14 jobs, and
// std::min cuts the last one to indexes 104 and 105.
void addVehicleJobs(std::vector<Job>& jobs) {
    for (int i = 0; i < vehicleCount(); i += 8)
        jobs.push_back([i](const Pack& pack) {
            for (int k = i; k < std::min(i + 8, vehicleCount()); ++k)
                pack.writePng(QString("kuvat/autot/%1.png").arg(kVehicles[k].key),
                              drawVehicle(k, kFloorScale));
        });
}

}  // namespace media
