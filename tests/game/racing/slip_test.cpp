// The time slip: marks read off hand-made traces with known answers, and the
// trace the real races fill, for both lanes, a false start on either side, a
// car that never moves and one that breaks down; saving the picture.
#include "game/racing/slip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/racing/pitka.h"
#include "game/racing/race_support.h"
#include "race_fixture.h"
#include "slip_races.h"

namespace vorsti::test {
namespace {

using race::Num;

std::string Decimal(double x, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, x);
    std::string out = buf;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}
std::string Decimal3(double x) { return Decimal(x, "%.3f"); }
std::string Decimal1(double x) { return Decimal(x, "%.1f"); }

// A lane that left with reaction 0,5 s at the race's clock 0 and ran these
// (feet, km/h) ticks of 0,65 s.
SlipLane Lane(std::initializer_list<std::pair<double, double>> ticks, double reaction = 0.5) {
    SlipLane lane;
    StartLane(lane, reaction, 0);
    double clock = 0;
    for (const auto& [d, v] : ticks) AddTick(lane, clock += 0.65, d, v);
    return lane;
}

// Ticks of 0,65 s: 40, 200, 500, 900 and 1400 ft.
SlipLane HandMade() { return Lane({{40, 30}, {200, 70}, {500, 110}, {900, 150}, {1400, 190}}); }

struct MarkCase {
    double distance;
    double seconds;
    double kmh;
};

TEST(SlipMarks, TimesAreInterpolatedOnTheRaceClockAndSpeedsAreThoseOfTheTick) {
    const SlipLane lane = HandMade();
    // By hand: the share of the way between the two ticks, times 0,65 s; the
    // speed is the one the car ran the tick at.
    const MarkCase cases[] = {
        {0, 0, 0},       // the line itself
        {40, 0.65, 30},  // exactly on a tick
        {60, 0.65 + 0.65 * 20 / 160, 70},
        {330, 1.30 + 0.65 * 130 / 300, 110},
        {660, 1.95 + 0.65 * 0.4, 150},
        {1000, 2.60 + 0.65 * 0.2, 190},
        {1400, 3.25, 190},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(TimeAt(lane, c.distance).has_value());
        EXPECT_NEAR(*TimeAt(lane, c.distance), c.seconds, 1e-9);
        EXPECT_NEAR(*TimeAt(lane, c.distance, 0.8), c.seconds + 0.8, 1e-9);  // the clock's base
        EXPECT_NEAR(*SpeedAt(lane, c.distance), c.kmh, 1e-9);
    }
    EXPECT_FALSE(TimeAt(lane, 1400.5).has_value());
    EXPECT_FALSE(SpeedAt(lane, 1400.5).has_value());
}

TEST(SlipMarks, TheSheetShowsBothLanesRowByRowWithTheRacesOwnFiguresAtTheLine) {
    SlipState s;
    s.player = HandMade();
    // The race's figures: the time has the reaction on top of its ticks, the
    // top speed is 95 for the 190 traced at the line.
    const SlipResult result{true, 0.5 + 3.25, 95};
    const SlipSheet sheet = MakeSlip(s, SlipRace::QuarterMile, result);
    ASSERT_EQ(sheet.rows.size(), 8u);
    const std::pair<const char*, const char*> expected[] = {
        {"Reaktioaika", "0,500 s"},
        {"60 ft", "1,231 s"},
        {"330 ft", "2,082 s"},
        {"1/8 mailin aika", "2,710 s"},
        {"1/8 mailin nopeus", "75,0 km/h"},  // 150 at half the rate
        {"1000 ft", "3,230 s"},
        {"1/4 mailin aika", "3,750 s"},
        {"1/4 mailin nopeus", "95,0 km/h"},
    };
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        EXPECT_EQ(sheet.rows[i].caption, expected[i].first);
        EXPECT_EQ(sheet.rows[i].player, expected[i].second) << expected[i].first;
        // The opponent never left the line: nothing to show, not even a reaction.
        EXPECT_EQ(sheet.rows[i].opponent, "-") << expected[i].first;
    }
    EXPECT_EQ(sheet.unit, "ft");
    EXPECT_EQ(sheet.finish, 1320);
    // The curve runs from the line to the finish at the same rate, ending
    // on the race's figure.
    ASSERT_EQ(sheet.playerCurve.size(), 6u);
    EXPECT_EQ(sheet.playerCurve.front(), std::make_pair(0.0, 0.0));
    EXPECT_EQ(sheet.playerCurve[1], std::make_pair(40.0, 15.0));
    EXPECT_EQ(sheet.playerCurve.back(), std::make_pair(1320.0, 95.0));
    EXPECT_TRUE(sheet.opponentCurve.empty());
}

