#pragma once
// Bitmap files made by hand, for the tests of the car pictures: a 24-bit
// picture of one colour, or only a header that claims a size.
#include <cstdint>
#include <string>

namespace vorsti::test {

inline void PutLittle(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// A whole 24-bit bitmap, every pixel (r, g, b); a negative height stores it
// top down.
inline std::string BmpBytes(int width, int height, std::uint8_t r = 200, std::uint8_t g = 30,
                            std::uint8_t b = 40) {
    const int rows = height < 0 ? -height : height;
    const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
    std::string out(54 + stride * std::size_t(rows), '\0');
    out[0] = 'B';
    out[1] = 'M';
    PutLittle(out, 2, std::uint32_t(out.size()), 4);
    PutLittle(out, 10, 54, 4);
    PutLittle(out, 14, 40, 4);
    PutLittle(out, 18, std::uint32_t(width), 4);
    PutLittle(out, 22, std::uint32_t(height), 4);
    PutLittle(out, 26, 1, 2);
    PutLittle(out, 28, 24, 2);
    PutLittle(out, 34, std::uint32_t(stride * std::size_t(rows)), 4);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + std::size_t(y) * stride + std::size_t(x) * 3;
            out[at] = char(b);
            out[at + 1] = char(g);
            out[at + 2] = char(r);
        }
    return out;
}

// Only the 54 bytes of the headers, claiming width x height.
inline std::string BmpHeaderOnly(std::int32_t width, std::int32_t height) {
    std::string out = BmpBytes(1, 1).substr(0, 54);
    PutLittle(out, 18, std::uint32_t(width), 4);
    PutLittle(out, 22, std::uint32_t(height), 4);
    return out;
}

}  // namespace vorsti::test
