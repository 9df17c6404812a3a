#pragma once
// The betting coupon's test fixture, shared by the coupon's tests and the
// test of the automatic save after a race with a coupon.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "game/racing/veikkaus.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {

// The value that makes Int(n·Rnd) come out as k.
inline double Draw(int k, int n) { return (k + 0.5) / n; }
constexpr double kLowest = 0.0;
constexpr double kHighest = 0.99999;

class VeikkausTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Divisioona = "5";
        g.Raha = 1000;
        g.Vorsti.visible = true;
    }

    // An open coupon with these odds, cars 1 to 10, as a fresh draw leaves it.
    void openWithOdds(const std::array<int, 10>& odds) {
        random.fallback = 0;
        OpenVeikkaus(cx);
        random.fallback = -1;
        random.draws = 0;
        for (std::size_t n = 0; n < odds.size(); ++n) g.veikkaus.k[n] = std::to_string(odds[n]);
    }

    // A handed-in coupon with picks "1"/"2"/"" for the five pairs.
    void handedIn(const std::array<int, 10>& odds, const std::array<const char*, 5>& picks) {
        openWithOdds(odds);
        for (int j = 1; j <= 5; ++j) {
            const std::string p = picks[static_cast<std::size_t>(j - 1)];
            if (!p.empty()) PickCar(cx, p == "1" ? 2 * j - 1 : 2 * j);
        }
        g.veikkaus.voitto = "1234";
        g.Vorsti.Command29Enabled = false;
        g.veikkaus.visible = false;
        g.Vetotila = 0;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
};

// How a scripted pair race comes out: the draws a, b, then the first car's
// and the second car's Rnd.
struct PairDraws {
    double a, b, first, second;
};
// a = b = 0: the first car's number is Int(2·k·first), the second's likewise.
constexpr PairDraws kOddWins{kLowest, kLowest, kLowest, kHighest};
constexpr PairDraws kEvenWins{kLowest, kLowest, kHighest, kLowest};
constexpr PairDraws kTie{kLowest, kLowest, kLowest, kLowest};

inline void Script(ScriptedRandom& r, const PairDraws& d) {
    for (double v : {d.a, d.b, d.first, d.second}) r.push(v);
}

constexpr auto B = PickColour::vaalea;
constexpr auto R = PickColour::punainen;
constexpr auto G = PickColour::vihreä;

// Either kind of race settles the coupon inside its close: the pairs take
// the close's first draws, the win is paid before the automatic save, and
// the close draws nothing more than it does without a coupon.
struct CouponRace {
    const char* name;
    void (*showResult)(GameRecord&);
    void (*close)(Context&);
};
const CouponRace kCouponRaces[] = {
    {"quarter mile",
     [](GameRecord& g) {
         g.tie.visible = true;
         g.tie.Tulos = true;
     },
     CloseRace},
    {"1000 m",
     [](GameRecord& g) {
         g.pitkä.visible = true;
         g.pitkä.Tulos = true;
     },
     CloseThousand},
};

}  // namespace vorsti::test
