#include "ui/common/pictures.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <algorithm>

#include "game/cars/car_picture.h"
#include "game/cars/vehicle_pictures.h"
#include "platform/qt_picture_codec.h"

namespace vorsti {

std::string PicturePath(const Picture& picture) {
    if (picture.empty()) return {};
    if (picture[0] == '/' || picture[0] == '\\') return picture;
    return VehiclePicturePath(picture);
}

namespace {

// The player's own pictures (.bmp files the editor saves and loads) may be
// anything, and may change while the game runs: they are read within the
// caps of a car picture, and read again when the file changes.
bool PlayersPicture(const QString& file) {
    return file.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

QPixmap ReadPlayersPicture(const QString& file, qint64 bytes) {
    if (bytes < 0 || quint64(bytes) > kMaxCarPictureBytes) return {};
    QImageReader reader(file);
    reader.setAllocationLimit(32);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxCarPictureSide || size.height() > kMaxCarPictureSide)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return QPixmap::fromImage(WithClearBackground(WithWholeColourTable(std::move(image))));
}

}  // namespace

QPixmap LoadPicture(const Folder& folder, const Picture& picture) {
    static QHash<QString, QPixmap> cache;
    if (picture.empty()) return {};
    const auto path = folder.Find(PicturePath(picture));
    if (!path) return {};
    const auto u8 = path->u8string();
    const QString file =
        QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), qsizetype(u8.size()));
    QString key = file;
    qint64 bytes = 0;
    const bool players = PlayersPicture(file);
    if (players) {
        const QFileInfo info(file);
        bytes = info.size();
        key += QLatin1Char('|') + QString::number(bytes) + QLatin1Char('|') +
               QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pm = players ? ReadPlayersPicture(file, bytes) : QPixmap(file);
    cache.insert(key, pm);
    return pm;
}

void ShowPicture(QLabel* target, const Folder& folder, const Picture& picture, int margin) {
    const QString name = QString::fromStdString(picture);
    const QVariant shown = target->property("picture");
    if (shown.isValid() && shown.toString() == name) return;
    target->setProperty("picture", name);
    QPixmap pm = LoadPicture(folder, picture);
    if (pm.isNull()) {
        target->clear();
        return;
    }
    const QSize room = target->contentsRect().size() - QSize(margin, margin);
    if (!target->hasScaledContents() && (pm.width() > room.width() || pm.height() > room.height()))
        pm = pm.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    target->setPixmap(pm);
}

QRect StickerOnCar(const QRect& car, QSize logo) {
    const int w = std::max(8, car.width() / 2);
    const int h = std::max(1, logo.height() * w / std::max(1, logo.width()));
    return QRect(car.left() + int(0.27 * car.width()), car.top() + int(0.6 * car.height()), w, h);
}

void UseGamePointer(QWidget* widget, const Folder& folder) {
    if (const QPixmap pointer = LoadPicture(folder, "/kuvat/osoitin.png"); !pointer.isNull())
        widget->setCursor(QCursor(pointer, 1, 1));
}

}  // namespace vorsti
