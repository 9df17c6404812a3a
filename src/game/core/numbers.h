#pragma once
// The game's number notation: Int floors, Round goes half to even, texts use a
// decimal comma with no trailing zeros and an empty text reads as 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorsti {

// Largest whole number not above x.
std::int64_t Int(double x);
// Nearest whole number; an exact half goes to the even neighbour.
std::int64_t Round(double x);
// Round, then clamp into 32 bits (money and most stored numbers).
std::int32_t RoundI32(double x);

// "3,5" style text; at most `decimals` places, trailing zeros dropped.
std::string FormatNumber(double x, int decimals = 6);
std::string FormatNumber(std::int64_t x);
inline std::string FormatNumber(int x) { return FormatNumber(static_cast<std::int64_t>(x)); }

// Reads a number written in the game's notation. Blanks around it are
// ignored, the empty text reads as 0, and both "," and "." are accepted as
// the decimal mark. Returns nothing when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);
// Like ParseNumber but anything unreadable reads as 0, as the game's text
// boxes do when a figure is shown from them.
double NumberOr0(std::string_view text);

// A whole number written with an optional sign and blanks around it.
std::optional<std::int64_t> ParseWhole(std::string_view text);

}  // namespace vorsti
