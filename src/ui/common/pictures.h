#pragma once
// Pictures of the program folder, loaded once and kept.
#include <QPixmap>

#include "game/shell/controls.h"
#include "game/shell/folder.h"

namespace vorsti {

// The picture a record value names: a file path, or a vehicle key. A
// missing or unreadable file gives the empty picture.
QPixmap LoadPicture(const Folder& folder, const Picture& picture);
// Path of a record picture in the program folder (vehicle keys mapped).
std::string PicturePath(const Picture& picture);

}  // namespace vorsti
