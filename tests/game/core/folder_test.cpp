#include "game/core/folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// The game folder has "data" (name files, settings) beside "Data" (saved
// games, garage, statistics, time slips): a new file goes to the folder
// spelled as asked, and a lookup tries that folder first.
TEST(Folder, TheFolderSpelledExactlyWinsOverItsCaseVariants) {
    test::TempFolder dir;
    dir.write("data/Divari5.div", "x\r\n");
    dir.write("data/Aikakortit/vanha.png", "old");
    dir.write("data/tilasto.txt", "old");
    dir.write("Data/Tilanteet/Äijä.sav", "y");
    const Folder f(dir.path());
    const auto root = dir.path();

    const struct {
        const char* name;
        std::filesystem::path at;
    } places[] = {
        // Not the older file in "data": the folder asked for.
        {"Data/tilasto.txt", root / "Data" / "tilasto.txt"},
        {"\\data\\TILASTO.TXT", root / "data" / "tilasto.txt"},
        // Not the deeper "data/Aikakortit".
        {"Data/Aikakortit/uusi.png", root / "Data" / "Aikakortit" / "uusi.png"},
        // Spelled as neither: the existing file, else the deepest existing
        // folders, the first by name on a tie.
        {"DATA/AIKAKORTIT/VANHA.PNG", root / "data" / "Aikakortit" / "vanha.png"},
        {"DATA/Aikakortit/uusi.png", root / "data" / "Aikakortit" / "uusi.png"},
        {"DATA/uusi.txt", root / "Data" / "uusi.txt"},
        {"Data/Tilanteet/ÄIJÄ.SAV", root / "Data" / "Tilanteet" / "Äijä.sav"},
    };
    for (const auto& p : places) EXPECT_EQ(f.Resolve(p.name), p.at) << p.name;

    // Written where asked, and read from there first.
    ASSERT_TRUE(f.WriteBytes("Data/tilasto.txt", "new"));
    EXPECT_EQ(dir.read("Data/tilasto.txt"), "new");
    EXPECT_EQ(dir.read("data/tilasto.txt"), "old");
    const struct {
        const char* name;
        const char* bytes;
    } lookups[] = {{"Data/tilasto.txt", "new"}, {"data/tilasto.txt", "old"},
                   {"DATA/tilasto.txt", "new"}, {"/Data/Divari5.div", "x\r\n"}};
    for (const auto& l : lookups) {
        const auto p = f.Find(l.name);
        ASSERT_TRUE(p) << l.name;
        std::ifstream in(*p, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), l.bytes) << l.name;
    }
}

TEST(Folder, AMoveNeverReplacesAFile) {
    test::TempFolder dir;
    dir.write("data/a.txt", "old a");
    dir.write("data/b.txt", "old b");
    dir.write("Data/b.txt", "new b");
    const Folder f(dir.path());
    EXPECT_TRUE(f.MoveUnlessTaken("data/a.txt", "Data/Uusi/a.txt"));
    EXPECT_EQ(dir.read("Data/Uusi/a.txt"), "old a");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "a.txt"));
    EXPECT_FALSE(f.MoveUnlessTaken("data/b.txt", "Data/b.txt"));
    EXPECT_EQ(dir.read("Data/b.txt"), "new b");
    EXPECT_EQ(dir.read("data/b.txt"), "old b");
    EXPECT_FALSE(f.MoveUnlessTaken("data/puuttuu.txt", "Data/puuttuu.txt"));
    EXPECT_FALSE(f.MoveUnlessTaken("data", "Data/data"));  // files only
    EXPECT_FALSE(f.MoveUnlessTaken("data/b.txt", "../b.txt"));
    // The index sees the move at once.
    EXPECT_TRUE(f.Exists("Data/Uusi/a.txt"));
    EXPECT_FALSE(f.Exists("data/a.txt"));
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

