// The time slip: marks read off hand-made traces with known answers, and the
// trace the real races fill, for both lanes, a false start on either side, a
// car that never moves and one that breaks down; saving the picture.
#include "game/racing/slip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/racing/pitka.h"
#include "game/racing/race_support.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

using race::Num;

// A lane that left with reaction 0,5 s and ran these (feet, km/h) ticks.
SlipLane Lane(std::initializer_list<std::pair<double, double>> ticks, double reaction = 0.5) {
    SlipLane lane;
    StartLane(lane, reaction);
    for (const auto& [d, v] : ticks) AddTick(lane, d, v);
    return lane;
}

// Ticks of 0,65 s: 40, 200, 500, 900 and 1400 ft.
SlipLane HandMade() { return Lane({{40, 30}, {200, 70}, {500, 110}, {900, 150}, {1400, 190}}); }

struct MarkCase {
    double distance;
    double seconds;
    double kmh;
};

TEST(SlipMarks, TimesAndSpeedsAreInterpolatedBetweenTheTicksAroundTheMark) {
    const SlipLane lane = HandMade();
    // By hand: the share of the way between the two ticks, times 0,65 s.
    const MarkCase cases[] = {
        {0, 0, 0},       // the line itself
        {40, 0.65, 30},  // exactly on a tick
        {60, 0.65 + 0.65 * 20 / 160, 30 + 40 * 20.0 / 160},
        {330, 1.30 + 0.65 * 130 / 300, 70 + 40 * 130.0 / 300},
        {660, 1.95 + 0.65 * 0.4, 126},
        {1000, 2.60 + 0.65 * 0.2, 158},
        {1320, 2.60 + 0.65 * 0.84, 183.6},
        {1400, 3.25, 190},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(TimeAt(lane, c.distance).has_value());
        EXPECT_NEAR(*TimeAt(lane, c.distance), c.seconds, 1e-9);
        EXPECT_NEAR(*SpeedAt(lane, c.distance), c.kmh, 1e-9);
    }
    EXPECT_FALSE(TimeAt(lane, 1400.5).has_value());
    EXPECT_FALSE(SpeedAt(lane, 1400.5).has_value());
}

TEST(SlipMarks, TheSheetShowsBothLanesRowByRow) {
    SlipState s;
    s.player = HandMade();
    const SlipSheet sheet = MakeSlip(s, SlipRace::QuarterMile, "Sinä - Racing team", "Vastustaja");
    ASSERT_EQ(sheet.rows.size(), 8u);
    const std::pair<const char*, const char*> expected[] = {
        {"Reaktioaika", "0,500 s"},
        {"60 ft", "0,731 s"},
        {"330 ft", "1,582 s"},
        {"1/8 mailin aika", "2,210 s"},
        {"1/8 mailin nopeus", "126,0 km/h"},
        {"1000 ft", "2,730 s"},
        {"1/4 mailin aika", "3,146 s"},
        {"1/4 mailin nopeus", "183,6 km/h"},
    };
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        EXPECT_EQ(sheet.rows[i].caption, expected[i].first);
        EXPECT_EQ(sheet.rows[i].player, expected[i].second) << expected[i].first;
        // The opponent never left the line: nothing to show, not even a reaction.
        EXPECT_EQ(sheet.rows[i].opponent, "-") << expected[i].first;
    }
    EXPECT_EQ(sheet.unit, "ft");
    EXPECT_EQ(sheet.finish, 1320);
    // The curve runs from the line to the finish, cut where the line is crossed.
    ASSERT_EQ(sheet.playerCurve.size(), 6u);
    EXPECT_EQ(sheet.playerCurve.front(), std::make_pair(0.0, 0.0));
    EXPECT_DOUBLE_EQ(sheet.playerCurve.back().first, 1320);
    EXPECT_NEAR(sheet.playerCurve.back().second, 183.6, 1e-9);
    EXPECT_TRUE(sheet.opponentCurve.empty());
}

TEST(SlipMarks, AStandingCarABreakdownAndARedLight) {
    SlipState s;
    // Left the line and never moved: every mark is "-", the reaction stands.
    s.player = Lane({{0, 0}, {0, 0}, {0, 0}});
    // Broke down at 700 ft: the marks before count, the rest are "-".
    s.opponent = Lane({{100, 60}, {400, 100}, {700, 80}, {700, 0}, {700, 0}}, 0.82);
    SlipSheet sheet = MakeSlip(s, SlipRace::QuarterMile, "A", "B");
    EXPECT_EQ(sheet.rows[0].player, "0,500 s");
    EXPECT_EQ(sheet.rows[0].opponent, "0,820 s");
    for (std::size_t i = 1; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].player, "-") << sheet.rows[i].caption;
    EXPECT_EQ(sheet.rows[3].opponent, "1,863 s");  // 660 ft: 1,30 + 0,65·260/300
    EXPECT_EQ(sheet.rows[4].opponent, "82,7 km/h");
    for (std::size_t i = 5; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].opponent, "-") << sheet.rows[i].caption;
    EXPECT_EQ(sheet.playerCurve.size(), 4u);

    // A false start is a red light whatever the lane did.
    s.player.falseStart = true;
    sheet = MakeSlip(s, SlipRace::QuarterMile, "A", "B");
    EXPECT_EQ(sheet.rows[0].player, "Punainen valo");
    EXPECT_TRUE(sheet.rows[0].playerRed);
    EXPECT_FALSE(sheet.rows[0].opponentRed);
}

