/*
 * Exercises the high-score table: inserting a result, clearing, storing in Topten.dat, reading
 * back, and the entry a finished career makes. The tests call the table functions with the
 * fixture's `cx`, then check the table in `g.topten`, the messages and sounds collected by `host`,
 * and the bytes in the temporary folder. Clearing changes only the table in memory; closing the
 * screen writes the file and opening it reads the file back. A test that needs a file on disk
 * therefore writes one itself or closes the screen first.
 */
#include "game/shell/topten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/codepage.h"
#include "game/core/merkkisiirto.h"
#include "game/saves/topten_file.h"
#include "game_fixture.h"
#include "topten_file.h"

namespace vorsti {
namespace {

using test::FileOf;
using test::GameTest;
using test::kAll7;
using test::kAllA;
using test::kStartNames;
using test::kStartScores;
using test::Lines;
using test::Ten;

// Binary mode keeps each "\r\n" as two bytes on every platform. A file that cannot be opened gives
// an empty string, not an exception.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Set explicitly by tests that compare the list of sound calls, so they don't depend on the
// record's initial setting.
void EffectsOnFor(GameRecord& g) { g.Alku.Tehosteet = 1; }

// Inserting into the starting table (100, 90, ..., 10).
struct InsertCase {
    // Text, as in the table itself, so a case can carry a decimal comma.
    const char* score;
    int rank;  // 0: not on the list
};
class ToptenInsert : public GameTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(ToptenInsert, PlacesTheResultAndMovesTheRestDown) {
    const InsertCase c = GetParam();
    InsertResult(cx, "Uusi", c.score);
    const ToptenState& t = g.topten;
    EXPECT_EQ(t.p0, c.score);
    EXPECT_EQ(t.Text1, "Uusi");
    EXPECT_EQ(t.p0Tag, std::to_string(c.rank));
    // A result that misses the list still shows in `p0` and `Text1`, with "0" as its tag, but both
    // columns must stay untouched.
    if (c.rank == 0) {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Harmi, et päässyt kunnialistalle..");
        EXPECT_EQ(host.messages[0].title, "");
        EXPECT_EQ(t.n, kStartNames);
        EXPECT_EQ(t.p, kStartScores);
        return;
    }
    EXPECT_TRUE(host.messages.empty());
    // Ranks count from 1 and rows from 0. With "95" at rank 2, r is 1: row 0 keeps 100, row 1
    // takes 95, row 2 holds the former row 1 (90), and row 9 the former row 8 (20).
    const std::size_t r = std::size_t(c.rank - 1);
    for (std::size_t k = 0; k < 10; ++k) {
        if (k < r) {
            EXPECT_EQ(t.p[k], kStartScores[k]) << k;
        } else if (k == r) {
            EXPECT_EQ(t.n[k], "Uusi");
            EXPECT_EQ(t.p[k], c.score);
        } else {
            EXPECT_EQ(t.p[k], kStartScores[k - 1]) << k;  // moved down; old rank 10 dropped
        }
    }
}

// The scores probe both ends and the gaps: 95 falls between 100 and 90, 15 between 20 and 10.
// 2147483647 is the largest signed 32-bit integer and must still compare as a number.
INSTANTIATE_TEST_SUITE_P(
    StartingTable, ToptenInsert,
    ::testing::Values(InsertCase{"95", 2}, InsertCase{"101", 1}, InsertCase{"2147483647", 1},
                      InsertCase{"15", 10},
                      // Equal scores: the new result goes below the ones listed.
                      InsertCase{"90", 3}, InsertCase{"100", 2},
                      // Compared by the whole part: 90,9 ties with 90.
                      InsertCase{"90,9", 3},
                      // Equal to the last: there is no room below it.
                      InsertCase{"10", 0}, InsertCase{"5", 0}, InsertCase{"-40", 0}));

TEST_F(GameTest, AClearedTableFillsFromTheTopOneRowAtATime) {
    // The answer has to be queued before the call, because clearing asks first.
    host.answers = {Answer::Yes};
    ClearTopten(cx);
    InsertResult(cx, "Eka", "50");
    InsertResult(cx, "Toka", "30");
    InsertResult(cx, "Kolmas", "70");
    // The rows grow as 50, then 50 and 30, then 70, 50 and 30, so the last insertion pushes two
    // filled rows down.
    EXPECT_EQ(g.topten.n, (Ten{"Kolmas", "Eka", "Toka", "", "", "", "", "", "", ""}));
    EXPECT_EQ(g.topten.p, (Ten{"70", "50", "30", "", "", "", "", "", "", ""}));
    // A score of 0 beats no empty score.
    InsertResult(cx, "Nolla", "0");
    // The last message is the one to look at, since the clearing question is already in the list.
    EXPECT_EQ(host.messages.back().text, "Harmi, et päässyt kunnialistalle..");
}

TEST_F(GameTest, ClearingAsksAndOnlyYesEmptiesTheTable) {
    EffectsOnFor(g);
    // The file starts out equal to the table in memory, so a write made too early would show up as
    // a difference further down.
    dir.write("Topten.dat", FileOf(kStartNames, kStartScores));
    host.answers = {Answer::No};
    ClearTopten(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaikki ennätykset, oletko täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Tyhjennä kunniataulu");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    // The sound goes with the question: it has played although the answer was No.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"soundSetSlot(Alku,3)", "soundPlaySample(Alku,once)"}));
    EXPECT_EQ(g.topten.n, kStartNames);

    host.answers = {Answer::Yes};
    ClearTopten(cx);
    EXPECT_EQ(g.topten.n, Ten{});
    EXPECT_EQ(g.topten.p, Ten{});
    // The file changes only when the screen is closed.
    EXPECT_EQ(ReadBytes(dir.path() / "Topten.dat"), FileOf(kStartNames, kStartScores));
    CloseTopten(cx);
    std::string empty;
    // Ten names and ten scores make twenty lines, and an empty field is stored as a bare line end.
    for (int i = 0; i < 20; ++i) empty += "\r\n";
    EXPECT_EQ(ReadBytes(dir.path() / "Topten.dat"), empty);
    OpenTopten(cx);
    EXPECT_EQ(g.topten.n, Ten{});
    // The two messages are the two questions. Twenty empty lines count as a whole table, unlike a
    // file of no bytes, which is reported as damaged.
    EXPECT_EQ(host.messages.size(), 2u);  // read without a complaint
}

TEST_F(GameTest, ClosingStoresTheTableAndOpeningReadsItBack) {
    EffectsOnFor(g);
    OpenTopten(cx);
    EXPECT_TRUE(g.topten.visible);
    EXPECT_EQ(g.topten.n, kStartNames);  // no file yet: the starting table
    EXPECT_TRUE(host.messages.empty());
    InsertResult(cx, "Äijä Racing *", "95");
    // Copied before closing, to compare with what a second record reads from the file.
    const ToptenState stored = g.topten;
    CloseTopten(cx);
    EXPECT_FALSE(g.topten.visible);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"soundSetSlot(Alku,1)", "soundPlaySample(Alku,once)"}));
    EXPECT_TRUE(host.messages.empty());
    // Scrambled: the plain name is nowhere in the file, and no scratch file lingers.
    const std::string bytes = ReadBytes(dir.path() / "Topten.dat");
    EXPECT_EQ(bytes.find("Racing"), std::string::npos);
    EXPECT_EQ(ShiftDownLines(bytes).size(), 20u);
    EXPECT_FALSE(folder.Exists("/temp.dat"));

