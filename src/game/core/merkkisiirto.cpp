/*
 * Turns text into scrambled bytes and back in two layers. Going out, EncodeText makes each
 * character one code-page byte or an escape, and then ShiftUpLine raises every byte. Coming in,
 * ShiftDownLines splits at the unshifted line ends, lowers the bytes and hands each line to
 * DecodeText. The two directions must mirror each other, or files already written no longer read
 * back.
 */
#include "game/core/merkkisiirto.h"

#include <cctype>

#include "game/core/codepage.h"

namespace vorsti {

// The highest byte, 255, raised by 10 wraps to 9, just below LF; raised by 11 it would become LF
// and split the line.
static_assert(kMerkkisiirto > 0 && kMerkkisiirto <= 10);

namespace {

// The next UTF-8 character of `s` from `i`: its code point, or for a byte
// that starts no valid character a value above Unicode that keeps the byte.
constexpr char32_t kRawByteBase = 0x110000;
// Needs i < s.size(). Advances i past what it read and sets `chunk` to those bytes, so a caller's
// loop always moves on.
char32_t NextCharacter(std::string_view s, std::size_t& i, std::string_view& chunk) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        len = 1;
        cp = b0;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 < 0xF5) {
        len = 4;
        cp = b0 & 0x07;
    }
    bool ok = len > 0 && i + std::size_t(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) ok = false;
        cp = (cp << 6) | (b & 0x3F);
    }
    const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum for each length rejects overlong forms: E0 80 80 would give 0, below 0x800.
    // Surrogates are refused too.
    if (ok && (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))) ok = false;
    if (!ok) {
        chunk = s.substr(i, 1);
        ++i;
        // Only one byte is consumed, so the next call tries the following byte afresh. Byte FF
        // becomes 0x1100FF.
        return kRawByteBase + b0;
    }
    chunk = s.substr(i, std::size_t(len));
    i += std::size_t(len);
    return cp;
}

constexpr char kHex[] = "0123456789ABCDEF";

// Code point 0x416 becomes the escape byte and "416;". The loop runs at least once, so zero still
// gets the digit "0".
void AppendEscape(std::string& out, char32_t cp) {
    out += static_cast<char>(kEscape);
    std::string digits;
    do {
        digits.insert(digits.begin(), kHex[cp & 0xF]);
        cp >>= 4;
    } while (cp != 0);
    out += digits;
    out += ';';
}

}  // namespace

std::string EncodeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::string_view chunk;
        const char32_t cp = NextCharacter(utf8, i, chunk);
        std::optional<std::string> b;
        if (cp < kRawByteBase) b = Utf8ToCp1252Exact(chunk);
        // CR and LF inside the text fall below 0x20 and are escaped, so one line stays one line. A
        // literal kEscape is escaped too, or DecodeText could take it for the start of an escape.
        if (b && b->size() == 1 && static_cast<unsigned char>((*b)[0]) >= 0x20 &&
            static_cast<unsigned char>((*b)[0]) != kEscape && (*b)[0] != '\x7F')
            out += *b;
        else
            AppendEscape(out, cp);
    }
    return out;
}

std::string DecodeText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    std::size_t plain = 0;  // start of the plain bytes not yet converted
    const auto flush = [&](std::size_t end) {
        if (end > plain) out += Cp1252ToUtf8(bytes.substr(plain, end - plain));
    };
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) != kEscape) {
            ++i;
            continue;
        }
        // kEscape, up to 8 hexadecimal digits and ";".
        std::size_t k = i + 1;
        char32_t v = 0;
        // Eight hexadecimal digits are all that fit in 32 bits, so `v` cannot overflow.
        while (k < bytes.size() && k - i <= 8 && std::isxdigit(static_cast<unsigned char>(bytes[k]))) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[k])));
            v = (v << 4) | static_cast<char32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
            ++k;
        }
        const bool valid = k > i + 1 && k < bytes.size() && bytes[k] == ';' &&
                           (v < 0xD800 || (v >= 0xE000 && v <= 0x10FFFF) ||
                            (v >= kRawByteBase && v < kRawByteBase + 0x100));
        if (!valid) {  // a lone escape byte is kept as the byte it is
            ++i;
            continue;
        }
        // The plain bytes before the escape must go out first to keep the order.
        flush(i);
        if (v >= kRawByteBase)
            out += static_cast<char>(v - kRawByteBase);
        else
            AppendUtf8(out, v);
        i = k + 1;
        plain = i;
    }
    flush(bytes.size());
    return out;
}

std::string ShiftUpLine(std::string_view utf8) {
    std::string line = EncodeText(utf8);
    // 'A' (65) is stored as 'F' (70), and 255 wraps to 4.
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) + kMerkkisiirto);
    return line;
}

std::vector<std::string> ShiftDownLines(std::string_view bytes, std::size_t limit) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < limit) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string raw(bytes.substr(start, end - start));
        for (char& c : raw) c = static_cast<char>(static_cast<unsigned char>(c) - kMerkkisiirto);
        lines.push_back(DecodeText(raw));
        // CRLF counts as one break, while two CRs in a row give an empty line between them.
        start = end;
        if (start < bytes.size() && bytes[start] == '\r') ++start;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}


std::string ShiftUpLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += ShiftUpLine(line);
        out += "\r\n";
    }
    return out;
}

}  // namespace vorsti
