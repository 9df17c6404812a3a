// The betting coupon: the draw of the pairs and their odds, picks and payout,
// the stake and its ceiling, handing in, and the settlement inside the race
// close.
#include "game/racing/veikkaus.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "veikkaus_fixture.h"

namespace vorsti::test {
namespace {


// ---------------------------------------------------------------------------
// Opening a coupon: ten cars from the 36 rows, each with its odds.

struct DrawCase {
    // Counted from 1 to 36. The script feeds Draw(row - 1, 36), so row 19 becomes 18.5 / 36 and
    // Int(36·Rnd) gives 18, the nineteenth row.
    int row;
    // The Rnd for the odds. It picks a place in the row's range: row 19 at kHighest gives 105 +
    // Int(310·0.99999) = 105 + 309 = 414, which rounds to odds 4.
    double oddsRnd;
    const char* car;
    int odds;
};

// Rows 1 and 20 stand twice in the table, and both copies are expected on the coupon, so a drawn
// car does not leave the pool.
TEST_F(VeikkausTest, OpeningDrawsTenCarsWithTheirRowsOdds) {
    // Both ends of the odds range of rows across the table.
    const std::array<DrawCase, 10> cases = {{
        {1, kLowest, "Picture1", 2},     // x = 195
        {1, kHighest, "Picture1", 6},    // x = 594
        {19, kHighest, "Picture19", 4},  // x = 414
        {20, kLowest, "Picture20", 1},   // x = 100
        {20, kHighest, "Picture20", 4},  // x = 399
        {28, kLowest, "Picture28", 1},   // x = 60 becomes 100
        {29, kHighest, "Picture47", 3},  // x = 309
        {30, kLowest, "Picture93", 1},
        {35, kHighest, "Picture87", 2},  // x = 249
        {36, kHighest, "Picture63", 2},  // x = 239
    }};
    for (const DrawCase& c : cases) {
        // The order of the pushes matters: each car takes its row first and its odds next, before
        // the following car draws anything.
        random.push(Draw(c.row - 1, 36));
        random.push(c.oddsRnd);
    }
    // Leftovers of an earlier coupon, each different from what a fresh draw should leave, so that
    // the checks below can tell a reset field from one that was simply untouched.
    g.veikkaus.Veto = "350";
    g.veikkaus.veto = {"1", "2", "", "1", "2"};
    g.veikkaus.vetoColour.fill(PickColour::punainen);
    g.veikkaus.carVisible.fill(false);
    g.veikkaus.voitto = "900";
    g.veikkaus.Width = kResultsWidth;
    g.Kauppa.visible = g.Taulukko.visible = g.Lehti.visible = g.Vorsti.talli2 = true;

    OpenVeikkaus(cx);

    // Ten cars at two draws each use up the twenty scripted values. A value left over would mean
    // that a car skipped a draw.
    EXPECT_EQ(random.left(), 0u);
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE("car " + std::to_string(n + 1));
        EXPECT_EQ(g.veikkaus.cars[n], cases[n].car);
        EXPECT_EQ(g.veikkaus.k[n], std::to_string(cases[n].odds));
        EXPECT_TRUE(g.veikkaus.carVisible[n]);
    }
    const VeikkausState& v = g.veikkaus;
    EXPECT_TRUE(v.visible);
    // An open coupon has Vetotila at -1; handing it in moves the value to 0.
    EXPECT_EQ(g.Vetotila, -1);
    EXPECT_EQ(v.Width, kCouponWidth);
    EXPECT_EQ(v.veto, (std::array<std::string, 5>{}));
    for (PickColour c : v.vetoColour) EXPECT_EQ(c, PickColour::vaalea);
    EXPECT_EQ(v.voitto, "0");
    EXPECT_EQ(v.Veto, "350");  // the stake stays as it was
    // The other panels give way to the coupon, while the hub under it stays visible.
    EXPECT_FALSE(g.Kauppa.visible || g.Taulukko.visible || g.Lehti.visible || g.Vorsti.talli2);
    EXPECT_TRUE(g.Vorsti.visible);
}

// In these rows base and span both fall by five a row, for example from 195 to 105 over the 18
// rows from 1 to 19. The exception is the step from row 19 to 20, where the span drops by ten,
// from 310 to 300.
TEST_F(VeikkausTest, OddsRangesOfTheRows) {
    struct Case {
        int row, base, span;
    };
    for (const Case& c : {Case{1, 195, 400}, Case{19, 105, 310}, Case{20, 100, 300},
                          Case{29, 55, 255}, Case{36, 20, 220}}) {
        const OddsRange r = CouponOddsRange(c.row);
        EXPECT_EQ(r.base, c.base) << "row " << c.row;
        EXPECT_EQ(r.span, c.span) << "row " << c.row;
    }
}

// The odds are x / 100 rounded, with x below 100 lifted to 100 first, so 20 still gives 1. An
// exact half goes to the even neighbour: 250 is 2.5 and gives 2, while 350 is 3.5 and gives 4.
// Ordinary rounding up would fail at 250 and 450.
TEST_F(VeikkausTest, OddsRoundHalvesToTheEvenNumber) {
    struct Case {
        std::int64_t x;
        int odds;
    };
    for (const Case& c :
         {Case{20, 1}, Case{100, 1}, Case{149, 1}, Case{150, 2}, Case{151, 2}, Case{250, 2},
          Case{251, 3}, Case{350, 4}, Case{450, 4}, Case{550, 6}, Case{594, 6}})
        EXPECT_EQ(OddsOf(c.x), c.odds) << "x = " << c.x;
}

// The fixture plants the payout "1234", which no sum of these odds times the stake would give, so
// a recomputed or emptied coupon would show at once.
TEST_F(VeikkausTest, AHandedInCouponIsNotDrawnAgain) {
    handedIn({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"1", "1", "1", "", ""});
    const auto before = g.veikkaus.cars;
    OpenVeikkaus(cx);  // no draws scripted: none may happen
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(g.veikkaus.voitto, "1234");
    EXPECT_EQ(g.veikkaus.veto[0], "1");
    EXPECT_EQ(g.veikkaus.cars, before);
}

// ---------------------------------------------------------------------------
// Picks and the payout.

TEST_F(VeikkausTest, PicksRecomputeTheOddsSumCountAndPayout) {
    // Pair j holds cars 2j - 1 and 2j, so the picks below meet the odds 2 or 5, 3, 4, 1 and 6.
    // Payout is the sum of the picked odds times the stake.
    openWithOdds({2, 5, 3, 6, 4, 6, 1, 6, 6, 6});
    struct Step {
        const char* what;
        void (*act)(Context&);
        const char* sum;
        const char* picks;
        const char* payout;
    };
    // The steps build on one another on a single coupon. Changing pair 1 from car 1 to car 2 swaps
    // odds 2 for 5, so the sum goes from 10 to 13 and the count stays at 4. Raising the stake by
    // 50 turns 12·100 into 12·150 = 1800, and the last step shows the floor of 100.
    const std::vector<Step> steps = {
        {"pair 1, car 1", [](Context& c) { PickCar(c, 1); }, "2", "1", "200"},
        {"pair 2, car 3", [](Context& c) { PickCar(c, 3); }, "5", "2", "500"},
        {"pair 3, car 5", [](Context& c) { PickCar(c, 5); }, "9", "3", "900"},
        {"pair 4, car 7", [](Context& c) { PickCar(c, 7); }, "10", "4", "1000"},
        {"pair 1 changes to car 2", [](Context& c) { PickCar(c, 2); }, "13", "4", "1300"},
        {"pair 4 cleared", [](Context& c) { ClearPick(c, 4); }, "12", "3", "1200"},
        {"stake up to 150", RaiseStake, "12", "3", "1800"},
        {"pair 5, car 10", [](Context& c) { PickCar(c, 10); }, "18", "4", "2700"},
        {"stake down to 100", LowerStake, "18", "4", "1800"},
        {"stake stays at 100", LowerStake, "18", "4", "1800"},
    };
    for (const Step& s : steps) {
        s.act(cx);
        SCOPED_TRACE(s.what);
        // The two tags carry the running figures as text: VetoTag the sum of the odds, voittoTag
        // the number of picked pairs.
        EXPECT_EQ(g.veikkaus.VetoTag, s.sum);
        EXPECT_EQ(g.veikkaus.voittoTag, s.picks);
        EXPECT_EQ(g.veikkaus.voitto, s.payout);
    }
    EXPECT_EQ(g.veikkaus.veto, (std::array<std::string, 5>{"2", "1", "1", "", "2"}));
}

// A trophy overrides the division: the championship lifts division 5 from 500 to 2000, and Top
// Fuel gives 3000 whether or not the championship is held as well.
TEST_F(VeikkausTest, StakeCeilingFollowsTheDivisionAndTrophies) {
    struct Case {
        const char* division;
        bool championship, topFuel;
        int highest;
    };
    const std::vector<Case> cases = {
        {"5", false, false, 500},        {"4", false, false, 700},  {"3", false, false, 900},
        {"2", false, false, 1100},       {"1", false, false, 1500}, {"Funny", false, false, 2000},
        {"TopFuel", false, false, 2000}, {"5", true, false, 2000},  {"4", false, true, 3000},
        {"1", true, true, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.division) + (c.championship ? " + championship" : "") +
                     (c.topFuel ? " + Top Fuel" : ""));
        g.Divisioona = c.division;
        g.Vorsti.smpokaali.tag = c.championship ? "1" : "0";
        g.Vorsti.topfuelpokaali.tag = c.topFuel ? "1" : "0";
        g.veikkaus.Veto = "100";
        // More clicks than are needed: at 50 a click, going from 100 to 3000 takes 58. The surplus
        // clicks push against the ceiling here and against the floor of 100 below.
        for (int i = 0; i < 100; ++i) RaiseStake(cx);
        EXPECT_EQ(g.veikkaus.Veto, std::to_string(c.highest));
        for (int i = 0; i < 100; ++i) LowerStake(cx);
        EXPECT_EQ(g.veikkaus.Veto, "100");
    }
}

