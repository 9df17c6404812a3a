/*
 * Converts between doubles, whole numbers and the game's text notation. Int and Round choose the
 * rounding and leave the narrowing to ToInt64, and RoundI32 adds a 32-bit clamp, so a figure out
 * of range stops at the limit instead of overflowing. Both parsers trim first and then walk the
 * characters by hand, so locale settings play no part in reading.
 */
#include "game/core/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vorsti {

namespace {

// A whole double into 64 bits: beyond the range it stops at the end, and a
// figure that is no number at all (read from a damaged file) counts as 0.
std::int64_t ToInt64(double whole) {
    if (std::isnan(whole)) return 0;
    // 2^63 is the first double above the range; its negative is the bottom.
    constexpr double kTop = 9223372036854775808.0;
    // The largest 64-bit integer is 2^63 - 1, which a double cannot hold exactly, so the test is
    // against 2^63 itself. The bottom, -2^63, does fit, and only values below it are clamped.
    if (whole >= kTop) return std::numeric_limits<std::int64_t>::max();
    if (whole < -kTop) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t Int(double x) { return ToInt64(std::floor(x)); }

std::int64_t Round(double x) {
    // nearbyint honours the default rounding mode, which is half to even.
    return ToInt64(std::nearbyint(x));
}

std::int32_t RoundI32(double x) {
    const auto r = Round(x);
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

std::string FormatNumber(std::int64_t x) { return std::to_string(x); }

std::string FormatNumber(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s(buf);
    const auto dot = s.find('.');
    // Zeros are dropped only when there is a decimal mark: 3.500000 becomes 3,5 and 2.000000
    // becomes 2, while 100 printed with no decimals keeps its zeros.
    if (dot != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        const auto dot2 = s.find('.');
        if (dot2 != std::string::npos) s[dot2] = ',';
    }
    // A tiny negative such as -0.0000001 prints as -0.000000 with six decimals and is trimmed to
    // -0.
    if (s == "-0") s = "0";
    return s;
}

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() &&
           (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return 0.0;
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool digits = false;
    bool mark = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            // For 3,25 the scale goes to 0.1 and then 0.01, so fraction grows to 0.2 and then 0.25
            // beside a whole of 3.
            if (mark) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else if ((c == ',' || c == '.') && !mark) {
            // A second mark ends in the failure branch, so 1,2,3 is no number.
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a mark alone is refused, but "3," and ",5" both pass.
    if (!digits) return std::nullopt;
    const double v = whole + fraction;
    return negative ? -v : v;
}

double NumberOr0(std::string_view text) { return ParseNumber(text).value_or(0.0); }

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Checking after each digit keeps v at or below 2^40 before the next multiplication, so v
        // * 10 + 9 stays far inside 64 bits.
        if (v > (std::int64_t{1} << 40)) return std::nullopt;
    }
    return negative ? -v : v;
}

}  // namespace vorsti
