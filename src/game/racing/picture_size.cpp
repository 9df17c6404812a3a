#include "game/racing/picture_size.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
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

}  // namespace

std::optional<PixelSize> PictureFileSize(const Folder& folder, std::string_view path) {
    // Each car's picture is read once a run.
    static std::map<std::string, std::optional<PixelSize>> cache;
    const auto file = folder.Find(path);
    if (!file) return std::nullopt;
    const std::string key = file->string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::ifstream in(*file, std::ios::binary);
    std::vector<unsigned char> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    head.resize(std::size_t(in.gcount()));
    auto size = Png(head);
    if (!size) size = Jpeg(head);
    if (size && (size->width <= 0 || size->height <= 0)) size.reset();
    cache[key] = size;
    return size;
}

}  // namespace vorsti