TEST(SlipMarks, TheLoserReachesTheLineAfterTheWinner) {
    SlipState s;
    s.player = HandMade();
    // The opponent was 150 ft behind at the line, running 100 ft a tick.
    s.opponent = Lane({{30, 60}, {150, 300}, {400, 400}, {800, 600}, {1250, 100 * 8500.0 / 1320}});
    const SlipResult won{true, 3.75, 95};
    SlipSheet sheet = MakeSlip(s, SlipRace::QuarterMile, won);
    EXPECT_EQ(sheet.rows[6].player, "3,750 s");
    EXPECT_EQ(sheet.rows[6].opponent, "4,725 s");  // 3,75 + 0,65·150/100
    EXPECT_EQ(sheet.rows[5].opponent, "3,389 s");  // its own 1000 ft: 2,6 + 0,65·200/450 + 0,5

    // Ahead of the player at the line: its own crossing, before the player's time.
    s.opponent.points.back().distance = 1500;
    sheet = MakeSlip(s, SlipRace::QuarterMile, won);
    EXPECT_EQ(sheet.rows[6].opponent, "3,583 s");  // 2,6 + 0,65·520/700 + 0,5
}

TEST(SlipMarks, AStandingCarABreakdownAndARedLight) {
    SlipState s;
    // Left the line and never moved: every mark is "-", the reaction stands.
    s.player = Lane({{0, 0}, {0, 0}, {0, 0}});
    // Broke down at 700 ft: the marks before count, the rest are "-".
    s.opponent = Lane({{100, 60}, {400, 100}, {700, 80}, {700, 0}, {700, 0}}, 0.82);
    SlipSheet sheet = MakeSlip(s, SlipRace::QuarterMile, {});
    EXPECT_EQ(sheet.rows[0].player, "0,500 s");
    EXPECT_EQ(sheet.rows[0].opponent, "0,820 s");
    for (std::size_t i = 1; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].player, "-") << sheet.rows[i].caption;
    EXPECT_EQ(sheet.rows[3].opponent, "2,363 s");  // 660 ft: 1,30 + 0,65·260/300 + 0,5
    // No figure from the race: the race's own step for the fastest speed,
    // 100 twips a tick at the full rate.
    EXPECT_EQ(sheet.rows[4].opponent, "80,0 km/h");
    for (std::size_t i = 5; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].opponent, "-") << sheet.rows[i].caption;
    EXPECT_EQ(sheet.playerCurve.size(), 4u);

    // A false start is a red light whatever the lane did.
    s.player.falseStart = true;
    sheet = MakeSlip(s, SlipRace::QuarterMile, {});
    EXPECT_EQ(sheet.rows[0].player, "Punainen valo");
    EXPECT_TRUE(sheet.rows[0].playerRed);
    EXPECT_FALSE(sheet.rows[0].opponentRed);
}

