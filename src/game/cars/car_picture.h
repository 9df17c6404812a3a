#pragma once
// The car pictures the player brings in as .bmp files of the program folder
// (the editor's bodies, the editing panel's loaded picture), and what the
// rules ask of a picture decoder. The checks here read only the header;
// decoding is left to the decoder the screens hand in, so the rules know
// nothing of Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/folder.h"
#include "game/record/controls.h"

namespace vorsti {

// The largest picture the game takes in: sides of at most 2000 pixels, and
// at most 4 MB both as the file and as the plain 24-bit bitmap the game
// would save it as. A car is a few hundred pixels wide; anything much
// bigger is a mistake or a damaged file and would only eat memory.
inline constexpr std::uintmax_t kMaxCarPictureBytes = 4u * 1024u * 1024u;
inline constexpr int kMaxCarPictureSide = 2000;

enum class CarPictureVerdict {
    Ok,
    Missing,     // no such file, or it cannot be read
    NotPicture,  // not a .bmp picture the game can read
    TooLarge,    // over the caps above
};

// Turns picture bytes into pictures and back, for the rules.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    // Whether the bytes decode whole as a BMP picture. Called only for bytes
    // that passed CheckBmpHeader.
    virtual bool DecodesAsBmp(std::string_view bytes) const = 0;
    // A picture file of the game (PNG, JPEG or BMP) as the bytes of a BMP
    // file, its transparent parts on white; nothing when it cannot be read
    // or is over the caps.
    virtual std::optional<std::string> EncodeBmp(std::string_view picture) const = 0;
};

// The file of the program folder a car's picture is: a vehicle key's own
// picture, or the path the picture already is (a .bmp of the player's).
std::string CarPicturePath(const Picture& picture);

// The header of a BMP file: Ok when it is one and within the caps (the byte
// cap included), NotPicture or TooLarge otherwise. Nothing is decoded.
CarPictureVerdict CheckBmpHeader(std::string_view bytes);
// The header check, then a full decode.
CarPictureVerdict CheckCarPicture(std::string_view bytes, const PictureCodec& codec);
// The same for a file of the program folder; a file over the byte cap is
// refused before it is read.
CarPictureVerdict CheckCarPictureFile(const Folder& folder, std::string_view rel,
                                      const PictureCodec& codec);
// Reads a file of the program folder, at most `cap` bytes; nothing when it is
// missing, unreadable or bigger.
std::optional<std::string> ReadCappedFile(const Folder& folder, std::string_view rel,
                                          std::uintmax_t cap);

}  // namespace vorsti
