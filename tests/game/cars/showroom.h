#pragma once
// Whether the dealership shows a vehicle, for the tests of the showroom.
#include <gtest/gtest.h>

#include "game/cars/kauppa.h"
#include "game/cars/vehicle_catalogue.h"

namespace vorsti::test {

inline bool Shown(const GameRecord& g, const char* key) {
    const Vehicle* v = FindVehicle(key);
    EXPECT_NE(v, nullptr) << key;
    return v && VehicleShown(g, *v);
}

}  // namespace vorsti::test
