#pragma once
// Names of the player's own pictures as the saved games and garage files
// keep them: a file of the program folder, named and never a path.
#include <string_view>

namespace vorsti {

// Whether a name the player typed or picked may name a picture file of the
// program folder: one plain name, nothing that leads elsewhere, and no
// hidden file (".bmp" alone is what an empty name becomes).
bool SafePictureName(std::string_view name);

// A picture the player brought into the program folder: "/" and a plain
// .bmp file name, never a path that leads elsewhere.
bool PlayersPicture(std::string_view picture);

}  // namespace vorsti
