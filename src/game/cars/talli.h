#pragma once
// The garage on the hub's panel `talli2`: every car that is not in use is
// kept as a `.tal` file of its own in the garage folder, named after the
// car's garage name. The car in use is driven in (its file written, the car
// gone from the hub) and a kept car driven out (its file read and deleted).
#include <string>

#include "game/core/context.h"
#include "game/saves/garage_file.h"

namespace vorsti {

// The garage row the car in use is kept under: its model's, whatever picture
// the player has given it. A car no model is known of is kept as the edited
// car.
const GarageEntry& GarageEntryForCar(const GameRecord& g);

// The car in use as its garage file keeps it.
GarageCar CarInUse(const GameRecord& g);

// Points the list `talli` at the garage folder again.
void RefreshGarageList(Context& cx);
// A click on a file in `talli`.
void GarageFileClicked(Context& cx, const std::string& name);
// `Command27` "Aja talliin   >".
void DriveIn(Context& cx);
// `Command18` "<    Ulos tallista".
void DriveOut(Context& cx);

}  // namespace vorsti