TEST(SlipMarks, TheThousandHasItsOwnMarksInMetresAndNoReactionOnItsClock) {
    SlipState s;
    s.player = Lane({{150, 100}, {400, 150}, {700, 200}, {1003, 250}}, 0.3);
    const SlipSheet sheet = MakeSlip(s, SlipRace::Thousand, {true, 2.6, 175});
    const char* captions[] = {"Reaktioaika",  "100 m",       "200 m",        "500 m aika",
                              "500 m nopeus", "1000 m aika", "1000 m nopeus"};
    ASSERT_EQ(sheet.rows.size(), std::size(captions));
    for (std::size_t i = 0; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].caption, captions[i]);
    EXPECT_EQ(sheet.rows[1].player, "0,433 s");     // 0,65·100/150
    EXPECT_EQ(sheet.rows[3].player, "1,517 s");     // 1,30 + 0,65·100/300
    EXPECT_EQ(sheet.rows[4].player, "140,0 km/h");  // 200 of the fastest 250 shown as 175
    EXPECT_EQ(sheet.rows[5].player, "2,600 s");
    EXPECT_EQ(sheet.rows[6].player, "175,0 km/h");
    EXPECT_EQ(sheet.unit, "m");
    EXPECT_EQ(sheet.finish, 1000);
}

// The slip of the real quarter mile, filled by the ticks.
class QuarterMileSlipTest : public RaceTest {};

TEST_F(QuarterMileSlipTest, AWholeRaceFillsBothLanesFromTheTicks) {
    Launch();
    TicksTo(80);
    RevAndGo();
    const int raceTicks = RaceToEnd();
    ASSERT_TRUE(g.tie.Tulos);
    const SlipState& s = g.tie.slip;

    // The player's reaction is the race's own; the opponent reacted at the
    // green, on the tick that counted 80.
    ASSERT_TRUE(s.player.started);
    EXPECT_DOUBLE_EQ(s.player.reaction, Num(g.tie.Reaktio));
    ASSERT_TRUE(s.opponent.started);
    EXPECT_DOUBLE_EQ(s.opponent.reaction, 0.80);
    // One point a race tick after the line; the last is past the finish, on
    // the race's clock: the tick the opponent ran before the launch, the race
    // ticks, and the reaction the race adds at the line.
    ASSERT_EQ(s.player.points.size(), static_cast<std::size_t>(raceTicks) + 1);
    EXPECT_NEAR(s.player.points.front().seconds, 0.65, 1e-9);
    EXPECT_NEAR(s.player.points.back().seconds + s.player.reaction, Num(g.tie.Loppuaika), 1e-9);
    EXPECT_NEAR(s.player.points.back().distance, g.tie.sinäBox.Top * 1320.0 / 8500, 1e-9);
    // The speed of a tick is what the car moved in it.
    const SlipPoint& last = s.player.points.back();
    EXPECT_NEAR(
        last.kmh,
        (last.distance - s.player.points[s.player.points.size() - 2].distance) * 8500 / 1320, 1e-9);

    const SlipSheet sheet = QuarterMileSlip(g);
    EXPECT_EQ(sheet.playerName, g.Vorsti.Kuski);
    EXPECT_EQ(sheet.opponentName, "Vastustaja");
    EXPECT_EQ(sheet.playerCar, "Mosse 1.0l");
    EXPECT_EQ(sheet.date, "viikko " + std::to_string(g.Viikko) + ", " + std::to_string(g.Kuukausi) +
                              "/" + std::to_string(g.Vuosi));
    for (const SlipRow& row : sheet.rows) EXPECT_NE(row.player, "-") << row.caption;
    EXPECT_NE(sheet.rows[1].opponent, "-");
    // The result panel's time and this race's top speed (the draw after the
    // line adds Int(4·0,5) − 2 = 0 here).
    EXPECT_EQ(sheet.rows[6].player, Decimal3(Num(g.tie.Loppuaika)) + " s");
    EXPECT_EQ(sheet.rows[7].player, Decimal1(g.tie.Huippu) + " km/h");
}

