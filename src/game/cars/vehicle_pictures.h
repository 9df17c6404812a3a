#pragma once
// Where the picture of each dealership vehicle lives in the program folder.
#include <string>
#include <string_view>

namespace vorsti {

// A vehicle key ("Picture42", "Mopo", "Murre"...) to its picture file, a
// top-down view with a transparent background.
inline std::string VehiclePicturePath(std::string_view key) {
    return "/kuvat/autot/" + std::string(key) + ".png";
}

}  // namespace vorsti
