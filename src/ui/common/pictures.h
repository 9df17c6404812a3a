#pragma once
// Pictures of the program folder, loaded once and kept until forgotten.
#include <QLabel>
#include <QPixmap>
#include <string_view>

#include "game/core/folder.h"
#include "game/record/controls.h"

namespace vorsti {

// The picture a record value names: a file path, or a vehicle key. A
// missing or unreadable file gives the empty picture.
QPixmap LoadPicture(const Folder& folder, const Picture& picture);
// Where the decoded copies of LoadPictureKeptDecoded go, in the player's files.
inline constexpr std::string_view kDecodedCopiesFolder = "Data/Välimuisti";
// The same as LoadPicture for a large shipped picture on the way to the
// first paint: read from its decoded copy (platform/decoded_picture.h) when
// one counts, else decoded, and the copy written once the event loop is
// free. `folder` must outlive the loop's next turn.
QPixmap LoadPictureKeptDecoded(const Folder& folder, const Picture& picture);
// Lets go of a picture kept by LoadPicture (a screen seldom seen again lets
// go of its background); the next load reads it again.
void ForgetPicture(const Folder& folder, const Picture& picture);
// Shows a record picture in a label, once per change of the value: whole and
// never stretched; a picture larger than the label (less `margin` pixels all
// round) is scaled down keeping its shape, unless the label scales its
// contents itself. A missing picture clears the label.
void ShowPicture(QLabel* target, const Folder& folder, const Picture& picture, int margin = 0);

// Where a sponsor's sticker goes on a car drawn in `car`: on its bonnet,
// half the car's width and kept in shape, as the races and the garage show it.
QRect StickerOnCar(const QRect& car, QSize logo);

// The game's own hand pointer over a widget, its tip at the top left; the
// system's arrow if the picture is missing.
void UseGamePointer(QWidget* widget, const Folder& folder);
// Path of a record picture in the program folder (vehicle keys mapped).
std::string PicturePath(const Picture& picture);

}  // namespace vorsti
