/*
 * Resolves a car's picture to a name, trying the catalogue before cutting up the path.
 */
#include "game/cars/car_model.h"

#include "game/cars/vehicle_catalogue.h"

namespace vorsti {

std::string CarNameOfPicture(const Picture& car) {
    if (const Vehicle* v = FindVehicle(car)) return std::string(v->name);
    const std::size_t slash = car.find_last_of("/\\");
    std::string name = car.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    // A dot in front is kept: "/.bmp" gives ".bmp", not an empty name.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace vorsti
