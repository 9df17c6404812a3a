#pragma once
// The size of a picture file, read from its header: a race needs the size
// of each car (its picture box sizes itself to the picture).
#include <optional>
#include <string_view>

#include "game/core/folder.h"

namespace vorsti {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The largest side a picture may have: anything bigger is a damaged header
// (and its size in twips would not fit an int).
inline constexpr int kMaxPictureSide = 32767;

// Width and height in pixels of a PNG, JPEG or BMP file of the program folder;
// nothing when it is missing, not a picture we can read, or a side is 0 or
// above kMaxPictureSide. A file replaced on disk is measured again.
std::optional<PixelSize> PictureFileSize(const Folder& folder, std::string_view path);
// The same for the first bytes of a picture file.
std::optional<PixelSize> PictureHeaderSize(std::string_view head);

}  // namespace vorsti
