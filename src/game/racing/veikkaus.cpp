#include "game/racing/veikkaus.h"

#include <algorithm>
#include <string>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"

namespace vorsti {
namespace {

constexpr int kClickSound = 1;
constexpr int kChooseSound = 2;
constexpr int kMoneySound = 4;
constexpr int kMinimumPicks = 3;
constexpr int kStakeStep = 50;
constexpr int kLowestStake = 100;
constexpr int kStakeAboveBase = 500;
// Two numbers drawn alike are drawn again. A random source stuck on one value
// would repeat forever; after this many ties the pair is decided by its odds.
constexpr int kMostTies = 1000;

// The odds of car n (1 to 10) as its label holds them.
double Odds(const VeikkausState& v, int n) {
    return NumberOr0(v.k[static_cast<std::size_t>(n - 1)]);
}

// The picked car of pair j (1 to 5): 2j - 1 or 2j, 0 without a pick.
int PickedCar(const VeikkausState& v, int j) {
    const std::string& pick = v.veto[static_cast<std::size_t>(j - 1)];
    if (pick == "1") return 2 * j - 1;
    if (pick == "2") return 2 * j;
    return 0;
}

// After every change of the picks or the stake: the sum of the picked odds,
// the number of picks and the payout.
void Recompute(VeikkausState& v) {
    double sum = 0;
    int picks = 0;
    for (int j = 1; j <= kCouponPairs; ++j) {
        if (const int n = PickedCar(v, j)) {
            sum += Odds(v, n);
            ++picks;
        }
    }
    v.VetoTag = FormatNumber(sum);
    v.voittoTag = std::to_string(picks);
    v.voitto = FormatNumber(Int(sum * NumberOr0(v.Veto)));
}

// Picks change only on a coupon being filled in: never on a handed-in one
// or on the results of the last settlement.
bool Fillable(const GameRecord& g) {
    return g.Vetotila == -1 && g.Vorsti.Command29Enabled && !ShowingCouponResults(g);
}

// Races pair j; true when the odd-numbered car wins. The car with the
// greater number loses. In pair 1 the even car's odds are not doubled.
bool OddCarWins(Context& cx, int j) {
    const VeikkausState& v = cx.g.veikkaus;
    const double k1 = Odds(v, 2 * j - 1);
    const double k2 = Odds(v, 2 * j);
    for (int tie = 0; tie < kMostTies; ++tie) {
        const auto a = Int(7 * cx.random.rnd());
        const auto b = Int(7 * cx.random.rnd());
        const auto s1 = Int((2 * k1 + static_cast<double>(b)) * cx.random.rnd());
        const double second = (j == 1 ? k2 : 2 * k2) + static_cast<double>(a);
        const auto s2 = Int(second * cx.random.rnd());
        if (s1 != s2) return s1 < s2;
    }
    return k1 <= k2;
}

// The settlement is over, or there was nothing to settle: the picks and
// payout go and the hub can draw a new coupon.
void EmptyCoupon(GameRecord& g) {
    VeikkausState& v = g.veikkaus;
    for (auto& pick : v.veto) pick.clear();
    v.voitto = "0";
    g.Vorsti.Command29Enabled = true;
}

}  // namespace

OddsRange CouponOddsRange(int row) { return {200 - 5 * row, (row <= 19 ? 405 : 400) - 5 * row}; }

int OddsOf(std::int64_t x) {
    return static_cast<int>(Round(static_cast<double>(std::max<std::int64_t>(x, 100)) / 100.0));
}

int StakeCeilingBase(const GameRecord& g) {
    int base = 0;
    const std::string& d = g.Divisioona;
    if (d == "4")
        base = 200;
    else if (d == "3")
        base = 400;
    else if (d == "2")
        base = 600;
    else if (d == "1")
        base = 1000;
    else if (d == "Funny" || d == "TopFuel")
        base = 1500;
    if (g.Vorsti.smpokaali.won()) base = 1500;
    if (g.Vorsti.topfuelpokaali.won()) base = 2500;
    return base;
}

bool CouponHandedIn(const GameRecord& g) {
    return g.veikkaus.voitto != "0" && !g.Vorsti.Command29Enabled;
}

void OpenVeikkaus(Context& cx) {
    GameRecord& g = cx.g;
    // A handed-in coupon waits for its race; the hub's button is off meanwhile.
    if (!g.Vorsti.Command29Enabled) return;
    PlayMenuSound(cx, kClickSound);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::Asetukset, Cover::Osa, Cover::Lehti);

    VeikkausState& v = g.veikkaus;
    g.Vetotila = -1;
    v.Width = kCouponWidth;
    for (auto& pick : v.veto) pick.clear();
    v.vetoColour.fill(PickColour::vaalea);
    v.carVisible.fill(true);
    v.voitto = "0";
    v.VetoTag = "0";
    v.voittoTag = "0";

