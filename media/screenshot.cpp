// The picture the software centres show of the game: the hub as the pack's own pictures
// lay it out, drawn from the files just written so that it matches what the game shows.
#include <QDir>
#include <QPainter>

#include "catalogue.h"
#include "pack.h"

namespace media {
namespace {

constexpr int kTwipsPerPixel = 15;
QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

}  // namespace

bool writeScreenshots(const QString& gameDir, const QString& dir) {
    const QDir game(gameDir);
    const auto picture = [&](const QString& relative) { return QImage(game.filePath(relative)); };
    // The hub's form, 11625 x 8595 twips.
    QImage hub(11625 / kTwipsPerPixel, 8595 / kTwipsPerPixel, QImage::Format_RGB32);
    hub.fill(Qt::black);
    QPainter p(&hub);
    const QImage bricks = picture("kuvat/tausta.jpg");
    if (bricks.isNull()) return false;
    p.drawImage(hub.rect(), bricks);
    // The menu column a row of 600 twips apart, the last button being the quit button top
    // right. A new career has no cup button yet: it is shown once earned.
    const int rows = int(std::size(kMenu)) - 1;
    for (int i = 0; i <= rows; ++i) {
        if (QString::fromUtf8(kMenu[i].control) == "Cuppi") continue;
        const QImage button =
            picture(QString("kuvat/valikot/") + QString::fromUtf8(kMenu[i].normal));
        if (button.isNull()) return false;
        const QRect at =
            i < rows ? twips(120, 120 + 600 * i, 1215, 540) : twips(10320, 120, 1215, 540);
        p.drawImage(at, button);
    }
    // The top bar: the calendar, the loan shark's card and the money board.
    const struct {
        const char* file;
        QRect at;
    } bar[] = {{"kuvat/kalenteri.jpg", twips(2520, 120, 1500, 525)},
               {"kuvat/visa.jpg", twips(4200, 160, 765, 450)},
               {"kuvat/rahataulu.jpg", twips(4960, 160, 1635, 450)}};
    for (const auto& b : bar) {
        const QImage image = picture(b.file);
        if (image.isNull()) return false;
        p.drawImage(b.at, image);
    }
    p.end();
    if (!QDir().mkpath(dir)) return false;
    Pack(dir).writePng("vorsti-hub.png", hub);
    return true;
}

}  // namespace media