TEST_F(QuarterMileSlipTest, FalseStartsShowAsRedLightsAndANewRaceStartsClean) {
    Launch();
    TicksTo(50);
    RaceKeyDown(cx, RaceKey::Space);  // before 66: a false start
    ASSERT_TRUE(g.tie.Tulos);
    EXPECT_TRUE(g.tie.slip.player.falseStart);
    EXPECT_FALSE(g.tie.slip.player.started);
    EXPECT_TRUE(QuarterMileSlip(g).rows[0].playerRed);

    OpenQuarterMileSlip(cx);
    EXPECT_TRUE(g.tie.slip.open);
    CloseQuarterMileSlip(cx);
    EXPECT_FALSE(g.tie.slip.open);
    OpenQuarterMileSlip(cx);

    // The next race begins with an empty slip, closed.
    g.tie.visible = false;
    g.tie.Tulos = false;
    g.Vorsti.visible = true;
    Launch();
    EXPECT_FALSE(g.tie.slip.open);
    EXPECT_FALSE(g.tie.slip.player.falseStart);
    EXPECT_TRUE(g.tie.slip.opponent.points.empty());

    // The opponent jumping the lights is its red light, the player never left.
    TicksTo(60);
    race::EarlyEnd(cx, true);
    const SlipSheet sheet = QuarterMileSlip(g);
    EXPECT_EQ(sheet.rows[0].opponent, "Punainen valo");
    EXPECT_TRUE(sheet.rows[0].opponentRed);
    EXPECT_EQ(sheet.rows[0].player, "-");
    EXPECT_EQ(sheet.rows[7].player, "-");
}

TEST_F(QuarterMileSlipTest, TheSlipOpensOnlyOverAResult) {
    Launch();
    OpenQuarterMileSlip(cx);
    EXPECT_FALSE(g.tie.slip.open);
}

TEST_F(QuarterMileSlipTest, ACupHeatNamesTheOpponentFromTheBracket) {
    g.cup.visible = true;
    g.cup.ajo = "2";
    g.cup.Label[16] = g.Vorsti.Kuski;
    g.cup.Label[17] = "Matti Meikäläinen";
    EXPECT_EQ(QuarterMileSlip(g).opponentName, "Matti Meikäläinen");
    g.cup.ajo = "5";  // the cup is over: no heat to read
    EXPECT_EQ(QuarterMileSlip(g).opponentName, "Vastustaja");
}

// The 1000 m race fills its slip the same way.
class ThousandSlipTest : public GameTest {
protected:
    void SetUp() override {
        g.Vorsti.visible = true;
        g.Alku.Tehosteet = 0;
        g.Alku.Musiikit = 0;
        g.Alku.Taso = 2;
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Tuhatsarja = "4";
        g.Tuhatajoja = 10;
        g.Rengaskunto = 10;
        FitStockMosse(g);
        g.pitkä.vastus = "Picture2";
        g.pitkä.hp2 = "55";
        g.pitkä.hp2Tag = "3,5";
        g.Säädöt.Ilovarmuus = false;
        random.fallback = 0.5;  // no breakdowns, no sticker
        LaunchThousand(cx);
        ASSERT_TRUE(g.pitkä.visible);
    }
    void TicksTo(int count) {
        while (g.race.Lähtölaskuri < count && g.pitkä.Timer2.running()) ThousandPreStartTick(cx);
    }
};

