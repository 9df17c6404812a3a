#pragma once
// The picture decoder the car-picture rules ask for, done with Qt's image
// readers: sizes are read from the header and checked before anything is
// decoded, and the reader's allocation limit stops what the header hides.
#include <QImage>
#include <string>

#include "game/cars/car_picture.h"

namespace vorsti {

// A decoded bitmap made safe to draw: an indexed picture whose pixels name
// colours past its colour table (a damaged or hand-made file) gets the
// table filled out to every index, so no conversion reads past its end.
QImage WithWholeColourTable(QImage image);

// A player's bitmap has no transparency: a paint program flattens the car
// onto a plain background. When all four corners share one colour, that
// colour is the background, and every pixel of it reachable from the edges
// becomes transparent, so the car shows on the road without a box round it
// while the same colour inside the car (a white stripe) stays.
QImage WithClearBackground(QImage image);

// A picture encoded in memory in the given format ("bmp", "png"): the bytes
// the game's own writer then puts in a file. Empty when it cannot be encoded.
std::string EncodePicture(const QImage& image, const char* format);

class QtPictureCodec final : public PictureCodec {
public:
    bool DecodesAsBmp(std::string_view bytes) const override;
    std::optional<std::string> EncodeBmp(std::string_view picture) const override;
};

}  // namespace vorsti
