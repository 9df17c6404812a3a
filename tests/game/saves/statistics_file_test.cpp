// The driver's statistics file: written and read back, damaged, missing,
// and written by the first version.
#include "game/saves/statistics_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "statistics_fixture.h"

namespace vorsti::test {
namespace {

using Outcome = RaceResult::Outcome;

TEST_F(Statistics, StoredAndReadBackTheSame) {
    const DriverStatistics s = Sample();
    const std::string bytes = EncodeStatistics(s);
    EXPECT_EQ(bytes.substr(0, bytes.find('\n')), kStatisticsHeader);
    bool damaged = true;
    EXPECT_EQ(ParseStatistics(bytes, &damaged), s);
    EXPECT_FALSE(damaged);

    ASSERT_TRUE(StoreStatistics(folder, s));
    EXPECT_EQ(dir.read("Data/tilasto.txt"), bytes);
    EXPECT_EQ(LoadStatistics(folder, &damaged), s);
    EXPECT_FALSE(damaged);
    // Only the statistics file is there: no scratch file left beside it,
    // nothing among the saved games.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "Data"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"tilasto.txt"});

    // Lines ended CRLF (a file carried over from another system) read the same.
    std::string crlf;
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ParseStatistics(crlf, &damaged), s);
    EXPECT_FALSE(damaged);
}

TEST_F(Statistics, ADamagedFileStartsEmpty) {
    const std::string good = EncodeStatistics(Sample());
    const std::string head = std::string(kStatisticsHeader) + "\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no header", good.substr(good.find('\n') + 1)},
        {"a later version", "Vorsti tilasto 3\n" + good.substr(good.find('\n') + 1)},
        {"one reaction for both races in this version", head + "reaktiot 3 1820 300\n"},
        {"a reaction of a race unknown", head + "reaktiot ralli 1 300 300\n"},
        {"a reaction of one race in version 1", "Vorsti tilasto 1\nreaktiot vartti 1 8 8\n"},
        {"cut in a line", good.substr(0, good.find("varaslähdöt") + 5)},
        {"a word unknown", head + "nopeus 5\n"},
        {"an unknown kind of race", head + "kisa rallit 1 1\n"},
        {"a negative count", head + "varaslähdöt -1\n"},
        {"a count past its range", head + "varaslähdöt 2147483648\n"},
        {"a sum past its range", head + "reaktiot 1 99999999999999999999 5\n"},
        {"too few figures", head + "reaktiot 1 2\n"},
        {"two spaces", head + "kisa  cup 1 1\n"},
        {"a time without a car", head + "vartti 14000\n"},
        {"a time without a car, with its space", head + "vartti 14000 \n"},
        {"a car name with a control character", head + "vartti 14000 Mos\rse\n"},
        {"an empty line", head + "\nvaraslähdöt 1\n"},
        {"not a number", head + "varaslähdöt kaksi\n"},
        {"binary", std::string("\0\xff\x81\n\n", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool damaged = false;
        EXPECT_EQ(ParseStatistics(c.bytes, &damaged), DriverStatistics{});
        EXPECT_TRUE(damaged);
    }
}

TEST_F(Statistics, MissingOrUnreadableFilesStartEmpty) {
    bool damaged = true;
    EXPECT_EQ(LoadStatistics(folder, &damaged), DriverStatistics{});
    EXPECT_FALSE(damaged);  // never written yet: nothing to say about it
    // A file too big to be one the game wrote is not read at all.
    dir.write("Data/tilasto.txt", EncodeStatistics(Sample()) + std::string(2 << 20, '\n'));
    EXPECT_EQ(LoadStatistics(folder, &damaged), DriverStatistics{});
    EXPECT_TRUE(damaged);
    std::filesystem::remove(dir.path() / "Data" / "tilasto.txt");
    std::filesystem::create_directories(dir.path() / "Data" / "tilasto.txt");
    EXPECT_EQ(LoadStatistics(folder, &damaged), DriverStatistics{});
    EXPECT_TRUE(damaged);
}

// A file of the first version: one reaction figure for both races, which
// cannot be parted; everything else is kept.
TEST_F(Statistics, AFileOfTheFirstVersionStillReads) {
    const std::string old =
        "Vorsti tilasto 1\r\nreaktiot 3 1820 0\r\nvaraslähdöt 1\r\nkisa divisioona 4 2\r\n"
        "kisa 1000m 1 0\r\nkisa cup 0 0\r\nkisa luokat 0 0\r\nkisa maailma 0 1\r\n"
        "vartti 14470 Mosse\r\n1000m 43000 Mosse\r\n";
    dir.write("Data/tilasto.txt", old);
    bool damaged = true;
    DriverStatistics s = LoadStatistics(folder, &damaged);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(s.reactions[0].count + s.reactions[1].count, 0);
    EXPECT_EQ(s.falseStarts, 1);
    EXPECT_EQ(s.results[0], (WinsAndLosses{4, 2}));
    EXPECT_EQ(s.bestQuarterMile.at("Mosse"), 14470);
    EXPECT_EQ(s.bestThousand.at("Mosse"), 43000);
    // The next race writes the current version.
    Fold(s, Result(RaceKind::Thousand, Outcome::Won, 300, 41000));
    ASSERT_TRUE(StoreStatistics(folder, s));
    EXPECT_EQ(dir.read("Data/tilasto.txt").substr(0, kStatisticsHeader.size()), kStatisticsHeader);
    EXPECT_EQ(LoadStatistics(folder), s);
}

}  // namespace
}  // namespace vorsti::test
