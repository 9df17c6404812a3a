#pragma once
// The character-code shift `Merkkisiirto` that scrambles the saved games and
// the top-ten table: every byte of a line (single-byte Western European code
// page) is stored raised by a fixed offset, wrapping past 255; the CRLF line
// ends are not shifted. Reading lowers each byte by the same offset.
//
// A character the code page cannot hold (a team name may have any) and every
// control character are written as kEscape, the code point in hexadecimal and
// ";": the byte kEscape is one the code page leaves unused, so any text comes
// back exactly as it was written.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

// The offset, the same for every scrambled file. With an offset of at most 10
// no text character (code 32 and up) is ever stored as a line break.
inline constexpr unsigned char kMerkkisiirto = 5;
inline constexpr unsigned char kEscape = 0x81;

// UTF-8 text into the code page with escapes, and back (unshifted).
std::string EncodeText(std::string_view utf8);
std::string DecodeText(std::string_view bytes);

// One UTF-8 line into its scrambled bytes (no line end).
std::string ShiftUpLine(std::string_view utf8);
// UTF-8 lines into the scrambled bytes of a file, each line ended by CRLF.
std::string ShiftUpLines(const std::vector<std::string>& lines);
// The bytes of a scrambled file back into at most `limit` UTF-8 lines (CRLF,
// LF and a lone CR all end a line; a final line break starts no extra line).
std::vector<std::string> ShiftDownLines(
    std::string_view bytes, std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace vorsti