TEST_F(ThousandSlipTest, AWholeRaceFillsBothLanes) {
    TicksTo(7);  // the opponent leaves at the green and runs three ticks alone
    ThousandKeyDown(cx, PitkäKey::Space);
    int ticks = 0;
    double top = 0;
    while (!g.pitkä.Tulos && ticks < 5000) {
        ThousandRaceTick(cx);
        ++ticks;
    }
    ASSERT_TRUE(g.pitkä.Tulos);
    const SlipState& s = g.pitkä.slip;
    EXPECT_DOUBLE_EQ(s.player.reaction, Num(g.pitkä.Reaktio));
    EXPECT_NEAR(s.player.reaction, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(s.opponent.reaction, 0);
    ASSERT_EQ(s.player.points.size(), static_cast<std::size_t>(ticks) + 1);
    // The opponent has the three ticks before the launch besides.
    ASSERT_EQ(s.opponent.points.size(), static_cast<std::size_t>(ticks) + 4);
    // The race's top speed is the top of the chart, and its time is the
    // slip's in whole seconds.
    const SlipSheet sheet = ThousandSlip(g);
    for (const auto& point : sheet.playerCurve) top = std::max(top, point.second);
    EXPECT_NEAR(top, Num(g.pitkä.Huippunopeus), 1e-9);
    EXPECT_GE(s.player.points.back().distance, 1000);
    for (const SlipRow& row : sheet.rows) EXPECT_NE(row.player, "-") << row.caption;
    EXPECT_EQ(static_cast<double>(Int(*SlipFigure(sheet.rows[5].player))), Num(g.pitkä.Loppuaika));
}

TEST_F(ThousandSlipTest, AFalseStartIsARedLight) {
    TicksTo(2);
    ThousandKeyDown(cx, PitkäKey::Space);
    ASSERT_TRUE(g.pitkä.Tulos);
    EXPECT_EQ(ThousandSlip(g).rows[0].player, "Punainen valo");
    OpenThousandSlip(cx);
    EXPECT_TRUE(g.pitkä.slip.open);
}

// Saving the picture.
class SlipPictureTest : public GameTest {
protected:
    SlipPictureTest() {
        g.Vuosi = 1987, g.Kuukausi = 3, g.Viikko = 2;
        g.Vorsti.Auto = "Picture2";
        g.tie.vastus = "Picture3";
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SlipPictureTest, ThePictureIsNamedByTheDatesTheRaceAndBothCars) {
    const SlipStamp when{2026, 12, 14, 21, 5, 9};
    const std::string name = "Aikakortti 2026-12-14 21.05.09 Varttimaili peli 1987-03 vk 2 " +
                             QuarterMileSlip(g).playerCar + " vs " + QuarterMileSlip(g).opponentCar;
    EXPECT_EQ(QuarterMileSlip(g).playerCar, "Mosse 1.0l");
    SaveSlipPicture(cx, SlipRace::QuarterMile, "PNG1", when);
    SaveSlipPicture(cx, SlipRace::QuarterMile, "PNG2", when);  // the same second: a second name
    const std::filesystem::path dir = std::filesystem::path(folder.root()) / "Data/Aikakortit";
    EXPECT_EQ(Read(dir / (name + ".png")), "PNG1");
    EXPECT_EQ(Read(dir / (name + " (2).png")), "PNG2");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text,
              "Aikakortti tallennettiin: Data/Aikakortit/" + name + " (2).png");
    // Nothing else was left in the folder (no temporary files).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);

    // The 1000 m names its own race and opponent.
    g.pitkä.vastus = "Picture3";
    SaveSlipPicture(cx, SlipRace::Thousand, "PNG3", when);
    EXPECT_NE(host.messages.back().text.find(" 1000 m peli 1987-03 vk 2 "), std::string::npos);
    EXPECT_EQ(SlipStampText(when), "14.12.2026 klo 21.05");
}

TEST_F(SlipPictureTest, CarNamesNeverLeadOutOfTheFolder) {
    // The player's own car is named by its picture file, which may carry
    // anything; the catalogue keeps its names.
    const std::string own[] = {"/home/x/../../etc/passwd.bmp",
                               "C:\\autot\\..\\Oma: \"?*<>|.bmp",
                               "..",
                               "   ",
                               "\x01\x7f.bmp",
                               std::string(300, 'a') + "\xc3\xa4.bmp"};
    SlipStamp when{2026, 1, 2, 3, 4, 5};
    for (const std::string& car : own) {
        SCOPED_TRACE(car);
        ++when.second;
        g.Vorsti.Auto = car;
        SlipSheet sheet = QuarterMileSlip(g);
        const std::string name = SlipFileName(when, sheet);
        EXPECT_EQ(name.find_first_of("/\\:*?\"<>|"), std::string::npos) << name;
        for (const char c : name) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << name;
        EXPECT_LT(name.size(), 200u);
        EXPECT_EQ(name.substr(name.size() - 4), ".png");
        // It stays one plain file right inside the folder.
        SaveSlipPicture(cx, SlipRace::QuarterMile, "PNG", when);
        ASSERT_EQ(host.messages.back().text, "Aikakortti tallennettiin: Data/Aikakortit/" + name);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder.root()) /
                                                     "Data/Aikakortit" / name));
    }
}