    // A new record on the same folder: only the file can carry the table across. The two fields
    // filled below are leftovers that opening must reset.
    GameRecord fresh;
    Context other{fresh, random, host, folder};
    fresh.topten.Pisteesi = "55";
    fresh.topten.Nimesi = "Joku";
    OpenTopten(other);
    EXPECT_EQ(fresh.topten.n, stored.n);
    EXPECT_EQ(fresh.topten.p, stored.p);
    EXPECT_EQ(fresh.topten.Pisteesi, "0");
    EXPECT_EQ(fresh.topten.Nimesi, "");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameTest, AStoreThatFailsSaysSoAndTheScreenStillCloses) {
    // A folder in the file's place: the new table cannot be renamed over it.
    std::filesystem::create_directories(dir.path() / "Topten.dat" / "x");
    // Set by hand, because opening the screen here would already add a message and spoil the count
    // of one.
    g.topten.visible = true;
    CloseTopten(cx);
    EXPECT_FALSE(g.topten.visible);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kToptenNotStored));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Topten.dat" / "x"));
    // Reading it gives a message and leaves the table as it was.
    g.topten.n[0] = "Pysyy";
    OpenTopten(cx);
    EXPECT_EQ(host.messages.back().text, std::string(kToptenUnreadable));
    EXPECT_EQ(g.topten.n[0], "Pysyy");
}

// Files that are not as the game writes them open as far as they can.
struct DamagedCase {
    const char* name;
    std::string bytes;
    Ten names, scores;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of dumping
// the object.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// The same, shifted here byte by byte: the game's writer refuses to store
// control characters at all.
std::string Raised(int count, const std::string& name, const std::string& score) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        for (const char c : i < 10 ? name : score) out += char(c + kMerkkisiirto);
        out += "\r\n";
    }
    return out;
}

