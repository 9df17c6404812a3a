// The saved game's lines, their bytes and the codes that name the car and
// the sticker.
#include "game/saves/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/codepage.h"
#include "game/core/merkkisiirto.h"
#include "game/saves/codes.h"
#include "game/saves/save_folder.h"
#include "saved_games_fixture.h"

namespace vorsti::test {
namespace {

// The numbers in the table count from 1, as the file's lines are spoken of, while s.lines counts
// from 0. The loop takes the 1 off.
TEST_F(SavedGamesTest, TheFileHoldsItsLinesWhereTheyBelong) {
    FillWholeGame(g);
    const SavedGame s = SavedGameOf(g);
    const std::pair<int, std::string> expected[] = {{1, "187"},
                                                    {2, "-2147483647"},
                                                    {3, "12000"},
                                                    {4, "58"},
                                                    {5, "Äijä & pojat"},
                                                    {6, "3"},
                                                    {10, "1"},
                                                    {11, "20"},
                                                    {12, "25"},
                                                    {15, "True"},
                                                    {16, "1"},
                                                    {17, "False"},
                                                    {23, "False"},
                                                    {24, "True"},
                                                    {29, "0"},
                                                    {30, "1"},
                                                    {35, "2,3"},
                                                    {36, "2.3i-4"},
                                                    {44, "kilpaimusarja"},
                                                    {45, "4-2-1"},
                                                    {49, "kilpa-alusta"},
                                                    {50, "6"},
                                                    {51, "0"},
                                                    {52, "False"},
                                                    {65, "1"},
                                                    {66, "0"},
                                                    {70, "0"},
                                                    {77, "False"},
                                                    {80, "0,8"},
                                                    {83, "4321"},
                                                    {84, "2"},
                                                    {92, "10"},
                                                    {93, "19"},
                                                    {102, "Kuski 0"},
                                                    {119, "Pitkä 8"},
                                                    {122, "450"},
                                                    {123, "6,1"},
                                                    {126, "False"},
                                                    {132, "1"},
                                                    {137, "0"},
                                                    {138, "7"},
                                                    {139, "1300"},
                                                    {140, "False"},
                                                    {141, "True"},
                                                    {142, "3"},
                                                    {143, "11"},
                                                    {144, "1987"}};
    for (const auto& [line, text] : expected)
        EXPECT_EQ(s.lines[std::size_t(line - 1)], text) << line;

    // The lists follow, each as its count and its items; an empty one is "0".
    const std::vector<std::string> lines = DecodeFirstLines(EncodeSavedGame(s), 1000);
    // The tail has seven counts: 3, 2, 1, 0, 3, 1 and 2. The parts list comes first, then the six
    // saved Combo lists. With the items that makes 19 lines, well under the 1000 asked for above.
    const std::vector<std::string> tail(lines.begin() + kFixedLines, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"3", "vakio kansi", "vakio nokka", "13´-Peltivanteet",
                                              "2", "a", "b", "1", "c", "0", "3", "d", "e", "f", "1",
                                              "g", "2", "h", "i"}));
}

TEST_F(SavedGamesTest, BytesAreShiftedAndLinesEndInCrLf) {
    SavedGame s;
    // Encoding is given the full number of lines, here empty except for the first, so the wanted
    // bytes stand at the very start.
    s.lines.assign(kFixedLines, "");
    s.lines[0] = "Aä";
    const std::string bytes = EncodeSavedGame(s);
    // "A" and the single byte of "ä" raised by the shift, then CRLF.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 'A' + kMerkkisiirto);
    // The cast matters: where char is signed, the raised byte would compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xE4 + kMerkkisiirto);
    EXPECT_EQ(bytes.substr(2, 2), "\r\n");
    // 144 lines and seven empty lists: every line ends in CRLF, nothing else.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kFixedLines + kSavedLists);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), kFixedLines + kSavedLists);
}

