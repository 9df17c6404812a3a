#include "game/cars/car_model.h"

#include <utility>

#include "game/cars/vehicle_catalogue.h"

namespace vorsti {
namespace {

// The record holds for the car only while the car shows its picture:
// whatever took the car away since (a sale, a new game, a saved game) left
// it describing another picture.
const CarModel* Recorded(const GameRecord& g, const Picture& picture) {
    const CarModel& m = g.Kauppa.model;
    if (picture.empty() || m.picture != picture || m.key.empty()) return nullptr;
    return &m;
}

}  // namespace

std::string ModelOf(const GameRecord& g, const Picture& picture) {
    if (const CarModel* m = Recorded(g, picture)) return m->key;
    if (picture.empty()) return {};
    if (FindVehicle(picture)) return picture;
    if (picture == g.Kauppa.Oma) return "Oma";
    return {};
}

std::string EditedCarValue(const GameRecord& g, const Picture& picture) {
    if (const CarModel* m = Recorded(g, picture); m && m->key == "Oma" && !m->OmaTag.empty())
        return m->OmaTag;
    return g.Kauppa.OmaTag;
}

void SetCarModel(GameRecord& g, const Picture& picture, std::string key, std::string OmaTag) {
    g.Kauppa.model = CarModel{picture, std::move(key), std::move(OmaTag)};
}

void ForgetCarModel(GameRecord& g) { g.Kauppa.model = CarModel{}; }

std::string CarNameOfPicture(const Picture& car) {
    if (const Vehicle* v = FindVehicle(car)) return std::string(v->name);
    const std::size_t slash = car.find_last_of("/\\");
    std::string name = car.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace vorsti
