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

// Width and height in pixels of a PNG or JPEG file of the program folder;
// nothing when it is missing or not a picture we can read.
std::optional<PixelSize> PictureFileSize(const Folder& folder, std::string_view path);

}  // namespace vorsti
