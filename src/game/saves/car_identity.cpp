#include "game/saves/car_identity.h"

#include <utility>

#include "game/saves/garage_file.h"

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
    if (IsVehicleKey(picture)) return picture;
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

}  // namespace vorsti
