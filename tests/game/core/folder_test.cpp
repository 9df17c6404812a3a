#include "game/core/folder.h"

#include <gtest/gtest.h>

#include "game/core/codepage.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

TEST(Folder, MatchesComponentsWithoutCaseAndEitherSeparator) {
    test::TempFolder dir;
    dir.write("data/Divari5.div", "x\r\n");
    dir.write("Data/Tilanteet/Äijä.sav", "y");
    const Folder f(dir.path());
    for (const char* name :
         {"/data/divari5.div", "\\DATA\\DIVARI5.DIV", "data//Divari5.div", "/Data/Divari5.div"})
        EXPECT_TRUE(f.Exists(name)) << name;
    EXPECT_TRUE(f.Exists("\\data\\tilanteet\\äijä.sav"));
    EXPECT_TRUE(f.Exists("/DATA/TILANTEET/ÄIJÄ.SAV"));
    EXPECT_FALSE(f.Exists("/data/divari4.div"));
}

TEST(Folder, NeverLeavesTheProgramFolder) {
    test::TempFolder dir;
    const Folder f(dir.path() / "game");
    for (const char* name : {"../x", "/data/../../etc/passwd", "\\..\\x", "C:\\x"}) {
        EXPECT_FALSE(f.Resolve(name)) << name;
        EXPECT_FALSE(f.WriteLines(name, {"a"})) << name;
    }
    EXPECT_TRUE(IsPlainFileName("Pelaaja 1"));
    for (const char* bad : {"", "..", "a/b", "a\\b", "c:x", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(bad));
}

TEST(Folder, TextFilesAreSingleByteWithCrlf) {
    test::TempFolder dir;
    const Folder f(dir.path());
    ASSERT_TRUE(f.WriteLines("\\Data\\nimet.txt", {"S.Läjä - Datsun Racing", "", "3,5"}));
    EXPECT_EQ(dir.read("Data/nimet.txt"), "S.L\xE4j\xE4 - Datsun Racing\r\n\r\n3,5\r\n");
    const auto back = f.ReadLines("/data/NIMET.TXT");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<std::string>{"S.Läjä - Datsun Racing", "", "3,5"}));
    dir.write("lf.txt", "a\nb\n\nc");
    EXPECT_EQ(*f.ReadLines("lf.txt"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_FALSE(f.ReadLines("missing.txt"));
}

TEST(Codepage, RoundTripsWesternEuropeanText) {
    const std::string text = "Ääni € ´ ' ö Å ß";
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text);
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    EXPECT_EQ(Utf8Length("Sinä"), 4u);
    EXPECT_EQ(Utf8Left("ÄÄÄÄ", 2), "ÄÄ");
}

}  // namespace
}  // namespace vorsti
