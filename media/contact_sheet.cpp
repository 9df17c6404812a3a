// One sheet with every picture of the pack at its own size, for a quick look.
#include <QDirIterator>
#include <QImageReader>
#include <algorithm>

#include "draw.h"

namespace media {

bool writeContactSheet(const QString& gameDir, const QString& outFile) {
    QStringList files;
    QDirIterator it(gameDir, {"*.jpg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // The iterator promises no order; sorting by path keeps the layout the same from run to run.
    std::sort(files.begin(), files.end());

    struct Item {
        QImage image;
        QString label;
        QPoint at;
    };
    // Positions are worked out first and painted later, because the sheet's height is known only
    // after the last row.
    std::vector<Item> items;
    const int width = 2000, gap = 6, labelHeight = 12;
    int x = gap, y = gap, rowHeight = 0;
    for (const QString& f : files) {
        QImage img(f);
        // Files that Qt cannot decode are left out without an error.
        if (img.isNull()) continue;
        const int w = std::max(img.width(), 40);
        // Pictures 640 wide land at x 6, 652 and 1298; a fourth at 1944 would pass 2000, so it
        // starts a new row below the tallest picture and its label.
        if (x + w + gap > width) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        items.push_back({img, QDir(gameDir).relativeFilePath(f), QPoint(x, y)});
        x += w + gap;
        rowHeight = std::max(rowHeight, img.height());
    }
    // With no pictures this is 6 + 0 + 12 + 6 = 24, so an empty sheet can still be saved.
    const int height = y + rowHeight + labelHeight + gap;
    // A new QImage has undefined pixels; the checks painted next cover them all.
    QImage sheet(width, height, QImage::Format_RGB32);
    // Checks show where a picture is transparent.
    QPainter p(&sheet);
    for (int cy = 0; cy < height; cy += 8)
        for (int cx = 0; cx < width; cx += 8)
            p.fillRect(cx, cy, 8, 8,
                       ((cx + cy) / 8) % 2 ? QColor(150, 150, 160) : QColor(120, 120, 130));
    p.setFont(sansFont(9));
    for (const Item& i : items) {
        p.drawImage(i.at, i.image);
        p.setPen(Qt::white);
        const QString name = i.label.section('/', -1);
        p.drawText(QRect(i.at.x(), i.at.y() + i.image.height(), std::max(i.image.width(), 40),
                         labelHeight),
                   Qt::AlignLeft | Qt::AlignTop, name);
    }
    p.end();
    return sheet.save(outFile, "PNG");
}

}  // namespace media
