// The division season: closing a race, the opponents' points, the end of a
// season, the next opponent and the standings.
#include "game/racing/season.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "game/cars/vehicle_catalogue.h"
#include "game/racing/opponents.h"
#include "game/saves/saved_game.h"
#include "game_fixture.h"

namespace vorsti::test {
namespace {

// Keys are the class names as `Divisioona` holds them, values the file each class's driver names
// come from. SetUp writes every one of these files, so a test can end its season in whichever
// class it likes and find nine fresh names there.
const std::map<std::string, std::string> kNamesFiles = {
    {"5", "data/divari5.div"},      {"4", "data/divari4.div"}, {"3", "data/divari3.div"},
    {"2", "data/divari2.div"},      {"1", "data/divari1.div"}, {"Funny", "data/funny.div"},
    {"TopFuel", "data/topfuel.div"}};

// Each test starts in division 5 at difficulty "1" with 1000 mk, in week 1 of January 1980 and
// with ten races still to run. `Ajoja` counts races left, not races driven, so a test that wants
// five races behind it sets 5 and one that wants three sets 7.
class SeasonTest : public GameTest {
protected:
    void SetUp() override {
        // With the effects off no sound call lands in `host.calls`; the one test that checks the
        // sounds turns them on again itself.
        g.Alku.Tehosteet = 0;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Raha = 1000;
        g.Vorsti.TasoTag = "1";
        g.Vuosi = 1980;
        g.Kuukausi = 1;
        g.Viikko = 1;
        // The "Vanha" names match no line of the names files, so a test can tell whether a new
        // season read its file or kept the drivers it had.
        for (int k = 0; k < 9; ++k) g.Vastustajat[k] = "Vanha " + std::to_string(k + 1);
        // Each class file names its drivers after the class, one per line.
        for (const auto& [division, file] : kNamesFiles) {
            std::string text;
            // Nine lines, one for each place in `Vastustajat`, each naming both class and line. "4
            // kuski 9" in the last place therefore shows that the right file was read, and read to
            // its end in the right order.
            for (int k = 1; k <= 9; ++k) text += division + " kuski " + std::to_string(k) + "\r\n";
            dir.write(file, text);
        }
    }
    // Place 0 of `Sarjapisteet` is the player's and 1 to 9 the opponents'. setPoints(9, 1) makes
    // the player the clear leader, while setPoints(3, 3) puts all ten level, which counts as
    // neither top nor bottom.
    void setPoints(int player, int opponents) {
        g.Sarjapisteet.fill(static_cast<std::int16_t>(opponents));
        g.Sarjapisteet[0] = static_cast<std::int16_t>(player);
    }
    // Returns the texts in the order the boxes were shown. Tests compare the whole list, so a box
    // too many fails them just as a wrong text does.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
};

// ---------------------------------------------------------------------------
// The end of the season, row by row.

struct EndCase {
    // The rows of kEndCases fill these fields by position, so a new field belongs at the end with
    // a default value, as the two trophies have; put in the middle it would shift the values of
    // every row.
    const char* name;
    std::string division;
    std::array<std::int16_t, 10> points;
    std::string message;
    // Money and score are changes, not totals: the test starts from 1000 mk and 100 points, so a
    // `money` of 7000 means 8000 mk in hand afterwards.
    int money;
    int score;
    std::string next;
    bool cup;
    std::vector<std::string> log;  // lines added, the season line last
    bool sponsorLost;
    // Compared directly with `Bensasopimus`, whose sense is reversed: false there means a contract
    // is in force, so true here means the season's end took it away.
    bool fuelContractLost;
    bool smTrophy = false;
    bool topFuelTrophy = false;
};

// The player's 6 beats every opponent's 5 by a single point, the narrowest lead that still wins
// the class.
constexpr std::array<std::int16_t, 10> kTop = {6, 5, 5, 5, 5, 5, 5, 5, 5, 5};
// The player's 1 is below the lowest opponent's 2. The 9 in the last place belongs to an opponent
// and keeps the table from being nearly level.
constexpr std::array<std::int16_t, 10> kBottom = {1, 2, 3, 2, 2, 4, 2, 2, 2, 9};
// The player's 4 lies between an opponent with 1 and another with 7, so neither end of the table
// applies.
constexpr std::array<std::int16_t, 10> kMiddle = {4, 1, 7, 2, 2, 4, 2, 2, 2, 2};
// Level with the best, or with the worst, is neither top nor bottom.
constexpr std::array<std::int16_t, 10> kLevelTop = {5, 5, 4, 4, 4, 4, 4, 4, 4, 4};
// Here the player shares the last place with opponent 3, both on 0. Only someone strictly below
// all nine is relegated, so the row that uses this expects the player to stay.
constexpr std::array<std::int16_t, 10> kLevelBottom = {0, 3, 3, 0, 3, 3, 3, 3, 3, 3};

// These texts are compared character for character with what the player is shown, spelling and
// spacing included, so a change of wording in the game has to be made here too. They stand above
// kEndCases because its rows copy them while the file's globals are being initialised, which
// happens in order of definition.
const std::string kStayed = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
const std::string kRelegated = "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";
const std::string kPromoted = "Nousit Divisioonassasi!! Kannustusta 1000 mk";

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct. It has to stay in the same namespace as EndCase to be
// found.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// The rows cover the special cases at the ends of the ladder. Winning TopFuel leads back to
// division 5, and coming last in 5 leaves the player there but costs 30 points instead of 12. Last
// place in TopFuel counts as an ordinary stay with 500 mk, and last place in Funny takes the
// sponsor but leaves the fuel contract.
const EndCase kEndCases[] = {
    {"FunnyTop",
     "Funny",
     kTop,
     "Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!",
     7000,
     10,
     "TopFuel",
     true,
     {"FunnyCar Voitto", "Divisioonassa TopFuel"},
     false,
     false},
    {"TopFuelTop",
     "TopFuel",
     kTop,
     "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, "
     "Muista katsoa TopTen sekä koodit",
     10000,
     10,
     "5",
     true,
     {"TopFuel Voitto", "Divisioonassa 5"},
     false,
     false,
     false,
     true},
    {"FunnyBottom",
     "Funny",
     kBottom,
     kRelegated,
     0,
     -15,
     "1",
     false,
     {"Divisioonassa 1"},
     true,
     false},
    {"OneTop",
     "1",
     kTop,
     "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!",
     5000,
     10,
     "Funny",
     true,
     {"SM Divari voitto", "Divisioonassa Funny"},
     false,
     false,
     true},
    {"TwoTop", "2", kTop, kPromoted, 1000, 10, "1", true, {"Divisioonassa 1"}, false, false},
    {"FiveTop", "5", kTop, kPromoted, 1000, 10, "4", true, {"Divisioonassa 4"}, false, false},
    {"FiveBottom",
     "5",
     kBottom,
     "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!",
     0,
     -30,
     "5",
     false,
     {"Divisioonassa 5"},
     true,
     true},
    {"OneBottom", "1", kBottom, kRelegated, 0, -12, "2", false, {"Divisioonassa 2"}, true, true},
    {"FourBottom", "4", kBottom, kRelegated, 0, -12, "5", false, {"Divisioonassa 5"}, true, true},
    {"TopFuelBottom",
     "TopFuel",
     kBottom,
     kStayed,
     500,
     -1,
     "TopFuel",
     false,
     {"Divisioonassa TopFuel"},
     false,
     false},
    {"ThreeMiddle", "3", kMiddle, kStayed, 500, -1, "3", false, {"Divisioonassa 3"}, false, false},
    {"LevelWithLeader",
     "2",
     kLevelTop,
     kStayed,
     500,
     -1,
     "2",
     false,
     {"Divisioonassa 2"},
     false,
     false},
    {"LevelWithLast",
     "4",
     kLevelBottom,
     kStayed,
     500,
     -1,
     "4",
     false,
     {"Divisioonassa 4"},
     false,
     false},
};

// Joins the season's starting position to one row of the table, so each row runs on a fresh record
// and nothing of one season's end carries into the next.
class EndOfSeason : public SeasonTest, public ::testing::WithParamInterface<EndCase> {};

// Calls EndSeason directly, without SeasonStep, so that the opponents draw no points first and the
// row's table is judged exactly as written.
TEST_P(EndOfSeason, AppliesItsRowAndStartsTheNewSeason) {
    const EndCase& c = GetParam();
    g.Divisioona = c.division;
    g.Sarjapisteet = c.points;
    g.Ajoja = 0;
    g.Pisteet = 100;
    g.Vorsti.Sponsori = "250";
    g.Vorsti.tarra = "Picture43";
    g.spon.Bensasopimus = false;  // a fuel contract in force
    // A copy, not a reference: EndSeason appends to this same log, and the check below needs the
    // lines from before it plus the row's own.
    const auto logBefore = g.Vorsti.kirja;

    EndSeason(cx);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(g.Raha, 1000 + c.money);
    EXPECT_EQ(g.Pisteet, 100 + c.score);
    EXPECT_EQ(g.Divisioona, c.next);
    EXPECT_EQ(g.Vorsti.Cuppi, c.cup);
    auto log = logBefore;
    log.insert(log.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(g.Vorsti.kirja, log);
    EXPECT_EQ(g.Vorsti.Sponsori, c.sponsorLost ? "0" : "250");
    EXPECT_EQ(g.Vorsti.tarra, c.sponsorLost ? "" : "Picture43");
    EXPECT_EQ(g.spon.Bensasopimus, c.fuelContractLost);
    EXPECT_EQ(g.Vorsti.smpokaali.won(), c.smTrophy);
    EXPECT_EQ(g.Vorsti.smpokaali.visible, c.smTrophy);
    EXPECT_EQ(g.Vorsti.topfuelpokaali.won(), c.topFuelTrophy);
    // The new season: ten races, nobody has points, the new class's names.
    EXPECT_EQ(g.Ajoja, 10);
    EXPECT_EQ(g.Sarjapisteet, (std::array<std::int16_t, 10>{}));
    // The names must come from the class moved to, not the one just finished. For the TopFuel
    // winner that is "5 kuski 1", so the division has to change before the names are read.
    EXPECT_EQ(g.Vastustajat[0], c.next + " kuski 1");
    EXPECT_EQ(g.Vastustajat[8], c.next + " kuski 9");
}

// The row's name becomes the last part of the test's name, so GoogleTest requires it to be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, EndOfSeason, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All ten are level on 3 points, so the player stays and gets 500 mk before the loan is taken. The
// whole debt goes at once whatever is in hand: 2000 + 500 - 4000 leaves -1500 mk, and the debt
// itself becomes 0.
TEST_F(SeasonTest, LoanSharkCollectsAfterTheResultEvenIntoDebt) {
    g.Divisioona = "3";
    setPoints(3, 3);
    g.Raha = 2000;
    g.Velka = 4000;
    EndSeason(cx);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{kStayed, "Koronkiskuri tuli noutaan velkansa takaisin."}));
    EXPECT_EQ(g.Raha, 2000 + 500 - 4000);
    EXPECT_EQ(g.Velka, 0);
}

TEST_F(SeasonTest, NoLoanNoCollector) {
    g.Divisioona = "3";
    setPoints(3, 3);
    EndSeason(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kStayed});
    EXPECT_EQ(g.Raha, 1500);
}