TEST(SlipMarks, TheThousandHasItsOwnMarksInMetres) {
    SlipState s;
    s.player = Lane({{150, 100}, {400, 150}, {700, 200}, {1003, 250}}, 0.3);
    const SlipSheet sheet = MakeSlip(s, SlipRace::Thousand, "A", "B");
    const char* captions[] = {"Reaktioaika",  "100 m",       "200 m",        "500 m aika",
                              "500 m nopeus", "1000 m aika", "1000 m nopeus"};
    ASSERT_EQ(sheet.rows.size(), std::size(captions));
    for (std::size_t i = 0; i < sheet.rows.size(); ++i)
        EXPECT_EQ(sheet.rows[i].caption, captions[i]);
    EXPECT_EQ(sheet.rows[1].player, "0,433 s");     // 0,65·100/150
    EXPECT_EQ(sheet.rows[3].player, "1,517 s");     // 1,30 + 0,65·100/300
    EXPECT_EQ(sheet.rows[4].player, "166,7 km/h");  // 150 + 50/3
    EXPECT_EQ(sheet.rows[5].player, "2,594 s");     // 1,95 + 0,65·300/303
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
    // One point a race tick after the line; the last is past the finish.
    ASSERT_EQ(s.player.points.size(), static_cast<std::size_t>(raceTicks) + 1);
    EXPECT_NEAR(s.player.points.back().seconds, 0.65 * raceTicks, 1e-9);
    EXPECT_NEAR(s.player.points.back().distance, g.tie.sinäBox.Top * 1320.0 / 8500, 1e-9);
    // The speed shown is the race's own top speed figure (the draw after the
    // line adds Int(4·0,5) − 2 = 0 here).
    EXPECT_DOUBLE_EQ(s.player.points.back().kmh, g.tie.Huippu);

    const auto quarter = TimeAt(s.player, 1320);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_GT(*quarter, 0.65 * (raceTicks - 1));
    EXPECT_LE(*quarter, 0.65 * raceTicks);

    const SlipSheet sheet = QuarterMileSlip(g);
    EXPECT_EQ(sheet.playerName, g.Vorsti.Kuski);
    EXPECT_EQ(sheet.opponentName, "Vastustaja");
    for (const SlipRow& row : sheet.rows) EXPECT_NE(row.player, "-") << row.caption;
    EXPECT_NE(sheet.rows[1].opponent, "-");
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
    // The race's top speed is the highest speed the slip saw.
    for (const SlipPoint& p : s.player.points) top = std::max(top, p.kmh);
    EXPECT_DOUBLE_EQ(top, Num(g.pitkä.Huippunopeus));
    // The line is where `matka` ran out; the winner is the one ahead.
    EXPECT_GE(s.player.points.back().distance, 1000);
    const bool won = Num(g.pitkä.Palkinto) > 0;
    EXPECT_EQ(TimeAt(s.opponent, 1000).has_value() && s.opponent.points.back().distance > 1000,
              !won);
    const SlipSheet sheet = ThousandSlip(g);
    for (const SlipRow& row : sheet.rows) EXPECT_NE(row.player, "-") << row.caption;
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
class SlipPictureTest : public GameTest {};

TEST_F(SlipPictureTest, ThePictureGoesToItsFolderUnderTheDateAndTime) {
    const SlipStamp when{2026, 12, 14, 21, 5, 9};
    EXPECT_EQ(SlipFileName(when), "Aikakortti 2026-12-14 21.05.09.png");
    SaveSlipPicture(cx, "PNG1", when);
    SaveSlipPicture(cx, "PNG2", when);  // the same second: a second name
    const std::filesystem::path dir = std::filesystem::path(folder.root()) / "Data/Aikakortit";
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(dir / "Aikakortti 2026-12-14 21.05.09.png"), "PNG1");
    EXPECT_EQ(read(dir / "Aikakortti 2026-12-14 21.05.09 (2).png"), "PNG2");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text,
              "Aikakortti tallennettiin: Data/Aikakortit/Aikakortti 2026-12-14 21.05.09 (2).png");
    // Nothing else was left in the folder (no temporary files).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST_F(SlipPictureTest, AFolderThatCannotBeWrittenGivesAMessage) {
    // A file where the folder should be.
    std::filesystem::create_directories(std::filesystem::path(folder.root()) / "Data");
    std::ofstream(std::filesystem::path(folder.root()) / "Data/Aikakortit") << "x";
    SaveSlipPicture(cx, "PNG", {});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Aikakorttia ei voitu tallentaa kansioon Data/Aikakortit.");
    SaveSlipPicture(cx, "", {});  // nothing drawn: nothing written
    EXPECT_EQ(host.messages.size(), 2u);
}

}  // namespace
}  // namespace vorsti::test
