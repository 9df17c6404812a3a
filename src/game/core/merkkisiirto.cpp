#include "game/core/merkkisiirto.h"

#include "game/core/codepage.h"

namespace vorsti {

static_assert(kMerkkisiirto > 0 && kMerkkisiirto <= 10);

std::optional<std::string> ShiftUpLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        const std::optional<std::string> bytes = Utf8ToCp1252Exact(line);
        if (!bytes) return std::nullopt;
        for (const char c : *bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 || b == 0x7F) return std::nullopt;
            out += static_cast<char>((b + kMerkkisiirto) & 0xFF);
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> ShiftDownLines(std::string_view bytes) {
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::string& line : lines) {
        for (char& c : line) {
            const auto b = static_cast<unsigned char>(c);
            c = static_cast<char>((b + 256 - kMerkkisiirto) & 0xFF);
        }
        line = Cp1252ToUtf8(line);
    }
    return lines;
}

}  // namespace vorsti
