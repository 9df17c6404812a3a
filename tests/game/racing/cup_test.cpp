// The knock-out competitions on the bracket screen: the champions' cup, the
// class competitions and the world cup, from entry to the last heat.
#include "game/racing/cup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/racing/maailma.h"
#include "game/racing/opponents.h"
#include "game/racing/osa.h"
#include "game/racing/race_support.h"
#include "game/racing/season.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {
namespace {

// The value that makes Int(n·Rnd) + from come out as row.
double Row(int row, int n, int from) { return (row - from + 0.5) / n; }

// Base of all the tests here. They drive the bracket without running a race tick by tick: a
// finished race is written into tie and then closed, which leaves the bracket logic as the thing
// under test.
class CupTest : public GameTest {
protected:
    // Sets a complete car, money and date that pass the entry checks. Tests with a table of cases
    // assign a new GameRecord and call this again, so whatever a case relies on has to be set here
    // and not left over from the case before.
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Vorsti.TasoCaption = "Normaali";
        g.Vorsti.TasoTag = "1";
        g.Vorsti.Kuski = "Testitalli";
        g.Vorsti.Cuppi = true;
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Rengaskunto = 10;
        g.Vuosi = 1980;
        g.Kuukausi = 1;
        g.Viikko = 1;
        FitStockMosse(g);
        g.Säädöt.Ilovarmuus = false;
        g.Säädöt.speed = "20";
    }

    // The messages shown so far, in order. Comparing the whole list also catches a message too
    // many, which looking for one text would miss.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
    // Turns the date into a running count with four weeks to the month, so that one week forward
    // is a difference of 1 across a month's end too: week 4 of month 1 counts as 12 * year * 4 +
    // 8, week 1 of month 2 as one more.
    int weeks() const { return (g.Vuosi * 12 + g.Kuukausi) * 4 + g.Viikko; }

    // The bracket as an entry leaves it, without drawing anything.
    void bracketAt(std::string_view caption, int heat) {
        g.cup.visible = true;
        g.cup.Caption = std::string(caption);
        g.cup.ajo = std::to_string(heat);
        g.Vorsti.visible = false;
        // Slot n of the bracket is Label[n - 1]. The loop fills the sixteen starters, and the
        // player's name then replaces "Kuski 1" in slot 1. Slots 17 to 31, the later columns, are
        // left untouched.
        for (int n = 1; n <= 16; ++n) g.cup.Label[n - 1] = "Kuski " + std::to_string(n);
        g.cup.Label[0] = g.Vorsti.Kuski;
    }
    // The race on `tie` has just ended with the player ahead or behind.
    void raceEnded(int sinä, int vastus) {
        // The positions decide the outcome when the race is closed: the larger Top is ahead. No
        // tick is run, so the power and gearing of the two cars have no say.
        g.tie.visible = true;
        g.tie.Tulos = true;
        g.tie.sinäBox.Top = sinä;
        g.tie.vastusBox.Top = vastus;
    }
};

// ---------------------------------------------------------------------------
// Opponents, heat by heat.

struct OpponentCase {
    // One draw of an opponent. The values in draws are used from left to right, and power and
    // gearing are kept as the texts with a decimal comma that end up in tie.
    const char* caption;
    int heat;
    std::vector<double> draws;
    const char* taso;
    const char* picture;
    const char* hp2;
    const char* väli2;
};

class HeatOpponent : public CupTest, public ::testing::WithParamInterface<OpponentCase> {};

// The caption picks the table and the heat picks the range of rows in it. The check on the queue
// at the end matters for classes that draw again: a row accepted too early would leave values
// behind.
TEST_P(HeatOpponent, DrawsTheRowOfTheHeat) {
    const OpponentCase& c = GetParam();
    bracketAt(c.caption, c.heat);
    g.Vorsti.TasoCaption = c.taso;
    for (double d : c.draws) random.push(d);
    DrawHeatOpponent(cx);
    EXPECT_EQ(g.tie.vastus, c.picture);
    EXPECT_EQ(g.tie.Hp2, c.hp2);
    EXPECT_EQ(g.tie.Väli2, c.väli2);
    EXPECT_EQ(random.left(), 0u) << "every draw used, no more";
}

// The caption on the bracket is also what identifies the competition to the code that draws
// opponents, so these texts must match the game's letter for letter.
constexpr const char* kCup = "VorstiCup sijoitustaulukko";
constexpr const char* kTune = "Vapaasti hengittävien sijoitustaulukko";

// Most cases sit at an edge of a heat's range. Row(4, 20, 1) is 0.175, and Int(20 * 0.175) + 1 =
// 4; in the final 0.9999 gives Int(30 * 0.9999) + 33 = 62, the last row a champions' cup can
// reach.
INSTANTIATE_TEST_SUITE_P(
    ChampionsCup, HeatOpponent,
    ::testing::Values(
        // Heat 1 rows 1 to 20: the weakest cars are geared lower than in
        // their division.
        OpponentCase{kCup, 1, {Row(1, 20, 1)}, "Normaali", "Picture71", "60", "3,2"},
        OpponentCase{kCup, 1, {Row(4, 20, 1)}, "Normaali", "Picture4", "75", "3,6"},
        OpponentCase{kCup, 1, {Row(5, 20, 1)}, "Normaali", "Picture5", "80", "3,8"},
        OpponentCase{kCup, 1, {Row(20, 20, 1)}, "Normaali", "Picture13", "220", "5,9"},
        // Heat 2 rows 10 to 32, heat 3 18 to 47, the final 33 to 62.
        OpponentCase{kCup, 2, {Row(10, 23, 10)}, "Normaali", "Picture8", "125", "3,5"},
        OpponentCase{kCup, 3, {Row(18, 30, 18)}, "Aloittelija", "Picture15", "195", "5,3"},
        OpponentCase{kCup, 4, {0.9999}, "Mahdoton", "Picture70", "780", "13,2"},
        OpponentCase{kCup, 4, {Row(33, 30, 33)}, "Ammattilainen", "Picture64", "360", "10,3"}));

