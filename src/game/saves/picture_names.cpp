/*
 * Decides which strings may name a picture in the program folder, the second check building on the
 * first.
 */
#include "game/saves/picture_names.h"

#include "game/core/folder.h"

namespace vorsti {

bool SafePictureName(std::string_view name) {
    return IsPlainFileName(name) && name.front() != '.' &&
           name.find('\x7F') == std::string_view::npos;
}

bool PlayersPicture(std::string_view picture) {
    if (picture.size() < 2 || picture.front() != '/') return false;
    const std::string_view name = picture.substr(1);
    // The length is tested before the last four characters are cut off.
    return SafePictureName(name) && name.size() > 4 &&
           SameNameIgnoringCase(name.substr(name.size() - 4), ".bmp");
}

}  // namespace vorsti
