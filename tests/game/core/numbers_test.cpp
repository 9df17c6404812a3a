/*
 * Pins down how numbers are rounded, read from text and written back. Figures out of range are
 * held to the integer limits, text that is no number is refused or counted as 0, and fractions are
 * written with a decimal comma. Most cases sit in small tables, so a new edge case is one more
 * row.
 */
#include "game/core/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace vorsti {
namespace {

TEST(Numbers, IntFloorsAndRoundGoesHalfToEven) {
    struct Case {
        double x;
        std::int64_t intPart, rounded;
    };
    // The negative rows tell a floor from a truncation: -2.5 gives -3, not -2. The halves 0.5,
    // 1.5, 2.5 and 3.5 round to 0, 2, 2 and 4.
    for (const Case c : {Case{2.5, 2, 2}, Case{3.5, 3, 4}, Case{-2.5, -3, -2}, Case{-0.4, -1, 0},
                         Case{4.6, 4, 5}, Case{7.0, 7, 7}, Case{0.5, 0, 0}, Case{1.5, 1, 2}}) {
        EXPECT_EQ(Int(c.x), c.intPart) << c.x;
        EXPECT_EQ(Round(c.x), c.rounded) << c.x;
    }
}

TEST(Numbers, FiguresBeyondSixtyFourBitsStopAtItsEnds) {
    // A damaged file can hold any figure; none may wrap or be undefined.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // 9.3e18 lies just above the largest value, about 9.22e18. NaN is nearer to neither end, so it
    // becomes 0.
    for (const auto& [x, expected] :
         {std::pair{1e300, kMax}, std::pair{-1e300, kMin}, std::pair{9.3e18, kMax},
          std::pair{std::numeric_limits<double>::infinity(), kMax},
          std::pair{std::numeric_limits<double>::quiet_NaN(), std::int64_t{0}}}) {
        EXPECT_EQ(Int(x), expected) << x;
        EXPECT_EQ(Round(x), expected) << x;
    }
    EXPECT_EQ(RoundI32(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Int(NumberOr0(std::string(400, '9'))), kMax);
}

TEST(Numbers, TextsReadWithTheDecimalComma) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {Case{"3,5", 3.5}, Case{"", 0}, Case{" 42 ", 42}, Case{"-5,5", -5.5},
                         Case{"2.88", 2.88}, Case{"0,7", 0.7}}) {
        const auto v = ParseNumber(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    for (const char* bad : {"abc", "1,2,3", "-", "12x"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
    EXPECT_EQ(NumberOr0("abc"), 0);
}

TEST(Numbers, NumbersWriteWithoutTrailingZeros) {
    struct Case {
        double x;
        const char* text;
    };
    // 0.1 + 0.2 is slightly more than 0.3 in binary, and the tiny negative must lose its sign
    // along with its digits.
    for (const Case c : {Case{2.88, "2,88"}, Case{3.5, "3,5"}, Case{4.0, "4"}, Case{-5.5, "-5,5"},
                         Case{0.1 + 0.2, "0,3"}, Case{-0.0000001, "0"}, Case{100000, "100000"}})
        EXPECT_EQ(FormatNumber(c.x), c.text) << c.x;
    EXPECT_EQ(FormatNumber(-250), "-250");
}

TEST(Numbers, WholeNumbersRejectFractionsAndJunk) {
    EXPECT_EQ(ParseWhole(" 1 "), 1);
    EXPECT_EQ(ParseWhole("-7"), -7);
    EXPECT_FALSE(ParseWhole(""));
    EXPECT_FALSE(ParseWhole("1,5"));
    // Twenty nines do not fit in 64 bits: the text is refused here, while Int stops at the limit.
    EXPECT_FALSE(ParseWhole("99999999999999999999"));
}

}  // namespace
}  // namespace vorsti
