/*
 * Turns images and byte arrays into files below one root folder, and supplies the hash, fonts and
 * blank canvases that the drawing code uses. The image writers convert the pixels, encode them in
 * memory and pass the bytes to writeBytes, which creates the parent folder and leaves the disk
 * alone when the same content is already there. Failed encoding, writing or folder creation ends
 * in std::runtime_error.
 */
#include "pack.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace media {

QString Pack::path(const QString& relative) const { return root_ + "/" + relative; }

void Pack::makeFolder(const QString& relative) const {
    if (!QDir().mkpath(path(relative)))
        throw std::runtime_error("cannot create folder " + relative.toStdString());
}

void Pack::removeEmptyFolder(const QString& relative) const {
    const QFileInfo info(path(relative));
    // A file system that ignores case would find "Data/..." under "data/...": compare the
    // spelling on disk before touching it.
    if (!info.isDir() ||
        QDir(info.absolutePath()).entryList(QDir::Dirs).indexOf(info.fileName()) < 0)
        return;
    QDir(info.absolutePath()).rmdir(info.fileName());  // fails, as wanted, if not empty
}

void Pack::writeBytes(const QString& relative, const QByteArray& bytes) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // Leave an identical file alone so its time stamp stays put.
    QFile old(full);
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return;
    old.close();
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + relative.toStdString());
}

// Tests existence only, so a file with other content survives.
void Pack::writeBytesIfMissing(const QString& relative, const QByteArray& bytes) const {
    if (QFileInfo::exists(path(relative))) return;
    writeBytes(relative, bytes);
}

static QByteArray encode(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("cannot encode ") + format);
    return bytes;
}

void Pack::writeJpg(const QString& relative, const QImage& image) const {
    // JPEG has no alpha: flatten onto black first.
    QImage flat = image.convertToFormat(QImage::Format_RGB32);
    writeBytes(relative, encode(flat, "JPG", 88));
}

void Pack::writePng(const QString& relative, const QImage& image) const {
    // PNG is lossless, so quality 0 affects only the compression: it asks Qt for a small file.
    writeBytes(relative, encode(image.convertToFormat(QImage::Format_ARGB32), "PNG", 0));
}

// 32-bit FNV-1a over the UTF-8 bytes, so a text gives the same value on every run. The cast
// matters where char is signed: a byte of "ä" would otherwise be sign-extended and flip the upper
// bits too.
std::uint32_t hashOf(const QString& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text.toUtf8()) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

static QFont makeFont(const QString& family, double px, bool bold, bool italic) {
    QFont f(family);
    // QFont needs a positive whole pixel size: 10.6 becomes 11, and 0.3 is raised to 1.
    f.setPixelSize(std::max(1, int(px + 0.5)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sansFont(double px, bool bold, bool italic) {
    return makeFont("Liberation Sans", px, bold, italic);
}
QFont serifFont(double px, bool bold, bool italic) {
    return makeFont("Liberation Serif", px, bold, italic);
}

QImage blankImage(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

}  // namespace media
