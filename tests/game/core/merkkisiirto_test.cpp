#include "game/core/merkkisiirto.h"

#include <gtest/gtest.h>

#include "game/core/codepage.h"

namespace vorsti {
namespace {

// Every character the code page holds (code 32 to 255) goes out raised by the
// offset and comes back unchanged, the line ends left plain.
TEST(Merkkisiirto, EveryCharacterOfTheCodePageComesBack) {
    std::string all;
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F) continue;
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    const std::vector<std::string> lines = {utf8, "", "Äijä *", "12345"};
    const std::string bytes = ShiftUpLines(lines);
    // Line ends stay CRLF and nothing inside a line is a line break.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 4);
    EXPECT_EQ(ShiftDownLines(bytes), lines);
}

TEST(Merkkisiirto, StoresEachByteRaisedAndWrapsPast255) {
    const std::string bytes = ShiftUpLines({"A1", Cp1252ToUtf8("\xFF")});
    const std::string expected = {'A' + kMerkkisiirto,
                                  '1' + kMerkkisiirto,
                                  '\r',
                                  '\n',
                                  static_cast<char>(kMerkkisiirto - 1),
                                  '\r',
                                  '\n'};
    EXPECT_EQ(bytes, expected);
    // A file whose lines end in LF alone reads the same.
    EXPECT_EQ(ShiftDownLines(std::string{'D', char('1' + kMerkkisiirto), '\n'}),
              (std::vector<std::string>{std::string(1, 'D' - kMerkkisiirto) + "1"}));
}

TEST(Merkkisiirto, TextTheCodePageLacksIsEscapedAndComesBack) {
    for (const char* line : {"田中", "a\tb", "a\nb", "\x7F", "\x81", "🙂 x", "\xFF\xFE"}) {
        const std::string bytes = ShiftUpLines({"ok", line});
        // Still two lines: an escaped line break is no line break.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2) << line;
        EXPECT_EQ(ShiftDownLines(bytes), (std::vector<std::string>{"ok", line})) << line;
    }
}

}  // namespace
}  // namespace vorsti
