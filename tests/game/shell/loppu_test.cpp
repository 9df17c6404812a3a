/*
 * Follows a career from its last trophy to what comes after. StatusTick finds all ten trophies won
 * and completes the game: it stops the hub's timer, shows the completion screen, adds up the score
 * and enters it in the top ten. From there GoOnPlaying starts the career again one level harder
 * and EndFromLoppu quits. The Completion fixture holds a finished career worth 871 points, and the
 * tests for the cheat mark, the top-ten file and going on build on it; scoring, texts and the step
 * runner are also tested alone.
 */
#include "game/shell/loppu.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/merkkisiirto.h"
#include "game/shell/alku.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "game_fixture.h"
#include "topten_file.h"

namespace vorsti {
namespace {

using test::FileOf;
using test::GameTest;
using test::kStartNames;
using test::kStartScores;
using test::Ten;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A trophy counts as won by its tag "1"; being visible is not enough, as the test with one missing
// shows.
void WinEveryTrophy(GameRecord& g) {
    for (TaggedPicture* t : g.Vorsti.trophies()) t->set(true, "1");
}

// A career at its end: the hub up with the garage panel open, every trophy
// on the shelf, and the figures of the worked example (500 points, 300 hp,
// 250 000 mk, 40 wins and 10 losses).
class Completion : public GameTest {
protected:
    void SetUp() override {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Vorsti.talli2 = true;
        g.Vorsti.TasoCaption = "Aloittelija";
        g.Vorsti.TasoTag = "0";
        g.Vorsti.Kuski = "Ässä - Racing team";
        g.Osa.background = "/kuvat/ruutulippu.jpg";
        // Only one class starts open, so the test can see completion open all five.
        g.Osa.classEnabled = {false, true, false, false, false};
        g.Pisteet = 500;
        g.Hevosvoimat = 300;
        g.Raha = 250000;
        g.Vorsti.voitto = "40";
        g.Vorsti.tappio = "10";
        WinEveryTrophy(g);
    }
};

// Takes away each of the ten in turn, starting from the full shelf every time, since the previous
// round left another trophy unwon.
TEST_F(Completion, NothingHappensWhileATrophyIsMissing) {
    const GameRecord allWon = g;
    for (std::size_t missing = 0; missing < 10; ++missing) {
        g = allWon;
        // The picture stays visible and only its tag goes back to "0", so a check that looked at
        // visibility would complete the game here and fail.
        g.Vorsti.trophies()[missing]->set(true, "0");
        StatusTick(cx);
        EXPECT_FALSE(g.Loppu.visible) << missing;
        EXPECT_FALSE(g.topten.visible) << missing;
        EXPECT_EQ(g.Vorsti.Timer1, 500) << missing;
        EXPECT_TRUE(g.Vorsti.enabled) << missing;
        EXPECT_EQ(g.Pisteet, 500) << missing;
        EXPECT_TRUE(host.messages.empty()) << missing;
    }
}

TEST_F(Completion, AllTenTrophiesCompleteTheGameOnceWithEveryStep) {
    StatusTick(cx);

    // The hub is frozen and its garage panel put away.
    EXPECT_EQ(g.Vorsti.Timer1, 0);
    EXPECT_FALSE(g.Vorsti.enabled);
    EXPECT_FALSE(g.Vorsti.talli2);
    // The completion screen with the class screen's background and the text
    // of the level completed.
    EXPECT_TRUE(g.Loppu.visible);
    EXPECT_EQ(g.Loppu.background, "/kuvat/ruutulippu.jpg");
    EXPECT_EQ(g.Loppu.Lopputext, kFirstLevelText);
    // The extras for the rest of the run.
    EXPECT_EQ(g.Osa.classEnabled, (std::array<bool, 5>{true, true, true, true, true}));
    for (const char* key : {"Murre", "Traktori", "Mopoauto"})
        EXPECT_TRUE(g.Kauppa.revealed.contains(key)) << key;
    // The worked example: 500 + 60 + 1 + 3 + 7 + 300.
    EXPECT_EQ(g.Pisteet, 871);
    EXPECT_TRUE(g.topten.visible);
    EXPECT_EQ(g.topten.Nimesi, "Ässä - Racing team");
    EXPECT_EQ(g.topten.Pisteesi, "871");
    EXPECT_EQ(g.topten.n[0], "Ässä - Racing team");
    EXPECT_EQ(g.topten.p[0], "871");
    // The former leader moves down one row instead of being overwritten.
    EXPECT_EQ(g.topten.p[1], "100");
    EXPECT_TRUE(host.messages.empty());

    // The stopped timer never completes it again, though every trophy is
    // still on the shelf.
    const GameRecord after = g;
    // Called directly, as if one more tick had come. With Timer1 at 0 it must do nothing;
    // otherwise the extras would be added to the 871 points again and the result entered twice.
    StatusTick(cx);
    EXPECT_EQ(g.Pisteet, 871);
    EXPECT_EQ(g.topten.n, after.topten.n);
    EXPECT_EQ(g.topten.p, after.topten.p);
    EXPECT_TRUE(host.messages.empty());
}

// The caption must match exactly, capitals included. Anything unknown falls back to the first
// level's text, and that includes "Mahdoton", the level reached by going on from "Ammattilainen".
TEST(CompletionText, FollowsTheHubsDifficultyCaption) {
    const struct {
        const char* caption;
        std::string_view text;
    } cases[] = {
        {"Aloittelija", kFirstLevelText},
        {"Normaali", kNormalLevelText},
        {"Ammattilainen", kProLevelText},
        {"Mahdoton", kFirstLevelText},
        {"", kFirstLevelText},
        {"normaali", kFirstLevelText},
    };
    for (const auto& c : cases) EXPECT_EQ(CompletionText(c.caption), c.text) << c.caption;
}

// Wins and losses are text, as the record keeps them, so a case can also hold an empty count or
// one with more digits than an integer can take.
struct ScoreCase {
    const char* name;
    std::int32_t pisteet, hevosvoimat, raha;
    const char* voitto;
    const char* tappio;
    std::int32_t expected;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class Score : public ::testing::TestWithParam<ScoreCase> {};

// The score is the points so far, a fifth of the horsepower, a bonus for money and ten points for
// each win less ten for each loss. For example 3 wins and 8 losses give 500 - 50 = 450.
TEST_P(Score, AddsHorsepowerMoneyAndWins) {
    const ScoreCase& c = GetParam();
    GameRecord g;
    g.Pisteet = c.pisteet;
    g.Hevosvoimat = c.hevosvoimat;
    g.Raha = c.raha;
    g.Vorsti.voitto = c.voitto;
    g.Vorsti.tappio = c.tappio;
    EXPECT_EQ(FinalScore(g), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Completion, Score,
    ::testing::Values(ScoreCase{"WorkedExample", 500, 300, 250000, "40", "10", 871},
                      ScoreCase{"MoreLossesThanWinsLower", 500, 0, 0, "3", "8", 450},
                      ScoreCase{"BelowZero", 20, 0, 0, "0", "12", -100},
                      ScoreCase{"NoCarAddsNothing", 100, 0, 0, "0", "0", 100},
                      ScoreCase{"EmptyCountsAreZero", 100, 0, 0, "", "", 100},
                      // A fifth of the horsepower, to the nearest whole point.
                      ScoreCase{"FifthRoundedUp", 0, 3, 0, "0", "0", 1},
                      ScoreCase{"FifthRoundedDown", 0, 12, 0, "0", "0", 2},
                      // Each bonus counts above its threshold, never at it.
                      ScoreCase{"At5000", 0, 0, 5000, "0", "0", 0},
                      ScoreCase{"Above5000", 0, 0, 5001, "0", "0", 1},
                      ScoreCase{"At10000", 0, 0, 10000, "0", "0", 1},
                      ScoreCase{"Above10000", 0, 0, 10001, "0", "0", 4},
                      ScoreCase{"At100000", 0, 0, 100000, "0", "0", 4},
                      ScoreCase{"Above100000", 0, 0, 100001, "0", "0", 11},
                      ScoreCase{"At500000", 0, 0, 500000, "0", "0", 11},
                      ScoreCase{"Above500000", 0, 0, 500001, "0", "0", 19},
                      ScoreCase{"At1000000", 0, 0, 1000000, "0", "0", 19},
                      ScoreCase{"Above1000000", 0, 0, 1000001, "0", "0", 29},
                      ScoreCase{"At2000000", 0, 0, 2000000, "0", "0", 29},
                      ScoreCase{"Above2000000", 0, 0, 2000001, "0", "0", 49},
                      ScoreCase{"RichestPossible", 0, 0, kMax, "0", "0", 49},
                      ScoreCase{"InDebt", 0, 0, -50000, "0", "0", 0},
                      // `Pisteet` stays within its 32 bits.
                      ScoreCase{"HeldAtTheTop", kMax - 10, kMax, kMax, "99999999999", "0", kMax},
                      ScoreCase{"HeldAtTheBottom", kMin + 10, 0, 0, "0", "99999999999999999999",
                                kMin},
                      ScoreCase{"CountsFarApart", 0, 0, 0, "-99999999999", "99999999999", kMin}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

struct CheatCase {
    const char* name;
    bool huijari;
    const char* kuski;   // the hub's name at completion
    const char* nimesi;  // the current game's line
    const char* listed;  // the name entered in the table and left in the hub
};
void PrintTo(const CheatCase& c, std::ostream* os) { *os << c.name; }

class CheatMark : public Completion, public ::testing::WithParamInterface<CheatCase> {};

// Completes directly, without StatusTick, since only the name matters. The current game's line
// keeps the name as it stood on the hub, while the table, Text1 and the hub itself get the version
// with the star.
TEST_P(CheatMark, MarksTheNameInTheTableAndTheHubOnce) {
    const CheatCase& c = GetParam();
    g.Vorsti.Huijari = c.huijari;
    g.Vorsti.Kuski = c.kuski;
    CompleteGame(cx);
    EXPECT_EQ(g.topten.Nimesi, c.nimesi);
    EXPECT_EQ(g.topten.n[0], c.listed);
    EXPECT_EQ(g.topten.Text1, c.listed);
    EXPECT_EQ(g.Vorsti.Kuski, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Completion, CheatMark,
    ::testing::Values(CheatCase{"Honest", false, "Ässä", "Ässä", "Ässä"},
                      CheatCase{"Cheater", true, "Ässä", "Ässä", "Ässä *"},
                      // Completed again after going on: the mark is already there.
                      CheatCase{"CheaterAgain", true, "Ässä *", "Ässä *", "Ässä *"}),
    [](const ::testing::TestParamInfo<CheatCase>& info) { return std::string(info.param.name); });

// The top-ten file at completion: the table it gives, and what the player is
// told.
struct FileCase {
    const char* name;
    // Puts the top-ten file into the state under test. It is a plain function pointer, so the
    // lambdas given here can't capture anything.
    void (*prepare)(test::TempFolder&);
    std::int32_t pisteet;  // before the additions of the worked example (+371)
    std::vector<std::string> messages;
    Ten names;
    Ten scores;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// Scores fall by 100 from 2000 to 1100, so the row for a result can be read off directly, and
// anything under 1100 misses the list.
const Ten kFileNames = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
const Ten kFileScores = {"2000", "1900", "1800", "1700", "1600",
                         "1500", "1400", "1300", "1200", "1100"};

// Gives the table as it must look after an entry at a rank counted from 0. It works on its own
// copy, moving rows down from the end so that none is overwritten before it has been copied; the
// last row drops out. With(kFileNames, 3, "X") gives A, B, C, X, D and so on to I, without J.
Ten With(Ten list, std::size_t rank, const std::string& entry) {
    for (std::size_t k = list.size() - 1; k > rank; --k) list[k] = list[k - 1];
    list[rank] = entry;
    return list;
}

class CompletionFile : public Completion, public ::testing::WithParamInterface<FileCase> {};

// Each case prepares the file, completes the game and compares the messages and the table.
// Whatever happened to the file, the points, the current line and the completion screen must come
// out the same, because a failing step may not stop the ones after it.
TEST_P(CompletionFile, TheResultIsEnteredWhateverTheFileHolds) {
    const FileCase& c = GetParam();
    // The folder must be ready before CompleteGame, which reads the table from it.
    c.prepare(dir);
    g.Vorsti.Kuski = "X";
    g.Pisteet = c.pisteet;
    CompleteGame(cx);
    std::vector<std::string> told;
    for (const auto& m : host.messages) {
        EXPECT_EQ(m.title, "");
        told.push_back(m.text);
    }
    EXPECT_EQ(told, c.messages);
    EXPECT_EQ(g.topten.n, c.names);
    EXPECT_EQ(g.topten.p, c.scores);
    // The steps after a failure still ran.
    EXPECT_EQ(g.Pisteet, c.pisteet + 371);
    EXPECT_EQ(g.topten.Nimesi, "X");
    EXPECT_TRUE(g.Loppu.visible);
}

const std::string kFailed(kCompletionFailed);

// With 371 points added, 1400 becomes 1771 and goes between 1800 and 1700, at rank 3; -316 becomes
// 55, which takes rank 5 of the starting table. Starting from 0 gives 371, too little for a list
// that ends at 1100, and -1000 gives -629, too little even for the starting one.
INSTANTIATE_TEST_SUITE_P(
    Completion, CompletionFile,
    ::testing::Values(FileCase{"AsStored",
                               [](test::TempFolder& d) {
                                   d.write("Topten.dat", FileOf(kFileNames, kFileScores));
                               },
                               1400,
                               {},
                               With(kFileNames, 3, "X"),
                               With(kFileScores, 3, "1771")},
                      // A new installation has stored no table yet: the starting one takes
                      // the result.
                      FileCase{"NeverStored",
                               [](test::TempFolder&) {},
                               -316,
                               {},
                               With(kStartNames, 5, "X"),
                               With(kStartScores, 5, "55")},
                      // There but not to be read: the table stays as it stood.
                      FileCase{"Unreadable",
                               [](test::TempFolder& d) {
                                   // A directory by the name of the file: something is there, so
                                   // it doesn't pass for a new installation, yet it can't be read
                                   // as a table.
                                   std::filesystem::create_directories(d.path() / "Topten.dat");
                               },
                               -316,
                               {kFailed},
                               With(kStartNames, 5, "X"),
                               With(kStartScores, 5, "55")},
                      // Cut short after five names: what was read stays, the rest is empty.
                      FileCase{"CutShort",
                               [](test::TempFolder& d) {
                                   // Five names and not a single score. The blank scores rank
                                   // below 371, so the result goes on top, the five names move
                                   // down one row and keep their empty scores.
                                   d.write("Topten.dat", ShiftUpLines({"A", "B", "C", "D", "E"}));
                               },
                               0,
                               {kFailed},
                               {"X", "A", "B", "C", "D", "E", "", "", "", ""},
                               {"371", "", "", "", "", "", "", "", "", ""}},
                      // Not good enough for the table: the player is told so, and that is
                      // no failure.
                      FileCase{"OffTheList",
                               [](test::TempFolder& d) {
                                   d.write("Topten.dat", FileOf(kFileNames, kFileScores));
                               },
                               0,
                               {std::string(kNotOnTheList)},
                               kFileNames,
                               kFileScores},
                      FileCase{"UnreadableAndOffTheList",
                               [](test::TempFolder& d) {
                                   // Two separate messages in a fixed order: first that something
                                   // failed, then that the result missed the list.
                                   std::filesystem::create_directories(d.path() / "Topten.dat");
                               },
                               -1000,
                               {kFailed, std::string(kNotOnTheList)},
                               kStartNames,
                               kStartScores}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Steps that note themselves and pass, fail or throw.
std::vector<int> ran;
// The steps are plain functions with nowhere to keep a number of their own, so the template
// argument gives each one its number and the shared list records the order in which they ran.
template <int N>
bool Passes(Context&) {
    ran.push_back(N);
    return true;
}
template <int N>
bool Fails(Context&) {
    ran.push_back(N);
    return false;
}
// Notes itself before throwing, so the list shows that the step was started. The exception must be
// caught by RunCompletionSteps and count as a failure; if it escaped, the later steps would be
// lost.
template <int N>
bool Throws(Context&) {
    ran.push_back(N);
    throw std::runtime_error("broken");
}

struct StepsCase {
    const char* name;
    // Must be numbered from 1 upwards in list order, because the test works out the expected run
    // from the length of the list alone.
    std::vector<CompletionStep> steps;
    bool told;
};
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class Steps : public GameTest, public ::testing::WithParamInterface<StepsCase> {};

// Passing, failing or throwing, every step must run exactly once and in order. In "SeveralFail"
// steps 2, 3 and 4 go wrong and the player still sees a single message.
TEST_P(Steps, TheFirstFailureIsToldOnceAndEveryStepRuns) {
    const StepsCase& c = GetParam();
    // The list is shared by all the cases and would otherwise still hold the steps of the one
    // before.
    ran.clear();
    RunCompletionSteps(cx, c.steps);
    std::vector<int> all(c.steps.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(ran, all);
    if (!c.told) {
        EXPECT_TRUE(host.messages.empty());
        return;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kCompletionFailed);
    EXPECT_EQ(host.messages[0].title, "");
    EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    Completion, Steps,
    ::testing::Values(
        StepsCase{"AllPass", {Passes<1>, Passes<2>, Passes<3>}, false},
        StepsCase{"FirstFails", {Fails<1>, Passes<2>, Passes<3>}, true},
        StepsCase{"OneThrows", {Passes<1>, Throws<2>, Passes<3>}, true},
        StepsCase{"SeveralFail", {Passes<1>, Fails<2>, Throws<3>, Fails<4>, Passes<5>}, true}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// Going on, from each difficulty.
struct GoOnCase {
    const char* name;
    const char* caption;
    const char* tag;
    // The start screen's number stops at 2, while the hub's tag goes on to "3", so the two are
    // given and checked separately.
    int alkuTaso;
    const char* vaikeus;
    // After going on.
    const char* newCaption;
    const char* newTag;
    int newAlkuTaso;
    const char* newVaikeus;
    // A new starting sum for the level stepped up to, or the old money where there is no harder
    // level.
    std::int32_t raha;
};
void PrintTo(const GoOnCase& c, std::ostream* os) { *os << c.name; }

// Differs from the starting sums 4000, 3000 and 2000, so money that was kept can't be mistaken for
// money that was reset.
constexpr std::int32_t kMoneyAtCompletion = 987654;

// Brings the record to the moment of going on: a finished career at the level of the case, a real
// completion, and then values in the career fields that differ from those a restart gives.
class GoingOn : public Completion, public ::testing::WithParamInterface<GoOnCase> {
protected:
    void SetUp() override {
        // Has to come first: it fills in the beginner's level and 250000 mk, which the lines below
        // replace with those of the case.
        Completion::SetUp();
        const GoOnCase& c = GetParam();
        g.Vorsti.TasoCaption = c.caption;
        g.Vorsti.TasoTag = c.tag;
        g.Alku.Taso = c.alkuTaso;
        g.Alku.Vaikeus = c.vaikeus;
        g.Raha = kMoneyAtCompletion;
        // Makes completion put the star on the name, so the test can see that both the star and
        // the mark survive going on.
        g.Vorsti.Huijari = true;
        g.Jatkokerrat = 1;
        // Completes through the timer as in play, so the stopped timer, the opened classes and the
        // top-ten entry are all there when the player goes on.
        StatusTick(cx);
        // A fatal failure in SetUp makes gtest skip the test body, so going on is never tried
        // without a completed game.
        ASSERT_TRUE(g.Loppu.visible);
        PlayTheCareer();
        host.messages.clear();
        // From here on the host's lists hold only what GoOnPlaying itself does, which lets the
        // test compare them exactly.
        host.calls.clear();
    }

    // Everything going on resets or keeps, away from its starting value.
    void PlayTheCareer() {
        VorstiState& v = g.Vorsti;
        v.Auto = "Picture40";
        g.Divisioona = "TopFuel";
        g.Tuhatsarja = "1";
        g.Ajoja = 3;
        g.Tuhatajoja = 4;
        // Every row gets a value of its own. Going on clears all of Sarjapisteet but only the
        // first of Tuhatpisteet, and the distinct values 41 to 49 show that the others kept their
        // places.
        for (std::size_t i = 0; i < 10; ++i) {
            g.Sarjapisteet[i] = static_cast<std::int16_t>(20 + i);
            g.Tuhatpisteet[i] = static_cast<std::int16_t>(40 + i);
        }
        v.tarra = "/kuvat/logot/jbl.jpg";
        v.Sponsori = "250";
        v.Paino = "1200";
        v.Pytty = "5.0";
        // All fourteen part slots are filled alike; going on empties twelve of them and leaves
        // Imusarja and Alusta.
        for (std::string* slot :
             {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
              &g.Pakosarja, &g.Putkisto, &g.Imusarja, &g.Vanteet, &g.Kumet, &g.Alusta})
            *slot = "osa";
        g.Maailma.USA.set(false, "1");
        g.Maailma.Venäjä.set(false, "1");
        g.Maailma.Maailmacup.set(true, "1");
        g.Säädöt.maavara1 = "35";
        g.Säädöt.maavara2 = "5";
        g.Säädöt.bar = "1,2";
        v.ilokaasu.value = 1;
        v.kori.value = 1;
        v.ahto.value = 1;
        g.Tekniikka.osat = {"16-v twincam"};
        g.Rengaskunto = 2;
        g.Vastustajat.fill("Joku - Team");
        g.Tuhatvastustajat.fill("Tuhat - Team");
        g.tie.vastus = "Picture90";
        g.Taulukko.vastus = "Picture90";
        g.Taulukko.Vastus2 = "Picture91";
        g.pitkä.vastus = "Picture91";
        g.pitkä.hp2 = "700";
        g.tie.Hp2 = "900";
        g.tie.Väli2 = "7";
        g.tie.raita1Width = 120;
        g.tie.raita2Width = 120;
        g.Velka = 5000;
        g.Vuosi = 1994;
        g.Kuukausi = 7;
        g.Viikko = 3;
        v.kirja = {"Alku,Divisioona 5", "Mestaruus"};
        v.Cuppi = true;
        g.spon.Bensa = 3;
        g.spon.NOS = "4";
        g.spon.Bensasopimus = false;
        g.Kauppa.Auto = "Picture40";
        g.Kauppa.revealed.insert("Picture57");
    }
};

// Compares the record after going on with three things: the level named by the case, the values a
// fresh career starts from, and the copy taken before. It ends by winning everything once more,
// which shows that the restarted hub can complete the game again.
TEST_P(GoingOn, StartsTheCareerAgainOneLevelHarder) {
    const GoOnCase& c = GetParam();
    // Taken after completion and after PlayTheCareer, so it is the measure for everything the
    // player keeps.
    const GameRecord before = g;
    GoOnPlaying(cx);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kGoingOn);
    EXPECT_EQ(host.messages[0].title, "");
    EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(host.callsStarting("soundSetSlot"), std::vector<std::string>{"soundSetSlot(Alku,1)"});
    EXPECT_FALSE(g.Loppu.visible);
    EXPECT_EQ(g.Jatkokerrat, 2);
    // Completion had stopped the timer with 0. Without a new interval here the second career could
    // never be completed.
    EXPECT_EQ(g.Vorsti.Timer1, 100);
    EXPECT_TRUE(g.Vorsti.enabled);

    // The difficulty step.
    EXPECT_EQ(g.Vorsti.TasoCaption, c.newCaption);
    EXPECT_EQ(g.Vorsti.TasoTag, c.newTag);
    EXPECT_EQ(g.Alku.Taso, c.newAlkuTaso);
    EXPECT_EQ(g.Alku.Vaikeus, c.newVaikeus);
    EXPECT_EQ(g.Raha, c.raha);

    // The career starts again.
    const VorstiState& v = g.Vorsti;
    EXPECT_EQ(v.Auto, "");
    EXPECT_EQ(g.Divisioona, "5");
    EXPECT_EQ(g.Tuhatsarja, "4");
    EXPECT_EQ(g.Ajoja, 10);
    EXPECT_EQ(g.Tuhatajoja, 10);
    EXPECT_EQ(g.Sarjapisteet, (std::array<std::int16_t, 10>{}));
    // Only the first entry is cleared; the other nine are compared with the copy further down.
    EXPECT_EQ(g.Tuhatpisteet[0], 0);
    EXPECT_EQ(v.tarra, "");
    EXPECT_EQ(v.Sponsori, "0");
    EXPECT_EQ(v.Paino, "0");
    for (TaggedPicture* t : g.Vorsti.trophies()) {
        EXPECT_FALSE(t->visible);
        EXPECT_EQ(t->tag, "0");
    }
    const MaailmaState& m = g.Maailma;
    for (const TaggedPicture* country : {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä}) {
        EXPECT_TRUE(country->visible);
        EXPECT_EQ(country->tag, "0");
    }
    EXPECT_FALSE(m.Maailmacup.visible);
    EXPECT_EQ(m.Maailmacup.tag, "0");
    EXPECT_EQ(v.Pytty, "");
    for (const std::string* slot :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Pakosarja, &g.Putkisto, &g.Vanteet, &g.Kumet})
        EXPECT_EQ(*slot, "");
    // These two slots are not emptied with the other parts and still hold what PlayTheCareer put
    // there.
    EXPECT_EQ(g.Imusarja, "osa");
    EXPECT_EQ(g.Alusta, "osa");
    EXPECT_EQ(g.Säädöt.maavara1, "20");
    EXPECT_EQ(g.Säädöt.maavara2, "20");
    EXPECT_EQ(g.Säädöt.bar, "0");
    EXPECT_EQ(v.ilokaasu.value, 0);
    // Of the three boxes ticked in PlayTheCareer only the nitrous is cleared; kori and ahto stay
    // ticked.
    EXPECT_EQ(v.kori.value, 1);
    EXPECT_EQ(v.ahto.value, 1);
    EXPECT_TRUE(g.Tekniikka.osat.empty());
    EXPECT_EQ(g.Rengaskunto, 10);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(g.Vastustajat[i], kFirstThousandOpponents[i]);
    // The first and last names are also spelt out, so a change to the shared list itself is
    // noticed and not just a difference from it.
    EXPECT_EQ(g.Vastustajat[0], "V.Huono - Renault Sport");
    EXPECT_EQ(g.Vastustajat[8], "E.I.Kule- Fiat Tuning");
    // Only this opponent and his car go back to the start. The second one, in pitkä and Vastus2,
    // is kept, as the checks further down show.
    EXPECT_EQ(g.tie.vastus, "Picture2");
    EXPECT_EQ(g.Taulukko.vastus, "Picture2");
    EXPECT_EQ(g.tie.Hp2, "45");
    EXPECT_EQ(g.tie.Väli2, "3,5");
    EXPECT_EQ(g.tie.raita1Width, 60);
    EXPECT_EQ(g.tie.raita2Width, 60);
    // No car, no horsepower on the hub.
    EXPECT_EQ(g.Hevosvoimat, 0);

    // What the player keeps.
    EXPECT_EQ(g.Pisteet, before.Pisteet);
    EXPECT_EQ(g.Velka, 5000);
    EXPECT_EQ(DateText(g), DateText(before));
    EXPECT_EQ(v.Kuski, "Ässä - Racing team *");
    EXPECT_TRUE(v.Huijari);
    EXPECT_EQ(v.voitto, "40");
    EXPECT_EQ(v.tappio, "10");
    EXPECT_EQ(v.kirja, before.Vorsti.kirja);
    EXPECT_TRUE(v.Cuppi);
    EXPECT_EQ(g.spon.Bensa, 3);
    EXPECT_EQ(g.spon.NOS, "4");
    EXPECT_FALSE(g.spon.Bensasopimus);
    EXPECT_EQ(g.Kauppa.Auto, "Picture40");
    EXPECT_EQ(g.Kauppa.revealed, before.Kauppa.revealed);
    EXPECT_EQ(g.Tuhatvastustajat, before.Tuhatvastustajat);
    // Begins at 1 because the first entry was set to zero.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(g.Tuhatpisteet[i], before.Tuhatpisteet[i]);
    EXPECT_EQ(g.pitkä.vastus, "Picture91");
    EXPECT_EQ(g.pitkä.hp2, "700");
    EXPECT_EQ(g.Taulukko.Vastus2, "Picture91");
    EXPECT_EQ(g.Osa.classEnabled, before.Osa.classEnabled);
    EXPECT_EQ(g.topten.n, before.topten.n);
    EXPECT_EQ(g.topten.p, before.topten.p);

    // Winning every trophy again completes the game at the new level.
    WinEveryTrophy(g);
    // Needs the timer running again: with Timer1 still at 0 this tick would pass without
    // completing anything.
    StatusTick(cx);
    EXPECT_TRUE(g.Loppu.visible);
    // The text follows the new level, so a player who went on from "Normaali" gets the
    // professional text, and one at "Mahdoton" gets the first level's again.
    EXPECT_EQ(g.Loppu.Lopputext, CompletionText(c.newCaption));
}

INSTANTIATE_TEST_SUITE_P(
    Completion, GoingOn,
    ::testing::Values(GoOnCase{"FromAloittelija", "Aloittelija", "0", 0, "Aloittelija", "Normaali",
                               "1", 1, "Normaali", 4000},
                      GoOnCase{"FromNormaali", "Normaali", "1", 1, "Normaali", "Ammattilainen", "2",
                               2, "Ammattilainen", 3000},
                      // The start screen's bar ends at 2: it stays there, named "Mahdoton".
                      GoOnCase{"FromAmmattilainen", "Ammattilainen", "2", 2, "Ammattilainen",
                               "Mahdoton", "3", 2, "Mahdoton", 2000},
                      // Nowhere harder to go: the level and the money stay.
                      GoOnCase{"FromMahdoton", "Mahdoton", "3", 2, "Mahdoton", "Mahdoton", "3", 2,
                               "Mahdoton", kMoneyAtCompletion}),
    [](const ::testing::TestParamInfo<GoOnCase>& info) { return std::string(info.param.name); });

// Starts from a bare record with the completion screen up, since quitting depends on neither
// trophies nor points. The two race windows are open and the display counts as switched, so that
// closing and restoring them can be seen.
class EndFromCompletion : public GameTest {
protected:
    void SetUp() override {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Loppu.visible = true;
        g.tie.visible = true;
        g.pitkä.visible = true;
        g.Resovaihdettu = true;
        g.Säädöt.Nopeus = 5;
    }
};

// The two sound calls belong to asking the question. After a No nothing more may follow: no music
// stopped, no window closed, no display restored.
TEST_F(EndFromCompletion, NoLeavesTheScreenUp) {
    host.answers = {Answer::No};
    EndFromLoppu(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Sulje Vorsti 1.5");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"soundSetSlot(Alku,1)", "soundPlaySample(Alku,once)"}));
    EXPECT_TRUE(g.Loppu.visible);
    EXPECT_TRUE(g.tie.visible);
    EXPECT_EQ(host.displayRestores, 0);
    EXPECT_FALSE(host.quitCalled);
}

TEST_F(EndFromCompletion, YesEndsWithoutSavingAnything) {
    host.answers = {Answer::Yes};
    EndFromLoppu(cx);
    // The music must be stopped before it is released, so the order of the calls is checked as
    // well.
    EXPECT_EQ(host.callsStarting("music"),
              (std::vector<std::string>{"musicStop(Alku)", "musicRelease(Alku)"}));
    EXPECT_FALSE(g.tie.visible);
    EXPECT_FALSE(g.pitkä.visible);
    EXPECT_EQ(host.displayRestores, 1);
    EXPECT_TRUE(host.quitCalled);
    // Unlike quitting from the hub, the speed class is not written.
    EXPECT_FALSE(folder.Exists("/data/mhz.dat"));
    // The top-ten file isn't created either: quitting from this screen leaves no table behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Topten.dat"));
}

// With music and effects off, not one sound call may be made, not even to stop the music. The
// display was never switched in this run, so it isn't restored, and the game still quits.
TEST_F(EndFromCompletion, SilentAndUnswitchedItOnlyAsksAndEnds) {
    g.Alku.Musiikit = 0;
    g.Alku.Tehosteet = 0;
    g.Resovaihdettu = false;
    EndFromLoppu(cx);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.displayRestores, 0);
    EXPECT_TRUE(host.quitCalled);
}

}  // namespace
}  // namespace vorsti
