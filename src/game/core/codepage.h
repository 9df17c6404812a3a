#pragma once
// Text files of the game are single-byte Western European (Windows-1252) with
// CRLF line ends; in memory every text is UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no single-byte form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Splits file bytes into lines; accepts CRLF, LF and a lone CR. A final line
// break does not start an extra empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Joins lines, each one followed by CRLF.
std::string JoinLinesCrlf(const std::vector<std::string>& lines);

// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, std::size_t n);

}  // namespace vorsti
