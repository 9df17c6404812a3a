/*
 * Checks that money arithmetic clamps to kMoneyMin and kMoneyMax: first MoneyPlus on bare numbers,
 * then Earn and Spend, which change Raha in a GameRecord.
 */
#include "game/money/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vorsti {
namespace {

constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();

TEST(Money, SumsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        std::int32_t raha;
        std::int64_t delta;
        std::int32_t expected;
    };
    // Some rows sit on both sides of an end, such as 5 and 6 added to kMoneyMax - 5. For -1 and
    // kI64Min even a 64-bit sum would overflow, so clamping after a plain addition is not enough.
    const Case cases[] = {
        {100, -150, -50},
        {kMoneyMax - 5, 5, kMoneyMax},
        {kMoneyMax - 5, 6, kMoneyMax},
        {kMoneyMax, 1, kMoneyMax},
        {kMoneyMin + 5, -5, kMoneyMin},
        {kMoneyMin + 5, -6, kMoneyMin},
        {kMoneyMin, kI64Max, kMoneyMax},
        {kMoneyMax, kI64Min, kMoneyMin},
        {-1, kI64Min, kMoneyMin},
        {kMoneyMin, 0, kMoneyMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyPlus(c.raha, c.delta), c.expected) << c.raha << " + " << c.delta;
}

TEST(Money, EarningAndSpendingKeepTheRecordInRange) {
    GameRecord g;
    g.Raha = kMoneyMax - 10;
    Earn(g, 1000);
    EXPECT_EQ(g.Raha, kMoneyMax);
    Spend(g, 1000);
    EXPECT_EQ(g.Raha, kMoneyMax - 1000);
    g.Raha = kMoneyMin + 10;
    Spend(g, 1000);
    EXPECT_EQ(g.Raha, kMoneyMin);
    // A negative price is income; the most negative one must not overflow.
    g.Raha = 0;
    Spend(g, kI64Min);
    EXPECT_EQ(g.Raha, kMoneyMax);
}

}  // namespace
}  // namespace vorsti
