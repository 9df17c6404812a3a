#include "ui/common/pictures.h"

#include <QHash>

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

}  // namespace vorsti
