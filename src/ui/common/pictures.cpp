#include "ui/common/pictures.h"

#include <QCursor>
#include <QHash>
#include <QLabel>

#include "game/cars/vehicle_pictures.h"

namespace vorsti {

std::string PicturePath(const Picture& picture) {
    if (picture.empty()) return {};
    if (picture[0] == '/' || picture[0] == '\\') return picture;
    return VehiclePicturePath(picture);
}

QPixmap LoadPicture(const Folder& folder, const Picture& picture) {
    static QHash<QString, QPixmap> cache;
    if (picture.empty()) return {};
    const auto path = folder.Find(PicturePath(picture));
    if (!path) return {};
    const auto u8 = path->u8string();
    const QString file =
        QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), qsizetype(u8.size()));
    auto it = cache.find(file);
    if (it != cache.end()) return *it;
    QPixmap pm(file);
    cache.insert(file, pm);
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

void UseGamePointer(QWidget* widget, const Folder& folder) {
    if (const QPixmap pointer = LoadPicture(folder, "/kuvat/osoitin.png"); !pointer.isNull())
        widget->setCursor(QCursor(pointer, 1, 1));
}

}  // namespace vorsti
