/*
 * Turns the picture values of game records into pixmaps and puts them on widgets. A value becomes
 * a path, the folder finds the file, and the decoded pixmap stays in one cache shared by loading,
 * forgetting and the decoded-copy route. A .bmp file is keyed by path, size and time, any other
 * file by path alone, so the latter is read again only after it is forgotten. QPixmap needs a
 * running QGuiApplication and its GUI thread, so these calls belong there.
 */
#include "ui/common/pictures.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "game/cars/car_picture.h"
#include "game/cars/vehicle_pictures.h"
#include "platform/decoded_picture.h"
#include "platform/qt_picture_codec.h"

namespace vorsti {

std::string PicturePath(const Picture& picture) {
    if (picture.empty()) return {};
    // Only a leading slash or backslash marks a path; a value without one is looked up as a
    // vehicle key.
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
    // QImageReader takes the size from the header, so a picture too large is refused before its
    // pixels are decoded; an unknown size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxCarPictureSide || size.height() > kMaxCarPictureSide)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return QPixmap::fromImage(WithClearBackground(WithWholeColourTable(std::move(image))));
}

QHash<QString, QPixmap>& Cache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

// The file a record picture names, or nothing.
std::optional<QString> PictureFile(const Folder& folder, const Picture& picture) {
    if (picture.empty()) return std::nullopt;
    const auto path = folder.Find(PicturePath(picture));
    if (!path) return std::nullopt;
    const auto u8 = path->u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), qsizetype(u8.size()));
}

// Read past Qt's own pixmap cache, which would keep a forgotten picture.
QImage ReadShippedImage(const QString& file) {
    QImageReader reader(file);
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

// Goes through char8_t because a path built from plain chars is read in the system's code page on
// Windows, which would spoil names with letters such as ä.
std::filesystem::path Utf8Path(const QString& file) {
    const QByteArray u8 = file.toUtf8();
    return std::filesystem::path(std::u8string(u8.begin(), u8.end()));
}

std::string Utf8Name(const std::filesystem::path& p) {
    const std::u8string name = p.filename().u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace

QPixmap LoadPicture(const Folder& folder, const Picture& picture) {
    QHash<QString, QPixmap>& cache = Cache();
    const auto found = PictureFile(folder, picture);
    if (!found) return {};
    const QString& file = *found;
    QString key = file;
    qint64 bytes = 0;
    const bool players = PlayersPicture(file);
    if (players) {
        const QFileInfo info(file);
        bytes = info.size();
        // A 5000-byte file gets a key like "path|5000|time in ms", so saving it anew misses the
        // old entry and reads the file.
        key += QLatin1Char('|') + QString::number(bytes) + QLatin1Char('|') +
               QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pm;
    if (players)
        pm = ReadPlayersPicture(file, bytes);
    else
        pm = QPixmap::fromImage(ReadShippedImage(file));
    // A failed read is kept as a null pixmap, so the same key is not tried again until forgotten.
    cache.insert(key, pm);
    return pm;
}

QPixmap LoadPictureKeptDecoded(const Folder& folder, const Picture& picture) {
    const auto file = PictureFile(folder, picture);
    if (!file) return {};
    // Shares the plain-path entries of LoadPicture, so whichever ran first spares the other the
    // reading.
    if (const auto it = Cache().find(*file); it != Cache().end()) return *it;
    const std::filesystem::path source = Utf8Path(*file);
    const auto made = SourceOf(source);
    std::string copy(kDecodedCopiesFolder);
    copy.append("/").append(Utf8Name(source)).append(".kuva");
    if (made) {
        if (const auto kept = folder.Find(copy)) {
            QImage image = ReadDecodedPictureFile(*kept, *made);
            if (!image.isNull()) {
                QPixmap pm = QPixmap::fromImage(std::move(image));
                Cache().insert(*file, pm);
                return pm;
            }
        }
    }
    QPixmap pm = LoadPicture(folder, picture);
    if (pm.isNull() || !made) return pm;
    // Written once the screen is up, never while the player waits for it.
    const QImage image = pm.toImage();
    QTimer::singleShot(0, [&folder, copy, image, made = *made] {
        // Qt does not support exceptions passing through its event loop, so none may leave this
        // callback.
        try {
            const std::string bytes = EncodeDecodedPicture(image, made);
            if (!bytes.empty()) folder.WriteBytes(copy, bytes);
        } catch (...) {
            // Without the copy the next start decodes the picture again.
        }
    });
    return pm;
}

void ForgetPicture(const Folder& folder, const Picture& picture) {
    const auto file = PictureFile(folder, picture);
    if (!file) return;
    QHash<QString, QPixmap>& cache = Cache();
    // The closing bar matches each stamped version of this file, but not a longer file name that
    // merely starts the same.
    const QString player = *file + QLatin1Char('|');
    for (auto it = cache.begin(); it != cache.end();)
        it = it.key() == *file || it.key().startsWith(player) ? cache.erase(it) : std::next(it);
}

void ShowPicture(QLabel* target, const Folder& folder, const Picture& picture, int margin) {
    const QString name = QString::fromStdString(picture);
    const QVariant shown = target->property("picture");
    // An unset property differs from an empty name, so the first call with an empty picture still
    // clears the label.
    if (shown.isValid() && shown.toString() == name) return;
    target->setProperty("picture", name);
    QPixmap pm = LoadPicture(folder, picture);
    if (pm.isNull()) {
        target->clear();
        return;
    }
    // The margin comes off each dimension once: 10 on a 200x100 label leaves 190x90, and a 600x400
    // picture then shrinks to 135x90.
    const QSize room = target->contentsRect().size() - QSize(margin, margin);
    if (!target->hasScaledContents() && (pm.width() > room.width() || pm.height() > room.height()))
        pm = pm.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    target->setPixmap(pm);
}

// A car of 200x100 at (0, 0) with a 100x30 logo gives a sticker of 100x30 at (54, 60). The lower
// bounds keep a tiny car's sticker visible and avoid dividing by a zero logo width.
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
