#pragma once
// The codes a saved game names the car and the sponsor sticker by.
#include <optional>
#include <string>
#include <string_view>

#include "game/record/controls.h"

namespace vorsti {

// The car code of our own for a car the dealership codes do not name: the
// edited car `Oma`, `Picture35`, or a car given a picture of the player's.
// The car itself follows the seven lists as an eighth counted list
// (`SavedGame::ownCar`). Earlier versions never write this code or that
// list, so their files read and write back exactly as before.
inline constexpr int kOwnCarCode = 900;

// The car code of a dealership vehicle key ("Mopo", "Picture42"); nothing for
// a vehicle without one (`Picture35`, the edited car) or no car.
std::optional<int> CarCode(std::string_view vehicleKey);
// The vehicle of a car code 1 to 109; nothing for an unknown code.
std::optional<std::string_view> CarOfCode(int code);
// Whether a car picture can be saved under the own-car code.
bool OwnCarPicture(std::string_view picture);

// The picture of a logo, as the sticker on the car holds it.
std::string SponsorLogoPath(std::string_view control);
// The sticker code 1 to 26 of a sponsor logo picture, and back.
std::optional<int> StickerCode(const Picture& tarra);
std::optional<Picture> StickerOfCode(int code);

}  // namespace vorsti
