#pragma once
// A car by name, and (from the saves) what the car in use is beyond its
// picture.
#include <string>

#include "game/record/game_record.h"
#include "game/saves/car_identity.h"

namespace vorsti {

// A car named by its picture: the catalogue's name, or for a picture of the
// player's own the file's name without folder or extension; empty for none.
std::string CarNameOfPicture(const Picture& car);

}  // namespace vorsti
