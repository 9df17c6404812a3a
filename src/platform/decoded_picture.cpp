/*
 * Stores a decoded picture as a header followed by raw 32-bit pixel rows, so that it can be loaded
 * again without decoding. The header carries the size and modification time of the source file,
 * taken by SourceOf, and a reader must give the same pair to get the picture back. Both decoders,
 * from memory and from a file, pass through ReadDecodedPictureHeader before they allocate an
 * image. Failures come back as an empty result, not as an error.
 */
#include "platform/decoded_picture.h"

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

namespace vorsti {
namespace {

constexpr std::string_view kMagic = "VRSTKUVA";

// Lowest byte first, whatever the machine: bytes 2C 01 00 00 give 0x012C, or 300. The cast to
// unsigned char keeps a byte above 7F from being sign-extended over the higher ones. The caller
// checks that the bytes are there.
std::uint64_t Get(std::string_view s, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

void Put(std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// The formats kept here all use four bytes a pixel, which the line length of w * 4 relies on.
bool KeptFormat(std::uint64_t f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

std::optional<DecodedPictureSource> SourceOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    // Counted from the file clock's own epoch, so the number serves for comparing and not as a
    // calendar date.
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return DecodedPictureSource{
        bytes,
        static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count())};
}

std::optional<DecodedPictureHeader> ReadDecodedPictureHeader(std::string_view head,
                                                             DecodedPictureSource source,
                                                             std::uint64_t fileBytes) {
    if (head.size() < kDecodedPictureHeaderBytes || head.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    const DecodedPictureSource madeFrom{Get(head, 8, 8),
                                        static_cast<std::int64_t>(Get(head, 16, 8))};
    if (!(madeFrom == source)) return std::nullopt;
    const std::uint64_t w = Get(head, 24, 4), h = Get(head, 28, 4), line = Get(head, 32, 4),
                        format = Get(head, 36, 4);
    // The sides are bounded before the format number is cast to the enum and before the sizes are
    // multiplied below.
    if (w == 0 || h == 0 || w > kMaxDecodedPictureSide || h > kMaxDecodedPictureSide ||
        line != w * 4 || !KeptFormat(format))
        return std::nullopt;
    // Whole, with nothing after the pixels.
    if (fileBytes != kDecodedPictureHeaderBytes + h * line) return std::nullopt;
    return DecodedPictureHeader{int(w), int(h), int(line), static_cast<QImage::Format>(format)};
}

std::string EncodeDecodedPicture(const QImage& image, DecodedPictureSource source) {
    if (image.isNull() || !KeptFormat(image.format()) || image.width() > kMaxDecodedPictureSide ||
        image.height() > kMaxDecodedPictureSide)
        return {};
    const std::size_t line = std::size_t(image.width()) * 4;
    std::string out(kMagic);
    Put(out, source.bytes, 8);
    // A time before the epoch is negative; it goes through unsigned and comes back unchanged in
    // the reader's cast.
    Put(out, static_cast<std::uint64_t>(source.modified), 8);
    Put(out, std::uint64_t(image.width()), 4);
    Put(out, std::uint64_t(image.height()), 4);
    Put(out, line, 4);
    Put(out, std::uint64_t(image.format()), 4);
    out.reserve(out.size() + line * std::size_t(image.height()));
    // Row by row, because an image may have padding after its pixels; a picture 2 wide and 3 high
    // gives 3 rows of 8 bytes. Pixels keep the machine's byte order, unlike the header.
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), line);
    return out;
}

QImage DecodeDecodedPicture(std::string_view bytes, DecodedPictureSource source) {
    const auto h = ReadDecodedPictureHeader(bytes, source, bytes.size());
    if (!h) return {};
    QImage image(h->width, h->height, h->format);
    if (image.isNull()) return {};
    for (int y = 0; y < h->height; ++y)
        std::memcpy(image.scanLine(y),
                    bytes.data() + kDecodedPictureHeaderBytes + std::size_t(y) * h->bytesPerLine,
                    std::size_t(h->bytesPerLine));
    return image;
}

QImage ReadDecodedPictureFile(const std::filesystem::path& file, DecodedPictureSource source) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0);
    std::array<char, kDecodedPictureHeaderBytes> head{};
    // Only the header is read at first, so an outdated file is turned down without reading its
    // pixels. A failed tellg gives -1, caught here.
    if (length < 0 || !in.read(head.data(), head.size())) return {};
    const auto h = ReadDecodedPictureHeader(std::string_view(head.data(), head.size()), source,
                                            std::uint64_t(length));
    if (!h) return {};
    QImage image(h->width, h->height, h->format);
    // The pixels are read in one go straight into the image, which works only if its rows lie as
    // tightly as those in the file.
    if (image.isNull() || image.bytesPerLine() != h->bytesPerLine) return {};
    const auto total = static_cast<std::streamsize>(std::size_t(h->bytesPerLine) * h->height);
    if (!in.read(reinterpret_cast<char*>(image.bits()), total)) return {};
    return image;
}

}  // namespace vorsti