TEST_F(SlipPictureTest, AFolderThatCannotBeWrittenGivesAMessage) {
    // A file where the folder should be.
    std::filesystem::create_directories(std::filesystem::path(folder.root()) / "Data");
    std::ofstream(std::filesystem::path(folder.root()) / "Data/Aikakortit") << "x";
    SaveSlipPicture(cx, SlipRace::QuarterMile, "PNG", {});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Aikakorttia ei voitu tallentaa kansioon Data/Aikakortit.");
    SaveSlipPicture(cx, SlipRace::Thousand, "", {});  // nothing drawn: nothing written
    EXPECT_EQ(host.messages.size(), 2u);
}

// Many generated races through the real rules, each of its own seed: the
// slip agrees with what the race shows.

// The race's clock in seconds after each tick and where both cars were.
struct TickSample {
    double clock;
    double player;
    double opponent;
};

// The time the lane's car reached `mark` must lie within the tick in which
// the race moved it past the mark.
void ExpectWithinTheTick(const std::vector<TickSample>& samples, bool player, double mark,
                         const std::string& shown, double base) {
    const auto at = [player](const TickSample& s) { return player ? s.player : s.opponent; };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (at(samples[i]) < mark) continue;
        const auto t = SlipFigure(shown);
        ASSERT_TRUE(t.has_value()) << mark;
        EXPECT_GE(*t, samples[i - 1].clock + base - 0.0006) << mark;
        EXPECT_LE(*t, samples[i].clock + base + 0.0006) << mark;
        return;
    }
}

void ExpectRising(const std::vector<std::pair<double, double>>& curve) {
    for (std::size_t i = 1; i < curve.size(); ++i)
        EXPECT_GE(curve[i].second, curve[i - 1].second - 1e-9) << "at " << curve[i].first;
}

TEST(SlipOfGeneratedRaces, TheQuarterMileSlipAgreesWithTheRace) {
    int finished = 0, lost = 0, late = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        GeneratedRace r(seed);
        std::vector<TickSample> samples;
        const auto sample = [&](GameRecord& g) {
            // The race turns its count into seconds at the end.
            const double count = !g.tie.Tulos      ? Num(g.tie.Loppuaika)
                                 : samples.empty() ? 1
                                                   : samples.back().clock / 0.65 + 1;
            samples.push_back({0.65 * count, QuarterMileFeet(g.tie.sinäBox.Top),
                               QuarterMileFeet(g.tie.vastusBox.Top)});
        };
        r.afterTick = sample;
        r.QuarterMile();
        const GameRecord& g = r.g;
        const TieState& t = g.tie;
        const SlipSheet sheet = QuarterMileSlip(g);
        for (const auto* lane : {&t.slip.player, &t.slip.opponent})
            if (lane->started) {
                const auto& curve =
                    lane == &t.slip.player ? sheet.playerCurve : sheet.opponentCurve;
                ASSERT_FALSE(curve.empty());
                EXPECT_EQ(curve.front(), std::make_pair(0.0, 0.0));
            }
        if (!(t.Tulos && t.sinäBox.Top > kFinishLine && t.Loppuaika != "?")) continue;
        ++finished;

        // The time and the top speed of the result panel.
        const double time = *SlipFigure(SlipRowNamed(sheet, "1/4 mailin aika").player);
        EXPECT_NEAR(time, Num(t.Loppuaika), 0.0006);
        const double speed = *SlipFigure(SlipRowNamed(sheet, "1/4 mailin nopeus").player);
        EXPECT_NEAR(speed, t.Huippu, 0.05);
        if (t.Huippu > 0) {
            EXPECT_EQ(Num(t.Ennätysnopeus), t.Huippu);
        }

        // The winner reaches the line first.
        const auto other = SlipFigure(SlipRowNamed(sheet, "1/4 mailin aika").opponent);
        if (t.sinäBox.Top > t.vastusBox.Top) {
            if (other) {
                EXPECT_GT(*other, time);
            }
        } else {
            ++lost;
            ASSERT_TRUE(other.has_value());
            EXPECT_LT(*other, time);
        }

        // Each lane's marks are its own, on the race's clock.
        const double base = Num(t.Reaktio);
        const char* marks[] = {"60 ft", "330 ft", "1/8 mailin aika", "1000 ft"};
        const double feet[] = {60, 330, 660, 1000};
        for (int i = 0; i < 4; ++i) {
            ExpectWithinTheTick(samples, true, feet[i], SlipRowNamed(sheet, marks[i]).player, base);
            ExpectWithinTheTick(samples, false, feet[i], SlipRowNamed(sheet, marks[i]).opponent,
                                base);
        }
        if (t.slip.opponent.started && t.slip.opponent.reaction > t.slip.player.reaction) ++late;

        // Without nitrous or a breakdown the car only gains speed, and so
        // does its curve.
        if (!r.nitrous && t.Rikki.empty()) ExpectRising(sheet.playerCurve);
    }
    // The generated races cover what they are meant to.
    EXPECT_GT(finished, 150);
    EXPECT_GT(lost, 20);
    EXPECT_GT(late, 20);
}