// The player leads 9 to 1 and moves up to division 4, whose file is gone. The promotion still
// stands; the missing file costs only the new names and adds a second box that gives its path.
TEST_F(SeasonTest, MissingNamesFileKeepsTheOldNamesAndSaysSo) {
    std::filesystem::remove(dir.path() / "data" / "divari4.div");
    setPoints(9, 1);
    EndSeason(cx);
    EXPECT_EQ(g.Divisioona, "4");
    EXPECT_EQ(g.Ajoja, 10);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, kPromoted);
    EXPECT_NE(host.messages[1].text.find("/data/divari4.div"), std::string::npos);
    EXPECT_EQ(g.Vastustajat[0], "Vanha 1");
    EXPECT_EQ(g.Vastustajat[8], "Vanha 9");
}

// Two names where nine are needed: the names are taken all together or not at all, so not even the
// first two places change. The second message is the complaint about the file, after the
// promotion.
TEST_F(SeasonTest, ShortNamesFileIsNotHalfRead) {
    dir.write("data/divari4.div", "Yksi\r\nKaksi\r\n");
    setPoints(9, 1);
    EndSeason(cx);
    EXPECT_EQ(g.Vastustajat[0], "Vanha 1");
    EXPECT_EQ(host.messages.size(), 2u);
}

