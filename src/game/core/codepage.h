#pragma once
// Text files of the game are single-byte Western European (Windows-1252) with
// CRLF line ends; in memory every text is UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

std::string Cp1252ToUtf8(std::string_view bytes);
// Appends one Unicode code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// Characters with no single-byte form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The single-byte form, or nothing when a character has none: what goes into
// a file must come back out of it unchanged.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8);

// Names the player types (a saved game's name, a driver, a car kept in the
// garage) are written into the text files in the single-byte code page. A
// name holding characters the code page lacks is refused where it is typed:
// the screen shows kNameNotWritable followed by those characters and keeps
// the text box as it was typed, so the player can mend it. Nothing is
// replaced behind the player's back, and the file writer refuses such text
// as well, so nothing slips through a screen that forgot to ask.
// The characters of a name the text files cannot hold, each once, in order
// of appearance; empty when the name can be written.
std::string CharactersNotWritable(std::string_view utf8);
inline constexpr std::string_view kNameNotWritable =
    "Nimessä on merkkejä, joita peli ei voi tallentaa: ";

// Unicode simple case folding of one code point.
char32_t FoldCase(char32_t cp);
// A UTF-8 name folded character by character for comparing names without
// regard to letter case. Nothing is lost: bytes that are not UTF-8 keep
// values of their own outside Unicode, so two different names never fold
// alike unless they differ only in letter case.
std::u32string FoldedName(std::string_view utf8);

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