TEST(SlipOfGeneratedRaces, TheThousandSlipAgreesWithTheRace) {
    int finished = 0, lost = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        GeneratedRace r(seed);
        std::vector<TickSample> samples;
        r.afterTick = [&](GameRecord& g) {
            const double count = !g.pitkä.Tulos    ? Num(g.pitkä.Loppuaika)
                                 : samples.empty() ? 1
                                                   : samples.back().clock / 0.65 + 1;
            samples.push_back({0.65 * count, 1000.0 - static_cast<double>(g.pitkä.matka), 0});
        };
        r.Thousand();
        const GameRecord& g = r.g;
        const PitkäState& p = g.pitkä;
        const SlipSheet sheet = ThousandSlip(g);
        for (const auto* curve : {&sheet.playerCurve, &sheet.opponentCurve})
            if (!curve->empty()) {
                EXPECT_EQ(curve->front(), std::make_pair(0.0, 0.0));
            }
        if (!(p.Tulos && p.Loppuaika != "?" && !p.slip.player.points.empty() &&
              p.slip.player.points.back().distance >= 1000))
            continue;
        ++finished;

        // The result panel shows the whole seconds of the slip's time.
        const double time = *SlipFigure(SlipRowNamed(sheet, "1000 m aika").player);
        EXPECT_EQ(static_cast<double>(Int(time)), Num(p.Loppuaika));

        // The winner reaches the line first; a dead heat is the player's.
        const auto other = SlipFigure(SlipRowNamed(sheet, "1000 m aika").opponent);
        const bool won = Num(p.Palkinto) > 0;
        EXPECT_EQ(won, p.sinäBox.Top >= p.vastusBox.Top);
        if (won) {
            if (other) {
                EXPECT_GE(*other, time);
            }
            if (other && p.sinäBox.Top > p.vastusBox.Top) {
                EXPECT_GT(*other, time);
            }
        } else {
            ++lost;
            ASSERT_TRUE(other.has_value());
            EXPECT_LT(*other, time);
        }

        // The player's marks lie in the ticks `matka` passed them.
        const char* marks[] = {"100 m", "200 m", "500 m aika"};
        const double metres[] = {100, 200, 500};
        for (int i = 0; i < 3; ++i)
            ExpectWithinTheTick(samples, true, metres[i], SlipRowNamed(sheet, marks[i]).player, 0);

        // The top of the chart is the race's top speed; without nitrous, a
        // breakdown or an empty tank the curve only rises.
        double top = 0;
        for (const auto& point : sheet.playerCurve) top = std::max(top, point.second);
        EXPECT_NEAR(top, Num(p.Huippunopeus), 1e-6);
        if (!r.nitrous && !r.breakdowns && !r.dry && p.Rikki.empty())
            ExpectRising(sheet.playerCurve);
    }
    EXPECT_GT(finished, 120);
    EXPECT_GT(lost, 20);
}

}  // namespace
}  // namespace vorsti::test