// The game asks for data/divari4.div while the disk has Data/Divari4.DIV. On a file system that
// tells capitals from small letters the name is found only if the search ignores case in both the
// folder and the file.
TEST_F(SeasonTest, NamesFileIsFoundWhateverItsCase) {
    std::filesystem::remove(dir.path() / "data" / "divari4.div");
    dir.write("Data/Divari4.DIV", "Iso kuski\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    setPoints(9, 1);
    EndSeason(cx);
    EXPECT_EQ(g.Vastustajat[0], "Iso kuski");
}

// ---------------------------------------------------------------------------
// The opponents' points after a race.

TEST_F(SeasonTest, OpponentsScoreByTheirScale) {
    // Each opponent's gain is the whole part of its scale times a draw. With 0.999, opponent 1
    // gets Int(1.8·0.999) = 1 and opponent 9 gets Int(2.15·0.999) = 2. The player's place stays 0,
    // as the race itself gives the player's points.
    g.Ajoja = 5;  // five races run: no cap reached
    for (int k = 1; k <= 9; ++k) random.push(0.999);
    SeasonStep(cx);
    // Opponents 1 to 5 can score at most 1; from 6 on a high draw gives 2.
    EXPECT_EQ(g.Sarjapisteet, (std::array<std::int16_t, 10>{0, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
}

TEST_F(SeasonTest, ScaleBoundaries) {
    g.Ajoja = 5;
    // Opponent 9 scores 2 from 2/2.15 up; opponent 6 from 2/2.02 up.
    const double values[] = {0.55, 0.0, 0.0, 0.0, 0.0, 2 / 2.02 - 1e-9, 0.0, 0.0, 2 / 2.15 + 1e-9};
    // The draws are used in opponent order, so the value at index k - 1 goes to opponent k.
    // Opponent 6 lands just under 2 and gets 1, while opponent 9 lands just over 2 and gets 2.
    for (double v : values) random.push(v);
    SeasonStep(cx);
    EXPECT_EQ(g.Sarjapisteet[1], 0);  // Int(1.8·0.55) = 0
    EXPECT_EQ(g.Sarjapisteet[6], 1);
    EXPECT_EQ(g.Sarjapisteet[9], 2);
}

// Everyone has 3 points after three races, and a draw of 0.999 would give each at least one more,
// so only the cap keeps them at 3. The player is strictly last with 0, yet no box appears because
// races remain and the season is not judged.
TEST_F(SeasonTest, NoOpponentAheadOfTheRacesRun) {
    g.Ajoja = 7;  // three races run
    setPoints(0, 3);
    random.fallback = 0.999;
    SeasonStep(cx);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.Sarjapisteet[k], 3) << k;
    EXPECT_EQ(g.Sarjapisteet[0], 0);
    EXPECT_TRUE(host.messages.empty());
}

// With no races left the step goes on to end the season. The draws of 0 give the opponents
// nothing, so the player's 10 wins division 5. The nine draws are one for each opponent; the
// season's end itself takes none.
TEST_F(SeasonTest, LastRaceEndsTheSeason) {
    g.Ajoja = 0;
    setPoints(10, 0);
    random.fallback = 0.0;
    SeasonStep(cx);
    EXPECT_EQ(g.Divisioona, "4");
    EXPECT_EQ(g.Ajoja, 10);
    EXPECT_EQ(random.draws, 9);
}

// ---------------------------------------------------------------------------
// The next opponent.

TEST_F(SeasonTest, NextOpponentAtEachDifficulty) {
    struct Case {
        const char* tag;
        std::string hp;
        std::string gearing;
    };
    // Class "3", opponent 4: Picture19, 240 hp, gearing 6.6, with 2 points.
    const Case cases[] = {
        {"0", "242", "6,6"}, {"1", "247", "7,6"}, {"2", "252", "8,6"}, {"3", "252", "8,6"}};
    // The opponent's points are added to its horsepower, and difficulty adds to both figures. At
    // "1" that is 240 + 2 + 5 = 247 hp and gearing 6.6 + 1 = 7,6; at "2" it is 252 and 8,6, and
    // "3" adds no more. Points leave the gearing alone, as the row for "0" shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        g.Vorsti.TasoTag = c.tag;
        g.Divisioona = "3";
        g.Sarjapisteet[4] = 2;
        random.push(Pick(4, 9));
        ChooseNextOpponent(cx);
        EXPECT_EQ(g.tie.vastus, "Picture19");
        EXPECT_EQ(g.tie.Hp2, c.hp);
        EXPECT_EQ(g.tie.Väli2, c.gearing);
        // The standings window keeps its own copy of the picture, so the choice has to reach both
        // places.
        EXPECT_EQ(g.Taulukko.vastus, "Picture19");
    }
}

TEST_F(SeasonTest, NextOpponentIsDrawnAmongAllNine) {
    g.Vorsti.TasoTag = "0";
    struct Case {
        std::string division;
        double draw;
        std::string picture;
        std::string hp;
        std::string gearing;
    };
    // At difficulty "0" and without points the figures are the table's own. A draw of 0 gives the
    // first opponent, and 0.9999 gives Int(9·0.9999) + 1 = 9, the last. Figures are written with a
    // decimal comma, and a whole number such as 11 has no decimals.
    const Case cases[] = {
        {"5", 0.0, "Picture71", "60", "3,4"},
        {"5", 0.9999, "Picture83", "120", "4,2"},
        {"4", Pick(7, 9), "Picture80", "180", "4,6"},
        {"2", Pick(9, 9), "Picture25", "400", "11"},
        {"Funny", Pick(7, 9), "Picture67", "670", "12,6"},
        {"TopFuel", Pick(9, 9), "Picture70", "765", "13,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division + " " + c.picture);
        g.Divisioona = c.division;
        random.push(c.draw);
        ChooseNextOpponent(cx);
        EXPECT_EQ(g.tie.vastus, c.picture);
        EXPECT_EQ(g.tie.Hp2, c.hp);
        EXPECT_EQ(g.tie.Väli2, c.gearing);
    }
}

// The car listed with 120 hp has 7 points, so it comes to the line with 127: the better an
// opponent does in the season, the harder it is to beat.
TEST_F(SeasonTest, LeaderIsTheStrongestOpponent) {
    g.Vorsti.TasoTag = "0";
    g.Sarjapisteet[9] = 7;
    random.push(Pick(9, 9));
    ChooseNextOpponent(cx);
    EXPECT_EQ(g.tie.Hp2, "127");
}

// A class name outside the table gives a message and leaves picture, power and gearing together as
// they were, so the next race still has a complete opponent.
TEST_F(SeasonTest, UnknownDivisionKeepsTheOpponent) {
    g.Divisioona = "6";
    g.tie.vastus = "Picture2";
    g.tie.Hp2 = "48";
    g.tie.Väli2 = "4";
    random.push(0.5);
    ChooseNextOpponent(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{
                  "Ongelma, yhtään divisioonaa ei tunnistettu! Ilmoita tästä pelin tekijälle."});
    EXPECT_EQ(g.tie.vastus, "Picture2");
    EXPECT_EQ(g.tie.Hp2, "48");
    EXPECT_EQ(g.tie.Väli2, "4");
}

TEST(OpponentTable, EveryCarIsOnTheDealershipFloor) {
    const char* order[] = {"5", "4", "3", "2", "1", "Funny", "TopFuel"};
    // Checked with ASSERT because the loop below indexes the table by the same count; going on
    // with a shorter table would read past its end.
    ASSERT_EQ(OpponentTable().size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const OpponentRow& row = OpponentTable()[i];
        EXPECT_EQ(row.division, order[i]);
        // Compares addresses, not contents: the search must hand back the row inside the table
        // itself, not a copy of it.
        EXPECT_EQ(FindOpponentRow(order[i]), &row);
        for (const Opponent& o : row.opponents) {
            // Opponents name their cars by catalogue picture, so a picture missing from the
            // vehicle catalogue would leave an opponent without a car.
            EXPECT_NE(FindVehicle(o.picture), nullptr) << o.picture;
            EXPECT_GT(o.horsepower, 0);
            EXPECT_GT(o.gearingTenths, 0);
        }
    }
    EXPECT_EQ(FindOpponentRow("topfuel"), nullptr);  // class names are exact
}

// ---------------------------------------------------------------------------
// Closing a race.

TEST_F(SeasonTest, CloseRaceRunsTheBookkeepingInOrder) {
    g.Viikko = 3;
    g.Kuukausi = 12;
    g.Ajoja = 6;  // four races run
    g.tie.Tulos = true;
    g.tie.visible = true;
    g.tie.Loppuaika = "9,1";
    g.Vorsti.visible = false;
    g.veikkaus.visible = true;
    g.Vorsti.TasoTag = "1";
    random.push(Pick(3, 8));   // tyre pressures: nothing
    random.push(Pick(5, 15));  // the night: nothing
    for (int k = 1; k <= 9; ++k) random.push(0.999);
    random.push(Pick(9, 9));  // opponent 9 next

    CloseRace(cx);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(g.tie.Tulos);
    EXPECT_EQ(g.tie.Loppuaika, "0");
    // A close moves the calendar on by two weeks. From week 3 of December that carries through all
    // three fields, to week 1 of January 1981.
    EXPECT_EQ(g.Viikko, 1);
    EXPECT_EQ(g.Kuukausi, 1);
    EXPECT_EQ(g.Vuosi, 1981);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(g.tie.visible);
    EXPECT_FALSE(g.veikkaus.visible);
    EXPECT_TRUE(g.Automaattitallennus);
    // The automatic save comes after the calendar moved and before the
    // opponents scored.
    const auto saved = folder.Find("/Data/Tilanteet/AutoSave.sav");
    // ASSERT, since the path is dereferenced on the next line and an empty result must end the
    // test there.
    ASSERT_TRUE(saved);
    std::ifstream in(*saved, std::ios::binary);
    // The extra parentheses around the first iterator are needed; without them the line declares a
    // function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const SavedGame autosaved = DecodeSavedGame(bytes);
    EXPECT_EQ(autosaved.lines[141], "1");     // Viikko
    EXPECT_EQ(autosaved.lines[143], "1981");  // Vuosi
    EXPECT_EQ(autosaved.lines[91], "0");      // opponent 9 had not scored yet
    EXPECT_EQ(g.Sarjapisteet[9], 2);
    // The opponent is chosen after its points: 120 + 2 + 5.
    EXPECT_EQ(g.tie.vastus, "Picture83");
    EXPECT_EQ(g.tie.Hp2, "127");
    EXPECT_EQ(g.tie.Väli2, "5,2");
    EXPECT_TRUE(host.messages.empty());
}

// The tyres draw before the night does, so the theft's draw, 1 of 15, must be queued second. The
// loss clears both the name of the equipment and its visibility.
TEST_F(SeasonTest, HiFiIsStolenOnNightOne) {
    g.Tekniikka.Stereot = "Auto hi-fi laitteet";
    g.Tekniikka.StereotVisible = true;
    random.push(Pick(3, 8));
    random.push(Pick(1, 15));
    random.fallback = 0.0;
    CloseRace(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Auto hi-fi laitteistosi oli varastettu yön aikana, eikä "
                                       "sinulla ollut varkaus vakuutusta!!"});
    EXPECT_EQ(g.Tekniikka.Stereot, "");
    EXPECT_FALSE(g.Tekniikka.StereotVisible);
}

// The same night as above, but the player owns no hi-fi, so the thief's draw passes without a
// word.
TEST_F(SeasonTest, NoHiFiNothingStolen) {
    random.push(Pick(3, 8));
    random.push(Pick(1, 15));
    random.fallback = 0.0;
    CloseRace(cx);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SeasonTest, DecidedCupRaceLeavesTheSeasonAlone) {
    g.cup.visible = true;
    g.Ajoja = 5;
    struct Case {
        int sinä, vastus;
        bool seasonRuns;
    };
    // With the cup open, the first two races have a car far down the road, once the player ahead
    // and once the opponent, and no season points are drawn. In the third both boxes stand at 0,
    // so the season runs as after an ordinary race. An opponent for the next race is drawn either
    // way.
    for (const Case& c : {Case{8600, 8000, false}, Case{7000, 8500, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(c.sinä);
        g.tie.sinäBox.Top = c.sinä;
        g.tie.vastusBox.Top = c.vastus;
        // Points and the draw count start again from 0 for each case, since the record lives on
        // through the loop and would carry one case's results into the next.
        g.Sarjapisteet.fill(0);
        random.fallback = 0.999;
        random.draws = 0;
        CloseRace(cx);
        // Two draws of the night, nine opponents when the season runs, one
        // for the next opponent.
        EXPECT_EQ(random.draws, c.seasonRuns ? 12 : 3);
        EXPECT_EQ(g.Sarjapisteet[9] > 0, c.seasonRuns);
    }
}

TEST_F(SeasonTest, CloseRaceStopsTheRaceSoundsThenClicks) {
    g.Alku.Tehosteet = 1;
    random.fallback = 0.0;
    CloseRace(cx);
    // A stop acts on the slot chosen just before it, so each of the four race sounds needs its own
    // pair of calls. The click comes last and on another player, `Alku`, so the stops cannot cut
    // it off.
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "soundSetSlot(tie,10)", "soundStopSample(tie)", "soundSetSlot(tie,5)",
                              "soundStopSample(tie)", "soundSetSlot(tie,6)", "soundStopSample(tie)",
                              "soundSetSlot(tie,9)", "soundStopSample(tie)", "soundSetSlot(Alku,1)",
                              "soundPlaySample(Alku,once)"}));
}

TEST_F(SeasonTest, TenRacesMakeASeason) {
    // A player who wins every race of division 5: the race gives the point
    // and counts the race down, the close does the rest.
    random.fallback = 0.3;
    // The test adds the point and counts the race down itself because CloseRace does neither. A
    // draw of 0.3 gives no opponent a whole point, as Int(2.15·0.3) = 0, so the table ends 10 to 0
    // and the tenth close finds no races left and ends the season.
    for (int race = 1; race <= 10; ++race) {
        g.Sarjapisteet[0] = static_cast<std::int16_t>(g.Sarjapisteet[0] + 1);
        g.Ajoja = static_cast<std::int16_t>(g.Ajoja - 1);
        CloseRace(cx);
        if (race < 10) {
            EXPECT_EQ(g.Divisioona, "5") << race;
        }
    }
    EXPECT_EQ(g.Divisioona, "4");
    EXPECT_EQ(g.Ajoja, 10);
    EXPECT_EQ(g.Vastustajat[0], "4 kuski 1");
    EXPECT_EQ(g.Vorsti.kirja.back(), "Divisioonassa 4");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kPromoted});
    EXPECT_EQ(g.Raha, 2000);
    // Twenty weeks: the weeks go 1, 3, 1, 3, ...
    EXPECT_EQ(g.Kuukausi, 6);
    EXPECT_EQ(g.Viikko, 1);
    // The next opponent already comes from the new class: Int(9·0,3) + 1 = 3.
    EXPECT_EQ(g.tie.vastus, "Picture11");
    // The season ends before the next opponent is chosen, so its points are back at 0 and only
    // difficulty "1" adds its 5 hp to the car from division 4.
    EXPECT_EQ(g.tie.Hp2, "145");
    EXPECT_EQ(g.Vorsti.kirja, (std::vector<std::string>{"Alku,Divisioona 5", "Divisioonassa 4"}));
}

