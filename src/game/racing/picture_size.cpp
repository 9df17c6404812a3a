#include "game/racing/picture_size.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace vorsti {
namespace {

std::uint32_t Big32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
std::uint32_t Big16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }

std::optional<PixelSize> Png(const std::vector<unsigned char>& d) {
    static constexpr std::array<unsigned char, 8> kSig = {0x89, 'P',  'N',  'G',
                                                          0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() < 24 || !std::equal(kSig.begin(), kSig.end(), d.begin())) return std::nullopt;
    if (std::string(d.begin() + 12, d.begin() + 16) != "IHDR") return std::nullopt;
    return PixelSize{int(Big32(&d[16])), int(Big32(&d[20]))};
}

std::optional<PixelSize> Jpeg(const std::vector<unsigned char>& d) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    std::size_t i = 2;
    while (i + 9 < d.size()) {
        if (d[i] != 0xFF) return std::nullopt;
        const unsigned char marker = d[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t length = Big16(&d[i + 2]);
        // Start-of-frame markers carry the size; C4, C8 and CC are not frames.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return PixelSize{int(Big16(&d[i + 7])), int(Big16(&d[i + 5]))};
        i += 2 + length;
    }
    return std::nullopt;
}

// The player's own cars are bitmaps: an old 12-byte header with 16-bit
// sides, or a newer one with signed 32-bit sides (negative height: stored
// top down).
std::optional<PixelSize> Bmp(const std::vector<unsigned char>& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    const auto little = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + std::size_t(i)];
        return v;
    };
    const std::uint32_t info = little(14, 4);
    if (info == 12) return PixelSize{int(little(18, 2)), int(little(20, 2))};
    if (info < 40) return std::nullopt;
    const std::int64_t width = static_cast<std::int32_t>(little(18, 4));
    std::int64_t height = static_cast<std::int32_t>(little(22, 4));
    if (height < 0) height = -height;
    if (width <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    return PixelSize{int(width), int(height)};
}

}  // namespace

std::optional<PixelSize> PictureHeaderSize(std::string_view bytes) {
    const std::vector<unsigned char> head(bytes.begin(), bytes.end());
    auto size = Png(head);
    if (!size) size = Jpeg(head);
    if (!size) size = Bmp(head);
    if (size && (size->width <= 0 || size->height <= 0 || size->width > kMaxPictureSide ||
                 size->height > kMaxPictureSide))
        size.reset();
    return size;
}

std::optional<PixelSize> PictureFileSize(const Folder& folder, std::string_view path) {
    // Each picture is read once while it stays the same file: the key holds
    // its size and modification time, so a picture replaced on disk (an own
    // car from the editor) is measured again.
    struct Key {
        std::string path;
        std::uintmax_t bytes;
        std::filesystem::file_time_type modified;
        bool operator<(const Key& o) const {
            return std::tie(path, bytes, modified) < std::tie(o.path, o.bytes, o.modified);
        }
    };
    static std::mutex mutex;
    static std::map<Key, std::optional<PixelSize>> cache;
    const auto file = folder.Find(path);
    if (!file) return std::nullopt;
    std::error_code sizeError, timeError;
    Key key{file->string(), std::filesystem::file_size(*file, sizeError),
            std::filesystem::last_write_time(*file, timeError)};
    if (sizeError || timeError) return std::nullopt;
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
    const auto size = PictureHeaderSize(head);
    std::lock_guard lock(mutex);
    // Old versions of a file are of no more use.
    std::erase_if(cache, [&](const auto& kv) { return kv.first.path == key.path; });
    // A file written a moment ago may be written again within the same tick
    // of the file system's clock: it is kept only once it has been quiet.
    const auto age = std::filesystem::file_time_type::clock::now() - key.modified;
    if (age > std::chrono::seconds(2)) cache[key] = size;
    return size;
}

}  // namespace vorsti
