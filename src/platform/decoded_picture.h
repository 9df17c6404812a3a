#pragma once
// A picture kept as the pixels it decodes to, beside the player's files: the
// start screen's background is read from such a copy at the next start
// instead of being decoded again. The copy names the size and time of the
// file it was made from, and counts only while that file is unchanged; a
// copy that is short, long, stale or otherwise off is not used (and is
// written again), so nothing a player sees depends on it.
//
// The layout, little-endian: "VRSTKUVA", the source's size in bytes (u64)
// and modification time in nanoseconds (i64), width, height, bytes per line
// and QImage format (u32 each), then height rows of pixels.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorsti {

struct DecodedPictureSource {
    std::uint64_t bytes = 0;
    std::int64_t modified = 0;
    bool operator==(const DecodedPictureSource&) const = default;
};
// The file's size and time now; nothing when it cannot be read.
std::optional<DecodedPictureSource> SourceOf(const std::filesystem::path& file);

inline constexpr std::size_t kDecodedPictureHeaderBytes = 40;
inline constexpr int kMaxDecodedPictureSide = 4096;

struct DecodedPictureHeader {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;
};
// The header of a copy `fileBytes` long, when it is sound and made from
// `source` as it is now.
std::optional<DecodedPictureHeader> ReadDecodedPictureHeader(std::string_view head,
                                                             DecodedPictureSource source,
                                                             std::uint64_t fileBytes);

// The copy of `image` (opaque or alpha 32-bit pixels only; others give the
// empty string).
std::string EncodeDecodedPicture(const QImage& image, DecodedPictureSource source);
// The picture in a whole copy; the null picture when the copy does not count.
QImage DecodeDecodedPicture(std::string_view bytes, DecodedPictureSource source);
// The same from a file, its pixels read straight into the picture.
QImage ReadDecodedPictureFile(const std::filesystem::path& file, DecodedPictureSource source);

}  // namespace vorsti