class ToptenDamaged : public GameTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(ToptenDamaged, ShowsWhatCouldBeReadWithAMessage) {
    const DamagedCase& c = GetParam();
    // The upper-case spelling must be found too, and closing must write back to that same file,
    // which the last check reads.
    dir.write("TOPTEN.DAT", c.bytes);
    OpenTopten(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kToptenDamaged));
    EXPECT_EQ(g.topten.n, c.names);
    EXPECT_EQ(g.topten.p, c.scores);
    // What was read can be stored again.
    CloseTopten(cx);
    // Still the one message from opening, so storing the repaired table raised no complaint.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(ParseTopten(ReadBytes(dir.path() / "TOPTEN.DAT")).damaged, false);
}

// Seventeen lines are ten names and seven scores, so the last three scores stay empty. Lines after
// the twentieth are ignored, and a score that is no number or too long becomes empty while the
// names survive. The huge file yields only its first name, cut to the limit. The names in the
// lambda become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, ToptenDamaged,
    ::testing::Values(
        DamagedCase{"Empty", "", Ten{}, Ten{}},
        DamagedCase{"OnlyNames", Lines(10, "A", "7"), kAllA, Ten{}},
        DamagedCase{"ThreeScoresShort", Lines(17, "A", "7"), kAllA,
                    Ten{"7", "7", "7", "7", "7", "7", "7", "", "", ""}},
        DamagedCase{"LongerThanTwenty", Lines(25, "A", "7"), kAllA, kAll7},
        DamagedCase{"ScoreNoNumber", Lines(20, "A", "7x"), kAllA, Ten{}},
        DamagedCase{"ScoreTooLong", Lines(20, "A", std::string(30, '9')), kAllA, Ten{}},
        DamagedCase{"ControlCharacters",
                    Raised(20,
                           "A\x01"
                           "B",
                           "7"),
                    Ten{"AB", "AB", "AB", "AB", "AB", "AB", "AB", "AB", "AB", "AB"}, kAll7},
        // A tab passes for a blank beside a number, but no file may hold it.
        DamagedCase{"TabInScore", Raised(20, "A", "7\t"), kAllA, kAll7},
        DamagedCase{"HugeFile", Lines(20, std::string(100000, 'N'), "7"),
                    Ten{std::string(kToptenNameLimit, 'N')}, Ten{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, ACareerEndsInTheTableMarkedWhenThePlayerCheated) {
    struct Case {
        bool cheated;
        std::string kuski;
        std::string listed;  // and the hub's name afterwards
    };
    for (const Case& c : {Case{false, "Sinä - Racing team", "Sinä - Racing team"},
                          Case{true, "Huijari", "Huijari *"},
                          // Completed again: one mark is enough.
                          Case{true, "Huijari *", "Huijari *"}}) {
        // Without a new record the previous round's 85 would still be listed, and the next one
        // would land a row lower.
        g = GameRecord{};
        host.messages.clear();
        g.Vorsti.Kuski = c.kuski;
        g.Vorsti.Huijari = c.cheated;
        // 85 falls between 90 and 80, which is rank 3, row 2.
        g.Pisteet = 85;
        EnterCareerResult(cx);
        EXPECT_TRUE(g.topten.visible);
        // `Nimesi` keeps the name as it was before the mark; the hub and the table row get the
        // marked one.
        EXPECT_EQ(g.topten.Nimesi, c.kuski);
        EXPECT_EQ(g.topten.Pisteesi, "85");
        EXPECT_EQ(g.Vorsti.Kuski, c.listed);
        EXPECT_EQ(g.topten.n[2], c.listed) << c.kuski;
        EXPECT_EQ(g.topten.p[2], "85");
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(GameTest, ACareerIsInsertedIntoTheStoredTable) {
    Ten names = kStartNames, scores;
    // Scores run 1000, 900, ..., 100. A result of 950 takes row 1, the old 200 moves from row 8 to
    // row 9, and 100 drops out.
    for (std::size_t i = 0; i < 10; ++i) scores[i] = std::to_string(1000 - 100 * int(i));
    // This name is only in the file, so finding it in row 0 shows that the file was read before
    // the result was inserted.
    names[0] = "Mestari";
    dir.write("Topten.dat", FileOf(names, scores));
    g.Pisteet = 950;
    g.Vorsti.Kuski = "Minä";
    EnterCareerResult(cx);
    EXPECT_EQ(g.topten.n[0], "Mestari");
    EXPECT_EQ(g.topten.n[1], "Minä");
    EXPECT_EQ(g.topten.p[1], "950");
    EXPECT_EQ(g.topten.p[9], "200");
}

TEST_F(GameTest, ANameOutsideTheCodePageComesBackWhole) {
    InsertResult(cx, "田中 Team", "500");
    EXPECT_EQ(g.topten.n[0], "田中 Team");
    CloseTopten(cx);
    EXPECT_TRUE(host.messages.empty());
    // Emptied in memory so that the name can only come back from the file.
    g.topten.n[0].clear();
    ReadTopten(cx);
    EXPECT_EQ(g.topten.n[0], "田中 Team");
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vorsti