// Draws of 0.0 and 0.9999 hit the first and last row of a range. The last case shows the second
// draw at work: rows 48 and 62 are both turned down, 47 is taken, and all three values are used
// up.
INSTANTIATE_TEST_SUITE_P(
    Classes, HeatOpponent,
    ::testing::Values(
        OpponentCase{
            "Pikkuautojen sijoitustaulukko", 3, {0.0}, "Normaali", "Picture42", "70", "3,2"},
        OpponentCase{
            "Pikkuautojen sijoitustaulukko", 1, {0.9999}, "Mahdoton", "Picture92", "210", "4,8"},
        OpponentCase{"Historic luokan sijoitustaulukko",
                     2,
                     {Pick(12, 12)},
                     "Normaali",
                     "Picture91",
                     "300",
                     "6"},
        // Front-wheel drive: the final draws rows 14 to 21.
        OpponentCase{
            "Etuvetoisten luokan sijoitustaulukko", 1, {0.0}, "Normaali", "Picture42", "70", "3,2"},
        OpponentCase{"Etuvetoisten luokan sijoitustaulukko",
                     4,
                     {0.0},
                     "Normaali",
                     "Picture20",
                     "160",
                     "4,6"},
        OpponentCase{"Etuvetoisten luokan sijoitustaulukko",
                     4,
                     {0.9999},
                     "Aloittelija",
                     "Picture61",
                     "195",
                     "6,3"},
        // Rear-wheel drive: the final draws rows 26 to 35.
        OpponentCase{
            "Takavetoisten luokan sijoitustaulukko", 1, {0.0}, "Normaali", "Picture3", "60", "3,2"},
        OpponentCase{"Takavetoisten luokan sijoitustaulukko",
                     4,
                     {0.0},
                     "Normaali",
                     "Picture46",
                     "280",
                     "7,9"},
        OpponentCase{"Takavetoisten luokan sijoitustaulukko",
                     4,
                     {0.9999},
                     "Normaali",
                     "Picture31",
                     "340",
                     "9,9"},
        // The naturally aspirated class races the champions' cup table but
        // draws again above row 47.
        OpponentCase{kTune, 1, {Row(1, 20, 1)}, "Normaali", "Picture71", "60", "3,2"},
        OpponentCase{kTune,
                     4,
                     {Row(48, 30, 33), Row(62, 30, 33), Row(47, 30, 33)},
                     "Normaali",
                     "Picture32",
                     "645",
                     "12,1"}));

// Power and gearing are drawn here apart from the car, so each case needs three values. The
// highest H gives 500 in the U.S.A. and 150 in Russia, which are also the limits for the player's
// own car there. In the world championship H = 1 gives 601 on "Aloittelija" as well, so that level
// takes nothing off.
INSTANTIATE_TEST_SUITE_P(WorldCup, HeatOpponent,
                         ::testing::Values(
                             // Row, then H = Int(100·Rnd) + 1, then G = Int(5·Rnd) + 1.
                             OpponentCase{"Englannin osakilpailun sijoitustaulukko",
                                          1,
                                          {Pick(3, 5), Pick(1, 100), Pick(1, 5)},
                                          "Mahdoton",
                                          "Picture75",
                                          "101",
                                          "4,5"},
                             OpponentCase{"U.S.A:n osakilpailun sijoitustaulukko",
                                          4,
                                          {Pick(17, 17), Pick(100, 100), Pick(5, 5)},
                                          "Normaali",
                                          "Picture56",
                                          "500",
                                          "9"},
                             OpponentCase{"Saksan osakilpailun sijoitustaulukko",
                                          2,
                                          {Pick(1, 18), Pick(50, 100), Pick(2, 5)},
                                          "Normaali",
                                          "Picture3",
                                          "300",
                                          "5,5"},
                             OpponentCase{"Ranskan osakilpailun sijoitustaulukko",
                                          3,
                                          {Pick(6, 6), Pick(1, 100), Pick(1, 5)},
                                          "Normaali",
                                          "Picture58",
                                          "51",
                                          "4,5"},
                             OpponentCase{"Venäjän osakilpailun sijoitustaulukko",
                                          1,
                                          {Pick(3, 3), Pick(100, 100), Pick(3, 5)},
                                          "Normaali",
                                          "Picture32",
                                          "150",
                                          "6,5"},
                             // The world championship: any of the 63 rows, H + 600, G 1 to 6 + 5.
                             OpponentCase{"Maailmanmestaruus cupin sijoitustaulukko",
                                          1,
                                          {Pick(63, 63), Pick(1, 100), Pick(6, 6)},
                                          "Aloittelija",
                                          "Picture70",
                                          "601",
                                          "11"}));

// The table rows the draws above name, where the expectation depends on
// the division table: checked against it rather than copied.
TEST_F(CupTest, LaterRowsComeFromTheDivisionTableBottomClassFirst) {
    // Pairs of a cup row and its place in the division table, where the entry counts from 1. Rows
    // 10 and 18 are entries 1 and 9 of the same division. Row 63 lies beyond the champions' cup
    // final, which ends at 62, and is reached by the world championship.
    struct Case {
        int row;
        const char* division;
        int entry;
    } cases[] = {{10, "4", 1},       {18, "4", 9},       {33, "2", 6},      {47, "Funny", 2},
                 {55, "TopFuel", 1}, {62, "TopFuel", 8}, {63, "TopFuel", 9}};
    for (const Case& c : cases) {
        const CupOpponent o = ChampionsCupRow(c.row);
        // The division table keeps gearing in whole tenths and the cup row as a decimal number,
        // hence the division by 10.0; dividing by 10 would cut the fraction off.
        const Opponent& d = FindOpponentRow(c.division)->opponents[c.entry - 1];
        EXPECT_EQ(o.picture, d.picture) << c.row;
        EXPECT_EQ(o.horsepower, d.horsepower) << c.row;
        EXPECT_DOUBLE_EQ(o.gearing, d.gearingTenths / 10.0) << c.row;
    }
}