TEST(Folder, OnlyNamesThatDifferInLetterCaseMeet) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"田中.sav", "山本.sav", false},  // both outside the single-byte code page
        {"田中.sav", "田中.SAV", true},
        {"Äijä", "äIJÄ", true},
        {"Œuvre", "œUVRE", true},  // in the code page's 0x80 row
        {"Ÿ", "ÿ", true},
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true},  // Greek, with the final sigma
        {"ПЕТРОВ", "петров", true},
        {"Straße", "STRASSE", false},  // one character is not two
        {"ẞ", "ß", true},
        {"a", "á", false},
        {"İ", "i", false},
        {"\xFF", "\xFE", false},  // stray bytes keep their difference
        {"\xC3", "\xE3", false},
        {"\xC3\xA4", "\xC3\x84", true},
        {"𐐀", "𐐨", true},  // beyond the basic plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameNameIgnoringCase(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST(Folder, NamesBeyondTheCodePageAreFilesOfTheirOwn) {
    test::TempFolder dir;
    const Folder f(dir.path());
    ASSERT_TRUE(f.WriteLines("Data/Tilanteet/田中.sav", {"1"}));
    ASSERT_TRUE(f.WriteLines("Data/Tilanteet/山本.sav", {"2"}));
    EXPECT_EQ(f.ReadLines("/data/tilanteet/田中.SAV"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(f.ReadLines("/data/tilanteet/山本.sav"), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(f.Remove("\\Data\\Tilanteet\\田中.sav"));
    EXPECT_EQ(f.List("Data/Tilanteet", ".SAV"), (std::vector<std::string>{"山本.sav"}));
}

// The folder is listed once, yet what the game writes, renames and removes,
// and what another program changes, is seen by the next lookup.
TEST(Folder, TheIndexFollowsEveryChange) {
    test::TempFolder dir;
    dir.write("kuvat/autot/Mosse.png", "x");
    // An installed game: its folders have not changed for a long time.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* d : {"", "kuvat", "kuvat/autot"})
        std::filesystem::last_write_time(dir.path() / d, longAgo);
    const Folder f(dir.path());
    const Folder copy = f;  // the hub and a screen hold the same folder
    ASSERT_TRUE(f.Exists("/KUVAT/autot/mosse.png"));
    EXPECT_FALSE(f.Exists("/data/Tilanteet/Peli.sav"));

    ASSERT_TRUE(copy.WriteLines("/Data/Tilanteet/Peli.sav", {"1"}));
    EXPECT_TRUE(f.Exists("/data/tilanteet/peli.sav"));
    ASSERT_TRUE(copy.Rename("/data/tilanteet/peli.sav", "/data/tilanteet/Uusi.sav"));
    EXPECT_FALSE(f.Exists("/data/tilanteet/peli.sav"));
    EXPECT_EQ(f.ReadLines("/data/tilanteet/UUSI.sav"), (std::vector<std::string>{"1"}));
    ASSERT_TRUE(copy.Remove("/data/tilanteet/uusi.sav"));
    EXPECT_FALSE(f.Exists("/data/tilanteet/uusi.sav"));

    // Another program at work in a folder the index has listed.
    std::filesystem::rename(dir.path() / "kuvat/autot/Mosse.png",
                            dir.path() / "kuvat/autot/Lada.png");
    EXPECT_FALSE(f.Exists("/kuvat/autot/mosse.png"));
    EXPECT_TRUE(f.Exists("/kuvat/autot/LADA.png"));
    dir.write("kuvat/autot/Oma.png", "y");
    EXPECT_TRUE(f.Exists("/kuvat/autot/oma.png"));
    std::filesystem::remove_all(dir.path() / "kuvat");
    EXPECT_FALSE(f.Exists("/kuvat/autot/lada.png"));
    // Still no way out of the folder.
    for (const char* name : {"../x", "/kuvat/../../x", "C:\\x", "/a/b\\..\\..\\..\\x"})
        EXPECT_FALSE(f.Resolve(name)) << name;
}

TEST(FileWriter, TheOldFileSurvivesAFailedWrite) {
    test::TempFolder dir;
    const Folder f(dir.path());
    ASSERT_TRUE(f.WriteLines("/data/mhz.dat", {"4"}));
    // A disk that fills up after a few bytes: the file size limit makes every
    // write past it fail, also for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = f.WriteLines("/data/mhz.dat", {"7", "and a good deal more"});
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.read("data/mhz.dat"), "4\r\n");
    // No temporary file is left behind.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    ASSERT_TRUE(f.WriteLines("/data/mhz.dat", {"7"}));
    EXPECT_EQ(dir.read("data/mhz.dat"), "7\r\n");
}

TEST(Codepage, NamesTheCodePageCannotHoldAreRefusedNotChanged) {
    EXPECT_EQ(CharactersNotWritable("Äijä € Œ"), "");
    EXPECT_EQ(CharactersNotWritable("田中 Ñ 田 ŁÓDŹ"), "田中ŁŹ");
    EXPECT_EQ(Utf8ToCp1252Exact("Ääni €"), "\xC4\xE4ni \x80");
    EXPECT_FALSE(Utf8ToCp1252Exact("田中"));
    test::TempFolder dir;
    const Folder f(dir.path());
    ASSERT_TRUE(f.WriteLines("/Data/Talli/auto.dat", {"Äijä"}));
    EXPECT_FALSE(f.WriteLines("/Data/Talli/auto.dat", {"ok", "田中"}));
    EXPECT_EQ(dir.read("Data/Talli/auto.dat"), "\xC4ij\xE4\r\n");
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