    // A car may come up more than once, even twice in one pair.
    for (std::size_t n = 0; n < v.cars.size(); ++n) {
        const int row = std::clamp(static_cast<int>(Int(36 * cx.random.rnd())) + 1, 1, 36);
        v.cars[n] = Picture(kCouponCars[static_cast<std::size_t>(row - 1)]);
        const OddsRange r = CouponOddsRange(row);
        v.k[n] = std::to_string(OddsOf(Int(r.span * cx.random.rnd()) + r.base));
    }
    v.visible = true;
}

void PickCar(Context& cx, int n) {
    GameRecord& g = cx.g;
    if (n < 1 || n > 2 * kCouponPairs || !Fillable(g)) return;
    VeikkausState& v = g.veikkaus;
    v.veto[static_cast<std::size_t>((n - 1) / 2)] = n % 2 == 1 ? "1" : "2";
    Recompute(v);
}

void ClearPick(Context& cx, int pair) {
    GameRecord& g = cx.g;
    if (pair < 1 || pair > kCouponPairs || !Fillable(g)) return;
    VeikkausState& v = g.veikkaus;
    v.veto[static_cast<std::size_t>(pair - 1)].clear();
    Recompute(v);
}

void LowerStake(Context& cx) {
    VeikkausState& v = cx.g.veikkaus;
    if (NumberOr0(v.Veto) > kLowestStake)
        v.Veto = FormatNumber(Int(NumberOr0(v.Veto)) - kStakeStep);
    Recompute(v);
}

void RaiseStake(Context& cx) {
    VeikkausState& v = cx.g.veikkaus;
    if (NumberOr0(v.Veto) < StakeCeilingBase(cx.g) + kStakeAboveBase)
        v.Veto = FormatNumber(Int(NumberOr0(v.Veto)) + kStakeStep);
    Recompute(v);
}

void HandInCoupon(Context& cx) {
    GameRecord& g = cx.g;
    // Only a coupon being filled in can be handed in, and only once.
    if (!Fillable(g)) return;
    PlayMenuSound(cx, kMoneySound);
    VeikkausState& v = g.veikkaus;
    const std::int64_t stake = Int(NumberOr0(v.Veto));
    if (g.Raha < stake) {
        cx.host.message(std::string(kNoMoneyForStake));
        return;
    }
    Recompute(v);
    if (NumberOr0(v.voittoTag) < kMinimumPicks) {
        cx.host.message(std::string(kTooFewPicks));
        return;
    }
    v.voitto = FormatNumber(Int(NumberOr0(v.VetoTag) * NumberOr0(v.Veto)));
    g.Vorsti.Command29Enabled = false;
    v.visible = false;
    g.Vetotila = 0;
    Spend(g, stake);
}

void PutCouponAway(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    cx.g.veikkaus.visible = false;
    cx.g.Vorsti.visible = true;
}

void CouponInfo(Context& cx) {
    PlayMenuSound(cx, kChooseSound);
    cx.host.message(std::string(kCouponInfo));
}

void CouponAtRaceClose(Context& cx) {
    GameRecord& g = cx.g;
    VeikkausState& v = g.veikkaus;
    if (!CouponHandedIn(g)) {
        v.visible = false;
        EmptyCoupon(g);
        return;
    }
    // The coupon comes up narrow, its picked pairs race in order and the
    // verdict is paid here, before the close saves the game or draws
    // anything else.
    v.Width = kResultsWidth;
    v.visible = true;
    for (int j = 1; j <= kCouponPairs; ++j) {
        if (PickedCar(v, j) == 0) continue;
        const bool oddWins = OddCarWins(cx, j);
        v.carVisible[static_cast<std::size_t>(oddWins ? 2 * j - 1 : 2 * j - 2)] = false;
        const bool right = (PickedCar(v, j) == 2 * j - 1) == oddWins;
        v.vetoColour[static_cast<std::size_t>(j - 1)] =
            right ? PickColour::vihreä : PickColour::punainen;
    }

    // Only a coupon without a wrong pick pays.
    const bool anyWrong = std::find(v.vetoColour.begin(), v.vetoColour.end(),
                                    PickColour::punainen) != v.vetoColour.end();
    if (!anyWrong) {
        cx.host.message(std::string(kCouponWon) + v.voitto);
        Earn(g, Int(NumberOr0(v.voitto)));
    } else {
        cx.host.message(std::string(kCouponLost));
    }
    // The results stay on the coupon until the player closes it.
    EmptyCoupon(g);
}

bool ShowingCouponResults(const GameRecord& g) {
    return g.veikkaus.visible && g.veikkaus.Width < kCouponWidth;
}

void CloseCouponResults(Context& cx) {
    if (!ShowingCouponResults(cx.g)) return;
    PlayMenuSound(cx, kClickSound);
    cx.g.veikkaus.visible = false;
    cx.g.Vorsti.visible = true;
}

}  // namespace vorsti
