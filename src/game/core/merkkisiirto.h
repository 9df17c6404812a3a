#pragma once
// The character-code shift `Merkkisiirto` that scrambles the saved games and
// the top-ten table: every byte of a line (single-byte Western European code
// page) is stored raised by a fixed offset, wrapping past 255; the CRLF line
// ends are not shifted. Reading lowers each byte by the same offset.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

// The offset, the same for every scrambled file (the saved games use it too). With an offset of at
// most 10 no text character (code 32 and up) is ever stored as a line break.
inline constexpr unsigned kMerkkisiirto = 5;

// UTF-8 lines into the scrambled bytes of a file, each line ended by CRLF.
// Nothing when a line holds a character the code page lacks or a control
// character: such text is never stored changed.
std::optional<std::string> ShiftUpLines(const std::vector<std::string>& lines);
// The bytes of a scrambled file back into UTF-8 lines (CRLF, LF and a lone
// CR all end a line; a final line break starts no extra line).
std::vector<std::string> ShiftDownLines(std::string_view bytes);

}  // namespace vorsti