TEST_F(CupTest, TheChampionsCupFinalAddsDifficultyAndContinuations) {
    // Champions' cup final with the highest draw: row 62, "TopFuel" entry 8,
    // on "Mahdoton" 20 hp above its table value.
    bracketAt(kCup, 4);
    g.Vorsti.TasoCaption = "Mahdoton";
    // Each continuation adds 1 to the opponent's gearing. The same draw without any gives "13,2"
    // in the table of heats above, so two of them make it 15,2.
    g.Jatkokerrat = 2;
    random.push(0.9999);
    DrawHeatOpponent(cx);
    const Opponent& top = FindOpponentRow("TopFuel")->opponents[7];
    EXPECT_EQ(g.tie.vastus, top.picture);
    EXPECT_EQ(g.tie.Hp2, std::to_string(top.horsepower + 20));
    // The expected gearing goes through the game's own number-to-text function, because tie holds
    // a text and the two must agree in its form.
    EXPECT_EQ(g.tie.Väli2, race::Text(top.gearingTenths / 10.0 + 2));
}

// ---------------------------------------------------------------------------
// The champions' cup: entry, heats, the bracket and the prize.

TEST_F(CupTest, EnteringFillsTheBracketWithDrawnNames) {
    g.Vorsti.Sponsori = "40";
    // A name left in slot 21 from an earlier competition. Entry has to empty slots 17 to 31, or
    // the old winner would stand in a column not yet raced.
    g.cup.Label[20] = "vanha";
    g.Säädöt.Ilovarmuus = true;  // left out of a competition's risk
    // Names: first name then surname, slot by slot; then the sticker draw.
    for (int n = 2; n <= 16; ++n) {
        // Slot 2 gets the first entry of both name lists and the other slots the last, which are
        // 26 first names and 23 surnames long. A mix-up in the order of the draws would show in
        // slot 2 or 16.
        random.push(Pick(n == 2 ? 1 : 26, 26));
        random.push(Pick(n == 2 ? 1 : 23, 23));
    }
    random.push(Pick(1, 2));  // no sticker on the opponent
    const int before = weeks();
    OpenChampionsCup(cx);

    const CupState& c = g.cup;
    EXPECT_TRUE(c.visible);
    EXPECT_FALSE(g.Vorsti.visible);
    EXPECT_EQ(c.Caption, "VorstiCup sijoitustaulukko");
    EXPECT_EQ(c.palkinto, "/kuvat/pokaalit/cuppokaali.png");
    EXPECT_EQ(c.Label[0], "Testitalli");
    EXPECT_EQ(c.Label[1], "Kari Virtanen");
    EXPECT_EQ(c.Label[15], "Ossi Tuominen");
    for (int n = 17; n <= 31; ++n) EXPECT_EQ(c.Label[n - 1], "") << n;
    EXPECT_EQ(c.ajo, "1");
    EXPECT_EQ(texts(),
              std::vector<std::string>{"Sponsori avustaa sinua cup osallistumisesta summalla:80"});
    // A sponsor of 40 pays 80 towards this entry, so 5000 becomes 5080; no fee is taken here.
    EXPECT_EQ(g.Raha, 5080);
    EXPECT_EQ(weeks(), before) << "the champions' cup takes no time at entry";
    // Three times the power plus the 200 of difficulty 1, as in the quarter mile's risk. The 250
    // for nitrous that was not inspected is missing, although Ilovarmuus is true.
    EXPECT_EQ(g.tie.maksu, 3 * g.Hevosvoimat + 200);
    EXPECT_FALSE(g.tie.tarra3Visible);
    EXPECT_EQ(random.left(), 0u);
}

