#pragma once
// What the car in use is, beyond its picture: its model (the vehicle key of
// the dealership, "Oma" for the edited car) and, for an edited car, its
// value. A catalogue car's picture is its key and an edited car's is the
// body on sale; a car the player has given a picture of their own, or an
// edited car once another is put on sale, is known by the dealership's
// `CarModel` record instead. The saved games and the garage files keep it
// beside the picture.
#include <string>

#include "game/record/game_record.h"

namespace vorsti {

// The vehicle key of the car that shows `picture`; empty when nothing tells.
std::string ModelOf(const GameRecord& g, const Picture& picture);
// An edited car's base value: what `Oma`'s Tag was when it was bought, or
// the Tag now when that is not known.
std::string EditedCarValue(const GameRecord& g, const Picture& picture);
// From now on the car that shows `picture` is a `key`, worth `OmaTag` when
// it is the edited car.
void SetCarModel(GameRecord& g, const Picture& picture, std::string key, std::string OmaTag = {});
// No car is known beyond its picture.
void ForgetCarModel(GameRecord& g);

}  // namespace vorsti