// ---------------------------------------------------------------------------
// The standings.

TEST(StandingsOrder, TextOrderNotPoints) {
    // Lines are ordered by their text without regard to case; the standings
    // show the last line first.
    const std::vector<std::string> lines = SortedAsText(
        {"Aalto - 9", "Öljynen - 0", "bensa - 1", "Zorro - 3", "Äkä - 2", "Åke - 4", "10 - 1"});
    // Digits come before letters, and Å, Ä and Ö follow Z in that order, as in the Finnish
    // alphabet. Points play no part: Aalto's 9 stands before bensa's 1.
    EXPECT_EQ(lines, (std::vector<std::string>{"10 - 1", "Aalto - 9", "bensa - 1", "Zorro - 3",
                                               "Åke - 4", "Äkä - 2", "Öljynen - 0"}));
    EXPECT_TRUE(TextBefore("abc", "ABD"));
    EXPECT_TRUE(TextBefore("Zeta", "ärrä"));
    // Texts that differ only in case count as equal, so neither comes before the other. A sort
    // needs this to hold in both directions to have a valid ordering.
    EXPECT_FALSE(TextBefore("ABC", "abc"));
    EXPECT_FALSE(TextBefore("abc", "ABC"));
}

TEST_F(SeasonTest, StandingsShowTheTablesByText) {
    g.Vorsti.Kuski = "Ässä - Racing team";
    g.Vastustajat = {"A.Aalto - Lada", "Ö.Öhman - Saab", "b.berg - Fiat", "C - 1", "D - 1",
                     "E - 1",          "F - 1",          "G - 1",         "H - 1"};
    g.Sarjapisteet = {3, 9, 0, 4, 1, 1, 1, 1, 1, 1};
    g.Tuhatvastustajat = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    g.Tuhatpisteet = {2, 1, 1, 1, 1, 1, 1, 1, 1, 5};
    g.Divisioona = "3";
    g.Ajoja = 4;
    g.Tuhatsarja = "2";
    g.Tuhatajoja = 7;
    g.pitkä.vastus = "Picture30";
    // The four other views are opened first, so the check below can see that opening the standings
    // closes each of them.
    g.Kauppa.visible = g.Vorsti.talli2 = g.Lehti.visible = g.veikkaus.visible = true;

    OpenTaulukko(cx);

    const auto& t = g.Taulukko;
    EXPECT_TRUE(t.visible);
    EXPECT_FALSE(g.Kauppa.visible || g.Vorsti.talli2 || g.Lehti.visible || g.veikkaus.visible);
    EXPECT_EQ(t.divisioona, "3");
    EXPECT_EQ(t.aika, "4");
    EXPECT_EQ(t.divisioonat, "2");
    EXPECT_EQ(t.aikat, "7");
    EXPECT_EQ(t.Vastus2, "Picture30");
    // The line with 0 points heads the list and the one with 9 ends it, because the text order is
    // shown from its end. Place k of the points goes with opponent k, so b.berg, third among the
    // opponents, shows 4.
    EXPECT_EQ(t.Paikka[0], "Ö.Öhman - Saab - 0");
    EXPECT_EQ(t.Paikka[1], "Ässä - Racing team - 3");
    EXPECT_EQ(t.Paikka[2], "H - 1 - 1");
    EXPECT_EQ(t.Paikka[7], "C - 1 - 1");
    EXPECT_EQ(t.Paikka[8], "b.berg - Fiat - 4");
    EXPECT_EQ(t.Paikka[9], "A.Aalto - Lada - 9");
    EXPECT_EQ(t.Taikka[0], "Ässä - Racing team - 2");
    EXPECT_EQ(t.Taikka[1], "T9 - 5");
    EXPECT_EQ(t.Taikka[9], "T1 - 1");
    // The hidden list is left holding the 1000 m table, first text first.
    ASSERT_EQ(g.Vorsti.Lista.size(), 10u);
    // Both tables are sorted in this one list, the 1000 m table second, so it must be emptied in
    // between or it would hold twenty lines.
    EXPECT_EQ(g.Vorsti.Lista.front(), "T1 - 1");
}