// ---------------------------------------------------------------------------
// Handing in.

TEST_F(VeikkausTest, HandingInTakesTheStakeOrRefuses) {
    struct Case {
        const char* name;
        std::int32_t raha;
        int picks;
        const char* message;  // nullptr: accepted
    };
    const std::vector<Case> cases = {
        {"stake equal to the money", 300, 3, nullptr},
        {"five picks", 5000, 5, nullptr},
        {"money short of the stake", 299, 3, kNoMoneyForStake.data()},
        {"two picks", 5000, 2, kTooFewPicks.data()},
        {"money is checked first", 10, 2, kNoMoneyForStake.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted case leaves this false, so it is set back before the next coupon is opened.
        g.Vorsti.Command29Enabled = true;
        host.messages.clear();
        g.Alku.Tehosteet = 1;
        openWithOdds({2, 2, 3, 3, 4, 4, 1, 1, 5, 5});
        // The stake must be in place before the picks, because PickCar works out the payout from
        // it. Three picks give (2 + 3 + 4)·300 = 2700.
        g.veikkaus.Veto = "300";
        for (int j = 1; j <= c.picks; ++j) PickCar(cx, 2 * j - 1);
        g.Raha = c.raha;
        // Opening a coupon makes a sound too, so the list is emptied to make the first call belong
        // to the hand-in.
        host.calls.clear();

        HandInCoupon(cx);

        // The button's sound comes first for a refused coupon as well as for an accepted one.
        EXPECT_EQ(host.calls.front(), "soundSetSlot(Alku,4)");
        if (c.message) {
            EXPECT_EQ(texts(), std::vector<std::string>{c.message});
            // A refusal costs nothing and leaves the coupon open, so the player can change it and
            // try again.
            EXPECT_EQ(g.Raha, c.raha);
            EXPECT_TRUE(g.veikkaus.visible);
            EXPECT_TRUE(g.Vorsti.Command29Enabled);
            EXPECT_EQ(g.Vetotila, -1);
            EXPECT_FALSE(CouponHandedIn(g));
        } else {
            // The picks are the odd cars, with odds 2, 3, 4, 1 and 5: the first three add up to 9,
            // all five to 15.
            const int sum = c.picks == 3 ? 9 : 15;
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(g.Raha, c.raha - 300);
            EXPECT_EQ(g.veikkaus.voitto, std::to_string(sum * 300));
            EXPECT_FALSE(g.veikkaus.visible);
            EXPECT_FALSE(g.Vorsti.Command29Enabled);
            EXPECT_EQ(g.Vetotila, 0);
            EXPECT_TRUE(CouponHandedIn(g));
            // A second click takes nothing more and the picks stay.
            HandInCoupon(cx);
            EXPECT_EQ(g.Raha, c.raha - 300);
            // On an open coupon this would switch pair 1 to its second car and store "2".
            PickCar(cx, 2);
            EXPECT_EQ(g.veikkaus.veto[0], "1");
        }
    }
}

TEST_F(VeikkausTest, ButtonsPlayTheirSoundsAndPuttingAwayPaysNothing) {
    g.Alku.Tehosteet = 1;
    openWithOdds({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(host.calls.front(), "soundSetSlot(Alku,1)");

    host.calls.clear();
    CouponInfo(cx);
    EXPECT_EQ(host.calls.front(), "soundSetSlot(Alku,2)");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kCouponInfo);

    PickCar(cx, 1);
    host.calls.clear();
    // Hidden on purpose, so that the check below proves that putting the coupon away brings the
    // hub back.
    g.Vorsti.visible = false;
    PutCouponAway(cx);
    EXPECT_EQ(host.calls.front(), "soundSetSlot(Alku,1)");
    EXPECT_FALSE(g.veikkaus.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    // No stake had been taken, so there is nothing to give back.
    EXPECT_EQ(g.Raha, 1000);
    EXPECT_TRUE(g.Vorsti.Command29Enabled);

    // The next opening is a new coupon: the pick put away is gone.
    openWithOdds({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(g.veikkaus.veto[0], "");
}

// ---------------------------------------------------------------------------
// The settlement at a race close.

TEST_F(VeikkausTest, ARaceCloseWithoutAHandedInCouponHidesAndEmptiesIt) {
    // An open coupon with picks and a payout is not a handed-in one.
    openWithOdds({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    // Three picks at odds 2 make the coupon complete enough to hand in and give it a payout. What
    // is lacking is the hand-in itself, and without it the close neither races the pairs nor pays.
    for (int n : {1, 3, 5}) PickCar(cx, n);
    ASSERT_NE(g.veikkaus.voitto, "0");

    CouponAtRaceClose(cx);

    EXPECT_EQ(random.draws, 0);
    EXPECT_FALSE(g.veikkaus.visible);
    EXPECT_EQ(g.veikkaus.veto, (std::array<std::string, 5>{}));
    EXPECT_EQ(g.veikkaus.voitto, "0");
    EXPECT_TRUE(g.Vorsti.Command29Enabled);
    EXPECT_EQ(g.Raha, 1000);
}

struct SettleCase {
    const char* name;
    std::array<const char*, 5> picks;
    std::vector<PairDraws> draws;  // for the picked pairs, in order, ties included
    // G marks a right pick, R a wrong one and B a pair that was not picked.
    std::array<PickColour, 5> colours;
    // Cars 1 to 10 after the races: the loser of a raced pair disappears, whichever car was
    // picked, and both cars of an unpicked pair stay.
    std::array<bool, 10> carsLeft;
    // True when every picked pair is right; a single wrong pick loses the whole coupon.
    bool wins;
};

// GoogleTest finds this through the argument's namespace and prints the case by name instead of as
// raw bytes.
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }


// VeikkausTest already brings in GoogleTest's Test base, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class Settlement : public VeikkausTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settlement, EveryPickedPairRacesAndPaysInTheClose) {
    const SettleCase& c = GetParam();
    // The fixture marks the coupon as handed in without taking a stake, so the money is still 1000
    // at the close and a win ends at 1900.
    handedIn({2, 3, 3, 2, 4, 1, 2, 2, 5, 6}, c.picks);
    // Differs from what the picks would give, which shows that the close pays the stored payout
    // and does not work it out again.
    g.veikkaus.voitto = "900";
    // One set of four draws for each run of a pair. In EqualNumbersAreDrawnAgain pair 1 takes two
    // sets, pair 2 three and pair 3 one.
    for (const PairDraws& d : c.draws) Script(random, d);

    CouponAtRaceClose(cx);

    EXPECT_EQ(random.left(), 0u);  // unpicked pairs draw nothing
    EXPECT_EQ(g.veikkaus.vetoColour, c.colours);
    EXPECT_EQ(g.veikkaus.carVisible, c.carsLeft);
    ASSERT_EQ(host.messages.size(), 1u);
    if (c.wins) {
        EXPECT_EQ(host.messages[0].text, std::string(kCouponWon) + "900");
        EXPECT_EQ(g.Raha, 1900);
    } else {
        EXPECT_EQ(host.messages[0].text, kCouponLost);
        EXPECT_EQ(g.Raha, 1000);
    }
    // The picks and the payout are emptied at once, so the coupon cannot be paid twice, while the
    // colours and the remaining cars stay for the player to see.
    EXPECT_EQ(g.veikkaus.veto, (std::array<std::string, 5>{}));
    EXPECT_EQ(g.veikkaus.voitto, "0");
    EXPECT_TRUE(g.Vorsti.Command29Enabled);
    // The results stay up, narrow, and no pick can change on them.
    EXPECT_TRUE(g.veikkaus.visible);
    EXPECT_EQ(g.veikkaus.Width, kResultsWidth);
    EXPECT_TRUE(ShowingCouponResults(g));
    PickCar(cx, 1);
    ClearPick(cx, 5);
    EXPECT_EQ(g.veikkaus.veto, (std::array<std::string, 5>{}));
    EXPECT_EQ(g.veikkaus.vetoColour, c.colours);

    // A second close has nothing to settle: the results go, nothing is paid.
    const auto money = g.Raha;
    CouponAtRaceClose(cx);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(g.Raha, money);
    EXPECT_FALSE(g.veikkaus.visible);
}

// The last argument turns each case's name into the end of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Coupons, Settlement,
    ::testing::Values(SettleCase{"AllRightPays",
                                 {"1", "", "2", "", "1"},
                                 {kOddWins, kEvenWins, kOddWins},
                                 {G, B, G, B, G},
                                 {true, false, true, true, false, true, true, true, true, false},
                                 true},
                      SettleCase{"OneWrongPickLoses",
                                 {"1", "2", "1", "", ""},
                                 {kOddWins, kEvenWins, kEvenWins},
                                 {G, G, R, B, B},
                                 {true, false, false, true, false, true, true, true, true, true},
                                 false},
                      SettleCase{"WrongOnTheLastPairLoses",
                                 {"", "1", "1", "1", "2"},
                                 {kOddWins, kOddWins, kOddWins, kOddWins},
                                 {B, G, G, G, R},
                                 {true, true, true, false, true, false, true, false, true, false},
                                 false},
                      SettleCase{"EqualNumbersAreDrawnAgain",
                                 {"2", "2", "2", "", ""},
                                 {kTie, kEvenWins, kTie, kTie, kEvenWins, kEvenWins},
                                 {G, G, G, B, B},
                                 {false, true, false, true, false, true, true, true, true, true},
                                 true}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

// One pair's race with its exact draws: a goes to the second car, b to the
// first, and in pair 1 the second car's odds are not doubled.
TEST_F(VeikkausTest, APairsNumbersFollowTheOddsAndTheExtraDraws) {
    struct Case {
        const char* name;
        int pair;
        // The odds of the pair's two cars. The first car's number is Int((2·k1 + b)·first), the
        // second's Int((2·k2 + a)·second), with k2 in place of 2·k2 in pair 1. The lower number
        // wins.
        int k1, k2;
        // Draw(6, 7) is 6.5 / 7, so Int(7·Rnd) gives 6, the highest value that a or b can take.
        PairDraws draws;
        // Four for each run of the pair, so 8 means one tie and one repeat.
        int draws_used;
        bool oddWins;
    };
    const std::vector<Case> cases = {
        // s1 = Int(2·0,6) = 1; s2 = Int(1·0,6) = 0 in pair 1: the odd car loses.
        {"pair 1: second odds single", 1, 1, 1, {kLowest, kLowest, 0.6, 0.6}, 4, false},
        // The same draws in pair 2 tie (1 and 1); the next draws decide.
        {"pair 2: second odds doubled", 2, 1, 1, {kLowest, kLowest, 0.6, 0.6}, 8, true},
        // a = 6 goes to the second car: s1 = Int(2·0,99) = 1, s2 = Int(8·0,5) = 4.
        {"a raises the second car", 3, 1, 1, {Draw(6, 7), kLowest, 0.99, 0.5}, 4, true},
        // b = 6 goes to the first car: s1 = Int(8·0,5) = 4, s2 = Int(2·0,99) = 1.
        {"b raises the first car", 3, 1, 1, {kLowest, Draw(6, 7), 0.5, 0.99}, 4, false},
        // Pair 1 with a: s2 = Int((1 + 6)·0,5) = 3 against s1 = Int(2·0,99) = 1.
        {"pair 1 with a", 1, 1, 1, {Draw(6, 7), kLowest, 0.99, 0.5}, 4, true},
        // Higher odds: s1 = Int(12·0,5) = 6 against s2 = Int(2·0,5) = 1.
        {"higher odds lose", 4, 6, 1, {kLowest, kLowest, 0.5, 0.5}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.Vorsti.Command29Enabled = true;
        std::array<int, 10> odds{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        odds[static_cast<std::size_t>(2 * c.pair - 2)] = c.k1;
        odds[static_cast<std::size_t>(2 * c.pair - 1)] = c.k2;
        std::array<const char*, 5> picks{"", "", "", "", ""};
        // The odd car is picked in every case, so the pick is right exactly when the odd car wins.
        picks[static_cast<std::size_t>(c.pair - 1)] = "1";
        handedIn(odds, picks);
        Script(random, c.draws);
        Script(random, kOddWins);  // the repeat after a tie
        CouponAtRaceClose(cx);
        // Opening the coupon set the count back to zero, so this counts the close alone and shows
        // whether the repeat was used.
        EXPECT_EQ(random.draws, c.draws_used);
        EXPECT_EQ(g.veikkaus.carVisible[static_cast<std::size_t>(2 * c.pair - 2)], c.oddWins);
        EXPECT_EQ(g.veikkaus.carVisible[static_cast<std::size_t>(2 * c.pair - 1)], !c.oddWins);
        EXPECT_EQ(g.veikkaus.vetoColour[static_cast<std::size_t>(c.pair - 1)], c.oddWins ? G : R);
        while (random.left() > 0) random.rnd();
    }
}

TEST_F(VeikkausTest, AStuckRandomSourceStillEndsThePair) {
    // Every draw the same: pair 2 at equal odds ties for ever.
    handedIn({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"", "1", "", "", ""});
    // With 0.5 throughout, a and b are both 3 and each car gets Int((4 + 3)·0.5) = 3. Pair 1 would
    // not tie, since its second car gets Int((2 + 3)·0.5) = 2. The repeats therefore need a limit,
    // or the close would not return.
    random.fallback = 0.5;
    CouponAtRaceClose(cx);
    // Which car is given the win is left open here; what counts is that the close finishes and
    // reports one result.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(g.Vorsti.Command29Enabled);
}



// The results stay over the hub until the player closes them; a coupon
// being filled in has nothing to close.
TEST_F(VeikkausTest, TheResultsCloseBackToTheHub) {
    handedIn({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {"1", "1", "1", "", ""});
    // One set for each of the three picked pairs, none of them a tie.
    for (int j = 0; j < 3; ++j) Script(random, kOddWins);
    CouponAtRaceClose(cx);
    ASSERT_TRUE(g.veikkaus.visible);
    g.Vorsti.visible = false;
    g.Alku.Tehosteet = 1;

    CloseCouponResults(cx);

    EXPECT_FALSE(g.veikkaus.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(host.callsStarting("soundPlaySample").empty());

    // Lets the new coupon draw its cars without a script.
    random.fallback = 0;
    OpenVeikkaus(cx);
    ASSERT_TRUE(g.veikkaus.visible);
    // The same call that closed the results must leave a coupon that is still being filled in on
    // the screen.
    CloseCouponResults(cx);
    EXPECT_TRUE(g.veikkaus.visible);
}

}  // namespace
}  // namespace vorsti::test