// The car is looked over before anything else happens: no draw is made, so a refusal doesn't shift
// the random values that follow it.
TEST_F(CupTest, EnteringWithAnIncompleteCarIsRefused) {
    g.Kumet.clear();
    OpenChampionsCup(cx);
    EXPECT_FALSE(g.cup.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"});
    EXPECT_EQ(random.draws, 0);
}

TEST_F(CupTest, AHeatKeepsWhatThePreviousRaceLeft) {
    bracketAt(kCup, 2);
    g.Vorsti.Sponsori = "100";
    // The gear, grip, Sabo and risk get values that a fresh start would not have, so that any
    // reset in NextHeat shows up in the checks below.
    g.race.Vaihde = 4;
    g.tie.pito = 0.7;
    g.tie.Sabo = 2050;
    g.tie.maksu = 999;
    g.tie.Hp2 = "300";  // the last opponent's power sets the mark width
    g.Vorsti.tarra = "/kuvat/logo.jpg";
    // The fallback answers the draws for which no value was queued. It is used where the test
    // doesn't depend on what is drawn.
    random.fallback = 0.2;
    const int before = weeks();
    const int money = g.Raha;
    NextHeat(cx);

    const TieState& t = g.tie;
    EXPECT_TRUE(t.visible);
    EXPECT_TRUE(t.Timer2.running());
    EXPECT_EQ(t.Timer2.interval, 40);
    EXPECT_EQ(weeks(), before + 1);
    // Power and gearing are taken afresh from the copies in the record, in contrast to the fields
    // above that carry over. A breakdown in the last heat therefore doesn't weaken the car in this
    // one.
    EXPECT_EQ(t.hp, g.Hevoskopio);
    EXPECT_EQ(t.väli, g.Välikopio);
    EXPECT_EQ(g.race.Vaihde, 4);
    EXPECT_DOUBLE_EQ(t.pito, 0.7);
    EXPECT_EQ(t.Sabo, 2050);
    EXPECT_EQ(t.maksu, 999);
    // A heat doesn't wear the tyres, while the start of an ordinary race takes one off this count.
    EXPECT_EQ(g.Rengaskunto, 10);
    EXPECT_EQ(g.Raha, money) << "no sponsor money per heat";
    // The width follows from the 300 set above, so it is worked out before the next opponent's
    // power takes the place of the last one's.
    EXPECT_EQ(t.raita3Width, 90);
    EXPECT_TRUE(t.tarra2Visible) << "the champions' cup shows the player's sticker";
    EXPECT_EQ(t.tausta, "/kuvat/tietausta_4.jpg");
    // Starting a heat doesn't move the bracket on; the number changes when the race is closed.
    EXPECT_EQ(g.cup.ajo, "2");
}

// Each case takes away or mismatches one part. The refusal must come before the week is counted
// and the road is opened, so the same heat can be tried again once the car is mended.
TEST_F(CupTest, AHeatRefusesABrokenCarAndChangesNothing) {
    struct Case {
        void (*breakIt)(GameRecord&);
        const char* message;
    } cases[] = {
        {[](GameRecord& r) { r.Moottori.clear(); }, "Sinulla ei ole moottoria.."},
        {[](GameRecord& r) { r.Loota.clear(); }, "Ei sinulla ole laatikkoa.."},
        {[](GameRecord& r) { r.Kansi = "16-v twincam", r.Vorsti.Pytty = "5"; },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
    };
    for (const Case& c : cases) {
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        bracketAt(kCup, 3);
        c.breakIt(g);
        const int before = weeks();
        NextHeat(cx);
        EXPECT_EQ(texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(g.tie.visible);
        EXPECT_EQ(weeks(), before);
        EXPECT_EQ(g.cup.ajo, "3");
    }
    // Neither the tank nor the intake manifold is a heat's business.
    g = GameRecord{};
    SetUp();
    host.messages.clear();
    bracketAt(kCup, 1);
    // Both would stop a car elsewhere: a tank at 2220 is refused at the entry to a class. Between
    // heats they are not looked at, and the heat starts without a message.
    g.Imusarja.clear();
    g.spon.Bensa = 2220;
    random.fallback = 0.5;
    NextHeat(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g.tie.visible);
}

// Follows two columns of the bracket. The names of one column come in pairs, and the winner of
// each pair moves to the next free slot: 1 to 16 feed 17 to 24, and those feed 25 to 28.
TEST_F(CupTest, AWonHeatDrawsTheOtherPairsAndPutsThePlayerThrough) {
    bracketAt(kCup, 1);
    raceEnded(8600, 8000);
    // Pairs 1-2 ... 15-16: upper, lower, upper, lower...
    for (int pair = 0; pair < 8; ++pair) random.push(Pick(pair % 2 == 0 ? 1 : 2, 2));
    // A true return means the race belonged to a competition and has been dealt with here.
    ASSERT_TRUE(CloseCupRace(cx));
    const CupState& c = g.cup;
    EXPECT_EQ(c.ajo, "2");
    EXPECT_EQ(c.Label[16], "Testitalli");
    // Pair 3-4 drew 2, the lower name, so "Kuski 4" goes on; pair 5-6 drew 1, so "Kuski 5" does.
    EXPECT_EQ(c.Label[17], "Kuski 4");
    EXPECT_EQ(c.Label[18], "Kuski 5");
    EXPECT_EQ(c.Label[23], "Kuski 16");
    // Slot 25 belongs to the column after this one and must still be empty.
    EXPECT_EQ(c.Label[24], "");
    EXPECT_EQ(g.Vorsti.voitto, "1");
    EXPECT_TRUE(c.visible);
    EXPECT_FALSE(g.tie.visible);
    EXPECT_FALSE(g.Vorsti.visible) << "the bracket stays in front";
    EXPECT_EQ(random.left(), 0u);

    // The next column: four pairs into slots 25 to 28.
    raceEnded(8600, 8000);
    // Every pair draws its lower name, the player's included. That draw would send "Kuski 4" from
    // slot 18 on, yet slot 25 gets the player: the draw for the player's own pair is made and then
    // overridden by the race.
    for (int pair = 0; pair < 4; ++pair) random.push(Pick(2, 2));
    ASSERT_TRUE(CloseCupRace(cx));
    EXPECT_EQ(c.ajo, "3");
    EXPECT_EQ(c.Label[24], "Testitalli");
    EXPECT_EQ(c.Label[25], "Kuski 8") << "20 holds the winner of 7-8";
    EXPECT_EQ(c.Label[27], "Kuski 16") << "24 holds the winner of 15-16";
    EXPECT_EQ(random.left(), 0u);
}

TEST_F(CupTest, AWholeChampionsCupWon) {
    // Old news, there to be replaced by the story of the win.
    g.Lehti.Text1 = "Vanha uutinen";
    // With 0.5 the final draws Int(30 * 0.5) + 33 = row 48. The champions' cup accepts it; the
    // naturally aspirated class would not.
    random.fallback = 0.5;
    OpenChampionsCup(cx);
    ASSERT_TRUE(g.cup.visible);
    // Read after the entry, so the sponsor's share is already in it and the difference at the end
    // is the prize alone.
    const int money = g.Raha;
    for (int heat = 1; heat <= 4; ++heat) {
        ASSERT_EQ(g.cup.ajo, std::to_string(heat));
        NextHeat(cx);
        ASSERT_TRUE(g.tie.visible) << heat;
        raceEnded(8600, 7000);
        // Goes through the general closing of a race, which has to hand a competition's race over
        // to the bracket. The test above calls the bracket's part directly.
        CloseRace(cx);
    }
    const CupState& c = g.cup;
    // The number runs one past the last heat when the final is won. The player's name then stands
    // in slot 29, as a finalist, and in slot 31, as the winner.
    EXPECT_EQ(c.ajo, "5");
    EXPECT_EQ(c.Label[28], "Testitalli");
    EXPECT_EQ(c.Label[30], "Testitalli");
    EXPECT_FALSE(c.visible);
    EXPECT_FALSE(g.tie.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    // Entry is open while Cuppi is true. The competition's end turns it off whether the cup was
    // won, lost or given up, as the next tests show.
    EXPECT_FALSE(g.Vorsti.Cuppi);
    EXPECT_TRUE(g.Vorsti.cuppokaali.visible);
    EXPECT_EQ(g.Vorsti.cuppokaali.tag, "1");
    EXPECT_EQ(g.Raha, money + 10000);
    EXPECT_EQ(g.Vorsti.voitto, "4");
    EXPECT_EQ(texts().back(),
              "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.");
    EXPECT_EQ(g.Lehti.Text1,
              "Loistavaa menestystä cup kisoissa. Testitalli voitti viikonvaihteessa vorsticupin "
              "kilpailut ja keräsi koko potin itselleen. Testitalli tuntuu nyt niittävän mainetta "
              "ja menestystä ympäri Suomea. Onkohan tästä kuljettajasta tulossa uusin menestyvä "
              "lupaus. Fanit ovat ainakin ottaneet voiton iloisin mielin vastaan.");
    EXPECT_EQ(g.Ajoja, 10) << "no division race was run";
}

// A loss closes the bracket at once: the heat number stays at 2, no money moves and no trophy is
// given, but the loss is counted. News already waiting comes into view with the main screen.
TEST_F(CupTest, ALostHeatEndsTheCompetition) {
    g.Lehti.Text1 = "Uutinen";
    bracketAt(kCup, 2);
    raceEnded(7000, 8600);
    random.fallback = 0.5;
    const int money = g.Raha;
    CloseRace(cx);
    EXPECT_FALSE(g.cup.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(g.Vorsti.Cuppi);
    EXPECT_TRUE(g.Lehti.visible) << "the news waiting is shown";
    EXPECT_EQ(g.Vorsti.tappio, "1");
    EXPECT_EQ(g.cup.ajo, "2");
    EXPECT_EQ(g.Raha, money);
    EXPECT_FALSE(g.Vorsti.cuppokaali.won());
}

TEST_F(CupTest, ARaceEndedOnTheLineIsRacedAgain) {
    bracketAt(kCup, 3);
    // Both cars at 0, so neither is ahead. That counts as neither a win nor a loss, and the heat
    // number stays, which lets the player run the third heat over again.
    raceEnded(0, 0);
    random.fallback = 0.5;
    CloseRace(cx);
    EXPECT_TRUE(g.cup.visible);
    EXPECT_EQ(g.cup.ajo, "3");
    EXPECT_FALSE(g.Vorsti.visible) << "the bracket stays in front";
    EXPECT_FALSE(g.tie.visible);
    EXPECT_EQ(g.Vorsti.voitto, "0");
    EXPECT_EQ(g.Vorsti.tappio, "0");
}

TEST_F(CupTest, GivingUpRefundsNothing) {
    bracketAt(kCup, 2);
    const int money = g.Raha;
    // Giving up ends the competition like a loss, with a message of its own, and the money stays
    // as it was.
    GiveUpCup(cx);
    EXPECT_EQ(texts(), std::vector<std::string>{"Keskeytit Cup:in, parempaa onnea ensikerralle."});
    EXPECT_FALSE(g.cup.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_FALSE(g.Vorsti.Cuppi);
    EXPECT_EQ(g.Raha, money);
}

// ---------------------------------------------------------------------------
// The class competitions.

TEST_F(CupTest, TheWorldCupButtonWaitsForEveryClass) {
    // The screen works out its buttons when it is opened, from the trophies in the main record.
    // That is why the test opens it again after each change of trophies.
    OpenOsa(cx);
    EXPECT_TRUE(g.Osa.visible);
    EXPECT_FALSE(g.Osa.Command7);
    EXPECT_FALSE(g.Osa.Osallistu);
    g.Vorsti.Pikkupokaali.set(true, "1");
    g.Vorsti.Tunepokaali.set(true, "1");
    OpenOsa(cx);
    // Class n is entry n - 1 of the array, and a class already won is switched off. With three
    // classes still open the world cup button stays off.
    EXPECT_EQ(g.Osa.classEnabled, (std::array<bool, 5>{false, false, true, true, true}));
    EXPECT_FALSE(g.Osa.Command7);
    for (TaggedPicture* t :
         {&g.Vorsti.Historicpokaali, &g.Vorsti.Etupokaali, &g.Vorsti.Takapokaali})
        t->set(true, "1");
    OpenOsa(cx);
    // An empty initialiser makes all five values false: no class is left to enter, and that is the
    // state in which the world cup opens.
    EXPECT_EQ(g.Osa.classEnabled, (std::array<bool, 5>{}));
    EXPECT_TRUE(g.Osa.Command7);
}

// A car, with or without a turbo, offered to one class. The car is named by its picture, which is
// what the class rules go by.
struct ChoiceCase {
    int cls;
    const char* car;
    bool turbo;
    const char* refusal;  // empty: the car may enter
};

class ClassChoice : public CupTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ClassChoice, TheClassRuleDecides) {
    const ChoiceCase& c = GetParam();
    g.Vorsti.Auto = c.car;
    if (c.turbo) g.Turbo = "T3";
    OpenOsa(cx);
    ChooseClass(cx, c.cls);
    // Osallistu is the permission to enter and must agree with the message: it is on when there
    // was none and off after a refusal.
    EXPECT_EQ(g.Osa.Osallistu, std::string(c.refusal).empty());
    if (std::string(c.refusal).empty())
        EXPECT_TRUE(host.messages.empty());
    else
        EXPECT_EQ(texts(), std::vector<std::string>{c.refusal});
    // The caption of the bracket is set even when the car is refused. It can't be taken as a sign
    // that the class may be entered; Osallistu is that sign.
    EXPECT_EQ(ClassOfCaption(g.cup.Caption), c.cls);
}

// An accepted and a refused car for each class. Picture42 is turned away twice for different
// reasons, as too new for class 3 and as front-wheel drive for class 5, so the message depends on
// the class as well as the car.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClassChoice,
    ::testing::Values(
        ChoiceCase{1, "Picture2", false, ""},
        ChoiceCase{1, "Picture16", false, "Autosi on liian suurikokoinen kyseiseen luokkaan"},
        ChoiceCase{2, "Picture16", false, ""},
        ChoiceCase{2, "Picture2", true,
                   "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!"},
        ChoiceCase{3, "Picture56", false, ""},
        ChoiceCase{3, "Picture42", false, "Autosi on liian uusi luokkaan"},
        ChoiceCase{4, "Picture81", false, ""},
        ChoiceCase{4, "Picture2", false, "Autosi on takavetoinen! Tämä on etuvetoisten luokka."},
        ChoiceCase{5, "Picture95", false, ""},
        ChoiceCase{5, "Picture42", false,
                   "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu "
                   "takavetoisille normaalikorisille autoille."}));

// Each case starts from a car that may enter class 1 and spoils one thing, so one message is
// expected. The fee is 500: 499 is refused and 500 is enough, leaving nothing. After a refusal
// neither money nor week may have changed.
TEST_F(CupTest, ClassEntryChecksInOrderAndTakesTheFeeLast) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        const char* message;  // empty: entered
    } cases[] = {
        {"no fuel", [](GameRecord& r) { r.spon.Bensa = 2220; },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"fee not covered", [](GameRecord& r) { r.Raha = 499; }, "Ei ole varaa osallistus!!"},
        {"one hp over",
         [](GameRecord& r) {
             // Set after the class was chosen, because choosing it fills in the limit. 201 against
             // 200 is the smallest excess.
             r.Osa.HPRaja = "200";
             r.Hevosvoimat = 201;
         },
         "Autosi hevosvoimat ylittävät sallitun rajan"},
        {"no class",
         [](GameRecord& r) {
             // The limit is raised along with clearing the class, so that the car's power can't be
             // the reason for the refusal and the missing class has to be.
             r.Osa.Text1.clear();
             r.Osa.HPRaja = "1000";
         },
         "Valitse ensin luokka"},
        {"incomplete car", [](GameRecord& r) { r.Nokka.clear(); },
         "Mihis se nokka-akseli on unohtunu??"},
        {"exactly the fee", [](GameRecord& r) { r.Raha = 500; }, ""},
    };
    for (const Case& c : cases) {
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        OpenOsa(cx);
        ChooseClass(cx, 1);
        // Makes sure the class itself has accepted the car, so that the refusals below come from
        // EnterClass and not from ChooseClass.
        ASSERT_TRUE(g.Osa.Osallistu);
        c.arrange(g);
        // Read after the case has been arranged, since two of the cases change the money
        // themselves.
        const int money = g.Raha;
        const int before = weeks();
        random.fallback = 0.5;
        EnterClass(cx);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(host.messages.empty()) << c.what;
            EXPECT_EQ(g.Raha, money - 500) << c.what;
            EXPECT_EQ(weeks(), before + 1) << c.what;
            EXPECT_TRUE(g.cup.visible) << c.what;
            EXPECT_FALSE(g.Osa.visible) << c.what;
            EXPECT_EQ(g.cup.Caption, "Pikkuautojen sijoitustaulukko");
            EXPECT_EQ(g.cup.palkinto, "/kuvat/pokaalit/Pikkupokaali.png");
            EXPECT_EQ(g.cup.ajo, "1");
        } else {
            EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(g.Raha, money) << c.what;
            EXPECT_EQ(weeks(), before) << c.what;
            EXPECT_FALSE(g.cup.visible) << c.what;
        }
    }
}

TEST_F(CupTest, TheHorsepowerLimitAdmitsACarExactlyAtIt) {
    // The stock Mosse's power after the entry's own recalculation decides
    // nothing: the limit is read against the last figures.
    OpenOsa(cx);
    ChooseClass(cx, 2);  // naturally aspirated, 600 hp
    ASSERT_TRUE(g.Osa.Osallistu);
    random.fallback = 0.5;
    // The limit is made equal to the car's present power. Together with the case of one hp over,
    // this fixes the edge: equal passes, one more doesn't.
    g.Osa.HPRaja = std::to_string(g.Hevosvoimat);
    EnterClass(cx);
    EXPECT_TRUE(g.cup.visible);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CupTest, AWholeClassWonAndOneLost) {
    struct Case {
        int cls;
        const char* message;
        int prize;
        // A pointer to the member that holds the class's trophy, so that one loop can look at five
        // different fields.
        TaggedPicture VorstiState::*trophy;
    } cases[] = {
        {1,
         "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden "
         "auton",
         5000, &VorstiState::Pikkupokaali},
        {2, "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000", 10000,
         &VorstiState::Tunepokaali},
        {3, "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000", 7000,
         &VorstiState::Historicpokaali},
        {4, "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000", 7000,
         &VorstiState::Etupokaali},
        {5, "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000", 7000,
         &VorstiState::Takapokaali},
    };
    for (const Case& c : cases) {
        g = GameRecord{};
        SetUp();
        host.messages.clear();
        g.Raha = 20000;
        OpenOsa(cx);
        ChooseClass(cx, c.cls);
        host.messages.clear();  // a refusal of the stock car does not matter here
        // Lets the stock car into classes that turn it away. ChooseClass has set the caption by
        // then even after a refusal, so the bracket, the opponents and the prize are those of the
        // class.
        g.Osa.Osallistu = true;
        random.fallback = 0.3;  // 0.5 would draw row 48 of the final forever
        EnterClass(cx);
        ASSERT_TRUE(g.cup.visible) << c.cls;
        // Read after the fee has been paid, so the difference at the end is the prize.
        const int money = g.Raha;
        for (int heat = 1; heat <= 4; ++heat) {
            NextHeat(cx);
            raceEnded(8600, 7000);
            CloseRace(cx);
        }
        EXPECT_EQ(texts().back(), c.message);
        EXPECT_EQ(g.Raha, money + c.prize) << c.cls;
        EXPECT_TRUE((g.Vorsti.*c.trophy).won()) << c.cls;
        EXPECT_TRUE((g.Vorsti.*c.trophy).visible) << c.cls;
        // The class is switched off by the win itself; the test doesn't open the class screen
        // again before looking.
        EXPECT_FALSE(g.Osa.classEnabled[c.cls - 1]) << c.cls;
        EXPECT_FALSE(g.Vorsti.cuppokaali.won()) << c.cls;
        // A class win makes no news, unlike the champions' cup, whose story replaces what was in
        // the magazine.
        EXPECT_TRUE(g.Lehti.Text1.empty()) << c.cls;
    }
    // Lost in the final: nothing won, the class can be entered again.
    g = GameRecord{};
    SetUp();
    OpenOsa(cx);
    ChooseClass(cx, 2);
    random.fallback = 0.3;  // 0.5 would draw row 48 of the final forever
    EnterClass(cx);
    for (int heat = 1; heat <= 4; ++heat) {
        NextHeat(cx);
        // Three heats won and the fourth lost. The player reaches the final, which shows that the
        // prize depends on winning it and not on getting there.
        raceEnded(heat < 4 ? 8600 : 7000, heat < 4 ? 7000 : 8600);
        CloseRace(cx);
    }
    EXPECT_FALSE(g.cup.visible);
    EXPECT_FALSE(g.Vorsti.Tunepokaali.won());
    // Opened again so that the buttons are worked out from the trophies, and the class lost is on
    // offer once more.
    OpenOsa(cx);
    EXPECT_TRUE(g.Osa.classEnabled[1]);
}

// ---------------------------------------------------------------------------
// The world cup.

class WorldCupTest : public CupTest {
protected:
    // The base set-up runs first because it puts the money at 5000, which is raised here to cover
    // the larger fees. The five class trophies must be in place before the class screen is opened,
    // or the world cup button would stay off.
    void SetUp() override {
        CupTest::SetUp();
        for (TaggedPicture* t :
             {&g.Vorsti.Pikkupokaali, &g.Vorsti.Tunepokaali, &g.Vorsti.Historicpokaali,
              &g.Vorsti.Etupokaali, &g.Vorsti.Takapokaali})
            t->set(true, "1");
        g.Raha = 20000;
        OpenOsa(cx);
    }
    // Needs a competition already entered and takes it from heat 1 to the prize. It checks nothing
    // on the way, so callers first assert that the bracket is open.
    void winHeats() {
        for (int heat = 1; heat <= 4; ++heat) {
            NextHeat(cx);
            raceEnded(8600, 7000);
            CloseRace(cx);
        }
    }
};

TEST_F(WorldCupTest, TheMapHidesWonFlagsAndOffersTheChampionshipLast) {
    ASSERT_TRUE(g.Osa.Command7);
    const int before = weeks();
    OpenMaailma(cx);
    EXPECT_TRUE(g.Maailma.visible);
    EXPECT_TRUE(g.Osa.visible);
    // Looking at the map costs a week in itself, before any competition is entered.
    EXPECT_EQ(weeks(), before + 1);
    EXPECT_EQ(g.Maailma.Nimi, "Valitse osallistumis maa");
    EXPECT_FALSE(g.Maailma.Maailmacup.visible);

    for (WorldEvent e :
         {WorldEvent::Englanti, WorldEvent::USA, WorldEvent::Saksa, WorldEvent::Ranska})
        EventFlag(g, e).set(false, "1");
    OpenMaailma(cx);
    // With four of five won, the last flag is still on the map and the championship is not. It
    // appears below, once the fifth is won and the map is opened again.
    EXPECT_TRUE(g.Maailma.Venäjä.visible);
    EXPECT_FALSE(g.Maailma.USA.visible);
    EXPECT_FALSE(g.Maailma.Maailmacup.visible);

    g.Maailma.Venäjä.set(false, "1");
    OpenMaailma(cx);
    EXPECT_TRUE(g.Maailma.Maailmacup.visible);
}

TEST_F(WorldCupTest, TheMapLetsACarWithoutIntakeManifoldThrough) {
    g.Imusarja.clear();
    OpenMaailma(cx);
    EXPECT_TRUE(g.Maailma.visible);
    // Hidden by hand, since the first opening succeeded; otherwise the refusal of the second could
    // not be told from a map left open.
    g.Maailma.visible = false;
    g.Loota.clear();
    OpenMaailma(cx);
    EXPECT_FALSE(g.Maailma.visible);
    EXPECT_EQ(texts(), std::vector<std::string>{"Ei sinulla ole laatikkoa.."});
}

TEST_F(WorldCupTest, HoveringShowsTheCompetition) {
    OpenMaailma(cx);
    // Pointing at a country fills in its name, power limit and fee and shows its flag enlarged.
    // Nothing is entered or paid.
    PointerOverEvent(cx, WorldEvent::USA);
    EXPECT_EQ(g.Maailma.Nimi, "U.S.A:n osakilpailu");
    EXPECT_EQ(g.Maailma.HPRaja, "500");
    EXPECT_EQ(g.Maailma.Maksaa, "1500");
    EXPECT_TRUE(g.Maailma.Lippu);
    EXPECT_EQ(g.Maailma.LippuFlag, "USA");
    PointerOverEvent(cx, WorldEvent::Maailmacup);
    EXPECT_EQ(g.Maailma.Nimi, "Maailmanmestaruus cup");
    // The championship has no enlarged flag of its own, so the one from the country pointed at
    // before remains until the pointer is back on the map.
    EXPECT_EQ(g.Maailma.LippuFlag, "USA") << "the enlarged flag keeps its state";
    PointerOverMap(cx);
    EXPECT_FALSE(g.Maailma.Lippu);
    EXPECT_EQ(g.Maailma.Nimi, "Valitse osallistumis maa");
}

// Russia costs 300 and admits up to 150 hp. The record is not rebuilt between the cases: a refusal
// must leave the map as it was, so that the next case can go on from there.
TEST_F(WorldCupTest, ACountryEntryChecksMoneyAndPower) {
    OpenMaailma(cx);
    struct Case {
        int raha;
        int hp;
        const char* message;
    } cases[] = {{299, 50, "Ei ole varaa osallistua!!"},
                 {300, 151, "Autosi hevosvoimat ylittävät sallitun rajan"},
                 {300, 150, ""}};
    for (const Case& c : cases) {
        host.messages.clear();
        g.Raha = c.raha;
        g.Hevosvoimat = c.hp;
        const int before = weeks();
        random.fallback = 0.5;
        EnterWorldEvent(cx, WorldEvent::Venäjä);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(g.Raha, 0);
            EXPECT_EQ(weeks(), before + 1);
            EXPECT_TRUE(g.cup.visible);
            EXPECT_FALSE(g.Maailma.visible);
            EXPECT_FALSE(g.Osa.visible);
            EXPECT_EQ(g.cup.Caption, "Venäjän osakilpailun sijoitustaulukko");
            EXPECT_EQ(g.cup.palkinto, "/kuvat/maailma/venäjä.png");
            // The 150 was written by the test and is not what the parts of the car give. It would
            // be gone if entry worked the figures out again.
            EXPECT_EQ(g.Hevosvoimat, 150) << "Russia takes the figures as they stand";
        } else {
            EXPECT_EQ(texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(g.Raha, c.raha);
            EXPECT_FALSE(g.cup.visible);
        }
    }
}

TEST_F(WorldCupTest, ACountryWonTakesItsFlagOffTheMap) {
    OpenMaailma(cx);
    random.fallback = 0.5;
    EnterWorldEvent(cx, WorldEvent::Ranska);
    ASSERT_TRUE(g.cup.visible);
    // The names come from a list for the country, so a French competition has French opponents in
    // the bracket.
    EXPECT_EQ(g.cup.Label[1], "Christian Lefebvre");
    const int money = g.Raha;
    winHeats();
    EXPECT_EQ(texts().back(),
              "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000");
    EXPECT_EQ(g.Raha, money + 5000);
    EXPECT_TRUE(g.Maailma.Ranska.won());
    EXPECT_FALSE(g.Maailma.Ranska.visible);
    // One country is a step towards the world championship and must not bring its trophy.
    EXPECT_FALSE(g.Vorsti.MMPokaali.won());
}

TEST_F(WorldCupTest, TheWorldChampionshipWon) {
    for (WorldEvent e : {WorldEvent::Englanti, WorldEvent::USA, WorldEvent::Saksa,
                         WorldEvent::Ranska, WorldEvent::Venäjä})
        EventFlag(g, e).set(false, "1");
    // The map is opened after the flags are set, because that is when it decides whether to offer
    // the championship.
    OpenMaailma(cx);
    ASSERT_TRUE(g.Maailma.Maailmacup.visible);
    random.fallback = 0.5;
    // The fee is 5000, so 1000 is left after entry, and the prize of 50000 makes it 51000 at the
    // end.
    g.Raha = 6000;
    EnterWorldEvent(cx, WorldEvent::Maailmacup);
    ASSERT_TRUE(g.cup.visible);
    EXPECT_EQ(g.Raha, 1000);
    EXPECT_EQ(g.cup.palkinto, "/kuvat/mmcup.jpg");
    EXPECT_EQ(g.tie.maksu, 3 * g.Hevosvoimat) << "no difficulty in the championship's risk";
    winHeats();
    EXPECT_EQ(texts().back(),
              "Onneksi olkoon todella paljon, voitit vorstikilpailun maailmanmestaruuden. "
              "Voittosumma : 50000 ja RC autojen avaus. Olet vuoden kuuluisin "
              "vorstikuljettaja!!");
    EXPECT_EQ(g.Raha, 51000);
    EXPECT_TRUE(g.Maailma.Maailmacup.won());
    EXPECT_FALSE(g.Maailma.Maailmacup.visible);
    // The five class trophies are still held, but the world cup button goes off with the
    // championship won.
    EXPECT_FALSE(g.Osa.Command7);
    EXPECT_TRUE(g.Vorsti.MMPokaali.won());
    EXPECT_TRUE(g.Vorsti.MMPokaali.visible);
}

TEST_F(WorldCupTest, TheChampionshipChecksTheCarAfterMoneyAndPower) {
    for (WorldEvent e : {WorldEvent::Englanti, WorldEvent::USA, WorldEvent::Saksa,
                         WorldEvent::Ranska, WorldEvent::Venäjä})
        EventFlag(g, e).set(false, "1");
    OpenMaailma(cx);
    // Taken off after the map was opened, because opening it looks the car over too and would
    // refuse it first. Money and power are in order, so the wheels are what stops the entry, and
    // the fee has not been taken.
    g.Vanteet.clear();
    const int money = g.Raha;
    EnterWorldEvent(cx, WorldEvent::Maailmacup);
    EXPECT_EQ(texts(), std::vector<std::string>{"Ei sinulla ole edes renkaita!!"});
    EXPECT_EQ(g.Raha, money);
    EXPECT_FALSE(g.cup.visible);
}

}  // namespace
}  // namespace vorsti::test