// ---------------------------------------------------------------------------
// The paid actions.

TEST_F(SeasonTest, PeekCostsFiftyAndTellsBothOpponents) {
    // Exactly the price: 50 mk is enough and leaves 0, while the next test has 49, is refused and
    // pays nothing.
    g.Raha = 50;
    g.tie.Hp2 = "247";
    g.tie.Väli2 = "7,6";
    g.pitkä.hp2 = "310";
    g.pitkä.hp2Tag = "9,5";
    PeekOpponents(cx);
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "Lyhyen matkan auton : hevosvoimat :247 - välityssuhde :7,6     "
                                  "           Pitkänmatkan auton : 310 - välityssuhde :9,5"});
}

TEST_F(SeasonTest, PeekWithoutMoney) {
    g.Raha = 49;
    PeekOpponents(cx);
    EXPECT_EQ(g.Raha, 49);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ei ole varaa.."});
}

TEST_F(SeasonTest, SabotageOrderAskedAndPaid) {
    struct Case {
        std::int32_t money;
        Answer answer;
        bool asked;
        bool ordered;
    };
    // The price is inclusive: with 300 mk the player is asked and left with 0. With 299 the
    // question never comes, though a Yes is waiting, and only the refusal is shown.
    const Case cases[] = {{300, Answer::Yes, true, true},
                          {5000, Answer::No, true, false},
                          {299, Answer::Yes, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        g.Raha = c.money;
        g.Taulukko.SaboTag = "0";
        g.Taulukko.SaboEnabled = true;
        host.messages.clear();
        host.answers = {c.answer};
        OrderSabotage(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        if (c.asked) {
            EXPECT_EQ(host.messages[0].text,
                      "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja "
                      "epäonnistumisesta on omat riskinsä.");
            EXPECT_EQ(host.messages[0].title, "Sabotoinnin ehdot");
            EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
        } else {
            EXPECT_EQ(host.messages[0].text, "Ei sinulla ole varaa");
        }
        EXPECT_EQ(g.Raha, c.ordered ? c.money - 300 : c.money);
        EXPECT_EQ(g.Taulukko.SaboTag, c.ordered ? "1" : "0");
        // An accepted order switches the control off, so the same sabotage cannot be ordered and
        // paid for twice. A No or too little money leaves it on.
        EXPECT_EQ(g.Taulukko.SaboEnabled, !c.ordered);
    }
}

}  // namespace
}  // namespace vorsti::test
