#include "game/cars/car_picture.h"

#include <fstream>
#include <system_error>

#include "game/cars/vehicle_pictures.h"

namespace vorsti {
namespace {

std::uint32_t Little32(std::string_view b, std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(b[at])) |
           std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8 |
           std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 16 |
           std::uint32_t(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint32_t Little16(std::string_view b, std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(b[at])) |
           std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8;
}

}  // namespace

std::string CarPicturePath(const Picture& picture) {
    if (picture.empty()) return {};
    if (picture[0] == '/' || picture[0] == '\\') return picture;
    return VehiclePicturePath(picture);
}

CarPictureVerdict CheckBmpHeader(std::string_view bytes) {
    // File header (14 bytes), then the size of the info header and the sides.
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M')
        return CarPictureVerdict::NotPicture;
    if (bytes.size() > kMaxCarPictureBytes) return CarPictureVerdict::TooLarge;
    const std::uint32_t info = Little32(bytes, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (info == 12) {  // the old OS/2 header: unsigned 16-bit sides
        width = Little16(bytes, 18);
        height = Little16(bytes, 20);
        bits = Little16(bytes, 24);
    } else if (info >= 40 && bytes.size() >= 34) {
        // Signed 32-bit sides; a negative height is a picture stored top down.
        width = static_cast<std::int32_t>(Little32(bytes, 18));
        height = static_cast<std::int32_t>(Little32(bytes, 22));
        if (height < 0) height = -height;
        bits = Little16(bytes, 28);
        compression = Little32(bytes, 30);
    } else {
        return CarPictureVerdict::NotPicture;
    }
    if (width <= 0 || height <= 0) return CarPictureVerdict::NotPicture;
    if (width > kMaxCarPictureSide || height > kMaxCarPictureSide)
        return CarPictureVerdict::TooLarge;
    // Whatever the file's own packing, the game saves a car's picture as a
    // plain 24-bit bitmap: that must fit the byte cap too, or a picture taken
    // in could be saved as one the game then refuses.
    const std::uint64_t plain = 54 + (std::uint64_t(width) * 3 + 3) / 4 * 4 * std::uint64_t(height);
    if (plain > kMaxCarPictureBytes) return CarPictureVerdict::TooLarge;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return CarPictureVerdict::NotPicture;
    // Uncompressed rows (plain or with colour masks) must all be there: a
    // file cut short is a damaged picture, not a picture with a black end.
    if (compression == 0 || compression == 3) {
        const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
        const std::uint64_t need = Little32(bytes, 10) + stride * std::uint64_t(height);
        if (bytes.size() < need) return CarPictureVerdict::NotPicture;
    }
    return CarPictureVerdict::Ok;
}

CarPictureVerdict CheckCarPicture(std::string_view bytes, const PictureCodec& codec) {
    const CarPictureVerdict header = CheckBmpHeader(bytes);
    if (header != CarPictureVerdict::Ok) return header;
    return codec.DecodesAsBmp(bytes) ? CarPictureVerdict::Ok : CarPictureVerdict::NotPicture;
}

std::optional<std::string> ReadCappedFile(const Folder& folder, std::string_view rel,
                                          std::uintmax_t cap) {
    const auto path = folder.Find(rel);
    if (!path) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    if (ec || size > cap) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than measured is asked for: a file that grew since it
    // was measured is refused, never read past the cap.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > size) return std::nullopt;
    return bytes;
}

CarPictureVerdict CheckCarPictureFile(const Folder& folder, std::string_view rel,
                                      const PictureCodec& codec) {
    const auto path = folder.Find(rel);
    if (!path) return CarPictureVerdict::Missing;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    if (ec) return CarPictureVerdict::Missing;
    if (size > kMaxCarPictureBytes) return CarPictureVerdict::TooLarge;
    const auto bytes = ReadCappedFile(folder, rel, kMaxCarPictureBytes);
    if (!bytes) return CarPictureVerdict::Missing;
    return CheckCarPicture(*bytes, codec);
}

}  // namespace vorsti
