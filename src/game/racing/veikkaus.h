#pragma once
// The betting coupon `veikkaus`: five pairs of cars to bet on, the stake and
// its ceiling, handing the coupon in, and its settlement inside the next
// race close.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kCouponInfo =
    "Sinun täytyy valita vähintään 3 veikkauskohdetta, enintään 5. Kohde valitaan "
    "painamalla auton kuvaa jota veikataan. Kohteen voi perua painamalla numeroa jota on "
    "veikattu. Panos vaihtelee riippuen siitä missä divisioonassa olet. Alkudivisioonissa "
    "panos on 200, kun ylemmillä sarjoilla panos voi olla 3000.";

inline constexpr std::string_view kNoMoneyForStake = "Sinulla ei ole varaa noin suureen panokseen";

inline constexpr std::string_view kTooFewPicks = "Täytyy olla vähintään 3 veikkausta kupongissa";

inline constexpr std::string_view kCouponLost = "Veikkauksesi ei tärpännyt. Onnea ensikerralle.";

inline constexpr std::string_view kCouponWon = "Sait koko veikkausrivisi oikein!! Voitit juuri:";

inline constexpr int kCouponPairs = 5;
inline constexpr int kCouponWidth = 4560;   // twips, the coupon being filled in
inline constexpr int kResultsWidth = 2360;  // twips, the cars and picks only

// The cars a coupon draws from, row 1 first.
inline constexpr std::array<std::string_view, 36> kCouponCars = {
    "Picture1",  "Picture2",  "Picture3",  "Picture4",  "Picture5",  "Picture6",
    "Picture7",  "Picture8",  "Picture9",  "Picture10", "Picture11", "Picture12",
    "Picture13", "Picture14", "Picture15", "Picture16", "Picture17", "Picture18",
    "Picture19", "Picture20", "Picture21", "Picture22", "Picture23", "Picture24",
    "Picture25", "Picture26", "Picture27", "Picture28", "Picture47", "Picture93",
    "Picture83", "Picture76", "Picture80", "Picture82", "Picture87", "Picture63",
};

// Row c (1 to 36) of the draw gives odds from x = Int(span·Rnd) + base.
struct OddsRange {
    int base;
    int span;
};
OddsRange CouponOddsRange(int row);
// The odds of a drawn x: x/100, no lower than 1, to the nearest whole number
// (an exact half to the even one).
int OddsOf(std::int64_t x);

// The stake can be raised while it is below this base + 500: by the
// division, or by the championship and Top Fuel trophies.
int StakeCeilingBase(const GameRecord& g);

// A coupon is handed in while it holds a payout and the hub's button is off.
bool CouponHandedIn(const GameRecord& g);
// The narrow coupon with the results of the last settlement is up.
bool ShowingCouponResults(const GameRecord& g);

// Hub `Command29`: draws a new coupon and shows it.
void OpenVeikkaus(Context& cx);
// `Picture1` to `Picture10` (n = 1 to 10): picks that car for its pair.
void PickCar(Context& cx, int n);
// `veto1` to `veto5` (pair = 1 to 5): clears that pair's pick.
void ClearPick(Context& cx, int pair);
// `Command2` "<" and `Command3` ">": the stake down or up by 50.
void LowerStake(Context& cx);
void RaiseStake(Context& cx);
// `Command1` "Kuponki valmis": takes the stake and hands the coupon in.
void HandInCoupon(Context& cx);
// `Command4` "Peru kuponki": puts the coupon away; nothing is paid back.
void PutCouponAway(Context& cx);
// `Command5` "Info?".
void CouponInfo(Context& cx);

// A race (quarter mile or 1000 m) is closed: a handed-in coupon comes up
// narrow, every picked pair races, the verdict is shown and a right coupon
// paid, all before the close goes on; without one the coupon goes away and
// is emptied.
void CouponAtRaceClose(Context& cx);
// `Command6` "Sulje" on the narrow results: back to the hub.
void CloseCouponResults(Context& cx);

}  // namespace vorsti
