/*
 * Decodes car pictures within size limits, encodes pictures into bytes in memory and prepares
 * bitmaps for drawing. Both codec methods go through Decode, which checks the byte count, then the
 * sides given in the header, and only then reads the pixels and completes the colour table.
 * EncodeBmp goes on to flatten the result and passes it to EncodePicture. Failure shows as a null
 * image, an empty string or nullopt.
 */
#include "platform/qt_picture_codec.h"

#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace vorsti {
namespace {

// Enough for a 2000 x 2000 picture at four bytes a pixel, with room to spare.
constexpr int kAllocationLimitMb = 32;

// Decodes within the caps; a null image when the bytes are no picture of
// `format` (any format Qt knows when empty) or too big.
QImage Decode(std::string_view bytes, const char* format) {
    if (bytes.size() > kMaxCarPictureBytes) return {};
    // The array borrows the caller's bytes without a copy, so they must stay alive until the read
    // below is done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kAllocationLimitMb);
    if (format) reader.setDecideFormatFromContent(false);
    // A bitmap stored top down may report a negative height.
    const QSize size = reader.size();
    const qint64 width = size.width();
    // Widened before qAbs, since the smallest int has no positive counterpart. An unknown size is
    // -1 by -1: its height would pass as 1, but the width test refuses it.
    const qint64 height = qAbs(qint64(size.height()));
    if (width <= 0 || height <= 0 || width > kMaxCarPictureSide || height > kMaxCarPictureSide)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return WithWholeColourTable(std::move(image));
}

}  // namespace

QImage WithWholeColourTable(QImage image) {
    switch (image.format()) {
        case QImage::Format_Indexed8:
            // Existing colours keep their places, and Qt makes the added entries transparent. A
            // table of 16 colours grows to 256, so a pixel with index 200 finds an entry.
            if (image.colorCount() < 256) image.setColorCount(256);
            break;
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
            if (image.colorCount() < 2) image.setColorCount(2);
            break;
        default:
            break;
    }
    return image;
}

QImage WithClearBackground(QImage image) {
    if (image.isNull()) return image;
    // This format has an alpha channel, and setPixel takes a colour in it rather than a table
    // index.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const QRgb key = image.pixel(0, 0);
    if (image.pixel(w - 1, 0) != key || image.pixel(0, h - 1) != key ||
        image.pixel(w - 1, h - 1) != key)
        return image;
    // A pixel is marked at its first visit whether it matches or not, so it enters the list at
    // most once and the fill must end. The explicit list also avoids deep recursion on a large
    // background.
    std::vector<bool> seen(std::size_t(w) * std::size_t(h), false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
        if (seen[i]) return;
        seen[i] = true;
        if (image.pixel(x, y) == key) todo.emplace_back(x, y);
    };
    // Seeds from the whole border, not just the corners, because a car touching an edge can cut
    // the background into separate parts.
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        image.setPixel(x, y, qRgba(0, 0, 0, 0));
        // Only the four direct neighbours are tried, so a diagonal line one pixel wide still holds
        // the fill back.
        if (x > 0) visit(x - 1, y);
        if (x + 1 < w) visit(x + 1, y);
        if (y > 0) visit(x, y - 1);
        if (y + 1 < h) visit(x, y + 1);
    }
    return image;
}

bool QtPictureCodec::DecodesAsBmp(std::string_view bytes) const {
    return !Decode(bytes, "bmp").isNull();
}

std::optional<std::string> QtPictureCodec::EncodeBmp(std::string_view picture) const {
    const QImage image = Decode(picture, nullptr);
    if (image.isNull()) return std::nullopt;
    // A bitmap has no transparency: the car stands on white, as a paint
    // program would start it.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner scope ends the painter before the picture is encoded.
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    std::string bmp = EncodePicture(flat, "bmp");
    if (bmp.empty()) return std::nullopt;
    return bmp;
}

std::string EncodePicture(const QImage& image, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return {};
    return std::string(out.constData(), std::size_t(out.size()));
}

}  // namespace vorsti