// Each text is tried by itself, then as a fixed line and twice as a list item, because the file
// carries both kinds.
TEST_F(SavedGamesTest, AnyTextComesBackExactly) {
    // A team name is typed freely: characters the code page lacks, control
    // characters, the byte the escapes start with, and bytes that are no
    // UTF-8 at all.
    const std::string texts[] = {"田中 Racing",
                                 "tab\there",
                                 "rivi\r\nkatko",
                                 "\xC2\x81 ja \x81",
                                 "ÿþý end",
                                 "€ Œ ž",
                                 "\xFF\xFE raw",
                                 "\x81"
                                 "41;",
                                 "",
                                 "emoji 🏁"};
    for (const std::string& t : texts) {
        const std::string enc = EncodeText(t);
        // A raw line end inside a text would split its line and push every later value one line
        // down, so the encoded form must hold none.
        EXPECT_EQ(enc.find_first_of("\r\n"), std::string::npos) << t;
        EXPECT_EQ(DecodeText(enc), t) << t;
        SavedGame s;
        s.lines.assign(kFixedLines, "");
        s.lines[4] = t;
        s.lists[0] = {t, t};
        const SavedGame back = DecodeSavedGame(EncodeSavedGame(s));
        EXPECT_EQ(back.lines[4], t);
        EXPECT_EQ(back.lists[0], s.lists[0]);
    }
}

// Dots are not all treated alike: "a.b" keeps its dot and gains .sav, while "x.y.z.w" is cut at
// its first dot to "x.sav". Different typed names can therefore mean one file. The empty name
// yields ".sav" here; refusing it is left to the save.
TEST(SaveFileName, FollowsTheTypedName) {
    const std::pair<std::string, std::string> cases[] = {
        {"oma.peli", "oma.sav"},  {"abc", "abc.sav"},
        {"a.b", "a.b.sav"},       {"", ".sav"},
        {"peli.sav", "peli.sav"}, {"ääkkö.x", "ääkkö.sav"},
        {"abcd", "abcd.sav"},     {"abcde", "abcde.sav"},
        {"x.y.z.w", "x.sav"}};
    for (const auto& [typed, file] : cases) EXPECT_EQ(SaveFileName(typed), file) << typed;
}

// Mopo has the codes 1 and 99, Picture66 has 54 and 68. Writing uses the later one and reading
// takes both, so files with either code open.
TEST(CarCodes, DuplicatesWriteTheLastCodeAndReadBothWays) {
    EXPECT_EQ(CarCode("Mopo"), 99);
    EXPECT_EQ(CarCode("Picture66"), 68);
    EXPECT_EQ(CarCode("Picture2"), 2 + 13);  // Picture2 is 15
    EXPECT_EQ(CarCode("Picture97"), 109);
    for (const char* none : {"Picture35", "", "/kuvat/oma.bmp"})
        EXPECT_FALSE(CarCode(none)) << none;
    // Our own code: the edited car, and with it every car without a code.
    EXPECT_EQ(CarCode("Oma"), kOwnCarCode);
    EXPECT_EQ(CarOfCode(kOwnCarCode), "Oma");
    EXPECT_EQ(CarOfCode(1), "Mopo");
    // These codes are not the garage file's: there 99 is Murre and Mopo is written as 101.
    EXPECT_EQ(CarOfCode(99), "Mopo");
    EXPECT_EQ(CarOfCode(54), "Picture66");
    EXPECT_EQ(CarOfCode(68), "Picture66");
    for (int none : {0, 101, 102, 110, -1}) EXPECT_FALSE(CarOfCode(none)) << none;
    // Every other code names one vehicle and comes back as itself.
    int coded = 0;
    // Of the codes 1 to 109 only 101 and 102 name nothing, which leaves 107. Codes 1 and 54 are
    // left out of the way back because their vehicles are written as 99 and 68.
    for (int c = 1; c <= 109; ++c) {
        const auto key = CarOfCode(c);
        if (!key) continue;
        ++coded;
        if (c != 1 && c != 54) {
            EXPECT_EQ(CarCode(*key), c) << c;
        }
    }
    EXPECT_EQ(coded, 107);
}

TEST(StickerCodes, EveryLogoHasItsCode) {
    EXPECT_EQ(StickerCode(SponsorLogoPath("Picture39")), 1);
    EXPECT_EQ(StickerCode(SponsorLogoPath("yksi")), 26);
    EXPECT_FALSE(StickerCode(""));
    EXPECT_FALSE(StickerCode("/kuvat/muu.png"));
    // The dereference relies on every code from 1 to 26 having a sticker; 0 and 27 are the first
    // ones outside.
    for (int c = 1; c <= 26; ++c) EXPECT_EQ(StickerCode(*StickerOfCode(c)), c);
    EXPECT_FALSE(StickerOfCode(27));
    EXPECT_FALSE(StickerOfCode(0));
}

}  // namespace
}  // namespace vorsti::test
