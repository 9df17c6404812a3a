/*
 * Converts text between UTF-8 and Windows-1252, splits and joins lines, and prepares names for
 * comparison. Two decoders feed the rest: NextCodePoint turns malformed input into U+FFFD for
 * display-style work, while NextNameCodePoint keeps each bad byte distinguishable. Both need an
 * index inside the text and move it forward by at least one byte, which is what ends the loops
 * around them. Nothing is shared but constant tables.
 */
#include "game/core/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vorsti {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes, which
// are passed through as the C1 control of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one code point; invalid sequences yield U+FFFD and advance one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Gives the six payload bits of the byte k places on, or -1 when the text ends first or the
    // byte is no continuation.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        const int c1 = cont(1);
        if (c1 >= 0) {
            i += 2;
            return (char32_t(b0 & 0x1F) << 6) | char32_t(c1);
        }
    } else if ((b0 & 0xF0) == 0xE0) {
        const int c1 = cont(1), c2 = cont(2);
        if (c1 >= 0 && c2 >= 0) {
            i += 3;
            return (char32_t(b0 & 0x0F) << 12) | (char32_t(c1) << 6) | char32_t(c2);
        }
    } else if ((b0 & 0xF8) == 0xF0) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
            i += 4;
            return (char32_t(b0 & 0x07) << 18) | (char32_t(c1) << 12) | (char32_t(c2) << 6) |
                   char32_t(c3);
        }
    }
    // Only the lead byte is skipped, so what follows is decoded afresh: E4 61 gives U+FFFD and
    // then "a".
    ++i;
    return 0xFFFD;
}

// The byte a code point has in the code page, or -1.
int Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    // A code point of 0 has returned above, so it cannot match a 0 marker. U+20AC is found at k =
    // 0 and gives 0x80; U+0081 meets the marker at k = 1 and gives 0x81.
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) return int(0x80 + k);
    return -1;
}

// Stands for `count` code points, `step` apart from `first` on, each folded by adding `delta`.
struct FoldRun {
    char32_t first;
    int count;
    int delta;
    int step;
};
// Rows must be in ascending order of `first`, because FoldCase searches them by halving.
constexpr FoldRun kFoldRuns[] = {
#include "game/core/case_fold_table.inc"
};

// Strict decoding for names: overlong forms, surrogates and stray bytes are
// not characters, so each such byte gets a value above U+10FFFF of its own.
char32_t NextNameCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const char32_t stray = 0x110000 + b0;
    int len = 0;
    char32_t cp = 0, min = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        // `min` is the smallest code point that needs this many bytes; a smaller result means an
        // overlong form.
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return stray;
    }
    if (i + std::size_t(len) > s.size()) {
        ++i;
        return stray;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return stray;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // C1 81 decodes to 0x41, below the minimum 0x80, so it yields 0x1100C1 and, on the next call,
    // 0x110081.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return stray;
    }
    i += std::size_t(len);
    return cp;
}

}  // namespace

// Expects a real code point and does not check for one, so the stray values of NextNameCodePoint
// must not be passed in. 0xE4 becomes C3 A4.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t FoldCase(char32_t cp) {
    const auto* end = std::end(kFoldRuns);
    const auto* it = std::upper_bound(std::begin(kFoldRuns), end, cp,
                                      [](char32_t c, const FoldRun& r) { return c < r.first; });
    if (it == std::begin(kFoldRuns)) return cp;
    // The last run starting at or before `cp` is the only one looked at, so runs must not
    // interleave.
    const FoldRun& r = *(it - 1);
    const char32_t offset = cp - r.first;
    // In a run with step 2, an odd offset is a character between the folded ones and stays as it
    // is.
    if (offset % char32_t(r.step) != 0 || offset / char32_t(r.step) >= char32_t(r.count)) return cp;
    // `delta` may be negative, hence the signed sum.
    return char32_t(std::int64_t(cp) + r.delta);
}

std::u32string FoldedName(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) out += FoldCase(NextNameCodePoint(utf8, i));
    return out;
}

// One character outside the code page, or one malformed byte, rejects the whole text; empty text
// gives an empty string, not nullopt.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int b = Cp1252Byte(NextNameCodePoint(utf8, i));
        if (b < 0) return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

// Lists each offending character once, in order of first appearance. The source bytes are copied,
// so a stray byte comes out unchanged.
std::string CharactersNotWritable(std::string_view utf8) {
    std::string out;
    std::u32string seen;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const char32_t cp = NextNameCodePoint(utf8, i);
        if (Cp1252Byte(cp) >= 0 || seen.find(cp) != std::u32string::npos) continue;
        seen += cp;
        out += utf8.substr(start, i - start);
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        // An unassigned byte keeps its own number, which Cp1252Byte maps back, so bytes survive a
        // round trip through UTF-8.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) cp = kHigh[b - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int b = Cp1252Byte(NextCodePoint(utf8, i));
        // Malformed bytes arrive as U+FFFD, which has no byte either, and also become '?'.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            // CR LF counts as one line end; otherwise it would leave an empty line between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // A closing line end adds no empty line, yet empty lines inside the text are kept.
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// The last line gets its line end too, so SplitLines returns the same list, trailing empty lines
// included, if no line holds CR or LF.
std::string JoinLinesCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// Counts code points, not bytes: "Perä" is 4, though it takes 5 bytes.
std::size_t Utf8Length(std::string_view utf8) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size()) {
        NextCodePoint(utf8, i);
        ++n;
    }
    return n;
}

// Cuts only between decoded characters and counts as Utf8Length does; an `n` past the end returns
// the whole text.
std::string Utf8Left(std::string_view utf8, std::size_t n) {
    std::size_t i = 0, count = 0;
    while (i < utf8.size() && count < n) {
        NextCodePoint(utf8, i);
        ++count;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace vorsti
