#pragma once
// The parts screen's tests: a player with money and the stock car, picking
// spare parts and offers.
#include <string>
#include <utility>
#include <vector>

#include "game/tuning/part_catalogue.h"
#include "game/tuning/tekniikka.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {

// The bonus draw of a spare part: 1 gives 50, 2 gives 30, 3 gives 0.
inline constexpr double kBonus50 = 0.1, kBonus30 = 0.5, kBonus0 = 0.9;

class TekniikkaTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Raha = 100000;
        g.Vuosi = 1990;
        g.Divisioona = "5";
        g.Vorsti.Kuski = "Ässä - Racing team";
        FitStockMosse(g);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
    // The player picks a spare part, with a bonus of 0 unless told.
    void chooseSpare(const std::string& name, double bonus = kBonus0) {
        for (std::size_t i = 0; i < g.Tekniikka.osat.size(); ++i)
            if (g.Tekniikka.osat[i] == name) {
                random.push(bonus);
                ChooseSpare(cx, static_cast<int>(i));
                return;
            }
        FAIL() << name << " is not in osat";
    }
    // The player picks a name in a category's offer list (the list is set
    // to hold it).
    void chooseOffer(PartCategory c, const std::string& name) {
        auto& items = g.Tekniikka.Combo[CategoryInfo(c).combo].items;
        items = {name};
        ChooseOffer(cx, c, 0);
    }
    // A fresh record with the stock car, as SetUp leaves it.
    void fresh() {
        g = GameRecord{};
        host.messages.clear();
        SetUp();
    }
    void storeOnly(std::vector<std::string> names) {
        g.Tekniikka.osat = std::move(names);
        g.Tekniikka.osatIndex = -1;
    }
};

}  // namespace vorsti::test
