#pragma once
// The car settings screen's tests: the stock car on the hub, and the speed
// classes with the race tick each sets.
#include <string>
#include <vector>

#include "game/tuning/saadot.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {

class SaadotTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Vorsti.visible = true;
        FitStockMosse(g);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
};

struct SpeedCase {
    int nopeus;
    const char* teksti;
    const char* speed;
};
inline constexpr SpeedCase kSpeedCases[] = {
    {0, "Alle Pentium taso", "5"}, {1, "100-300 Mhz", "11"},   {2, "300-600 Mhz", "45"},
    {3, "600-1000 Mhz", "55"},     {4, "1500-2000 Mhz", "70"}, {5, "2000-2500 Mhz", "80"},
    {6, "2500-3000 Mhz", "100"},   {7, "Yli 3000 Mhz", "150"},
};

}  // namespace vorsti::test
