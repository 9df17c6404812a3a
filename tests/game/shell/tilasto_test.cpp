// The driver's statistics: what a race close reads off the screens, how the
// races fold together, the file and its damage, and the panel's texts.
#include "game/shell/tilasto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/cars/vehicle_catalogue.h"
#include "game/core/numbers.h"
#include "game/racing/cup.h"
#include "game/racing/pitka.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_statistics.h"
#include "game/racing/race_support.h"
#include "game/racing/season.h"
#include "game/racing/slip.h"
#include "game/saves/statistics_file.h"
#include "game/shell/alku.h"
#include "game_fixture.h"
#include "statistics_fixture.h"
#include "stock_car.h"

namespace vorsti::test {

// The stock Mosse goes in before each test, so a result read off g has a car to be filed under.
// PlayedRaces inherits this, but its Fresh replaces the whole record afterwards.
void Statistics::SetUp() { FitStockMosse(g); }

namespace {

using Outcome = RaceResult::Outcome;

// ---------------------------------------------------------------------------
// What a close reads off the race screens.

struct ScreenCase {
    // Shown by SCOPED_TRACE when a check fails, since every row runs through the same assertions.
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // one writes its screen state into the record it is handed.
    void (*set)(GameRecord&);
    // Chooses the reader under test: ThousandResult, which looks at g.pitkä, or QuarterMileResult,
    // which looks at g.tie and, for the cups, at g.cup.
    bool thousand;
    RaceKind kind;
    Outcome outcome;
    bool falseStart;
    // Both in milliseconds. Empty means the race must yield no figure at all, which is not the
    // same as 0: a 1000 m reaction of 0 is a real one.
    std::optional<std::int32_t> reaction, time;
};

// Leaves the quarter-mile screen as a race run to the end does. The reaction is fixed at "0,82",
// so every row built with this expects 820. The two positions and the green flag are set
// independently, which lets a row put the cars level and still mark a loss.
void AtTheLine(TieState& t, int sinä, int vastus, bool green, const char* time) {
    t.Tulos = true;
    t.sinäBox.Top = sinä;
    t.vastusBox.Top = vastus;
    t.VoittajaGreen = green;
    t.Voittaja = green ? "Voittaja : X" : "Hävisit kilpailun!";
    t.Reaktio = "0,82";
    t.Loppuaika = time;
}

// The screens hold texts with a decimal comma and the results hold whole milliseconds: "14,47"
// becomes 14470, "13,9" becomes 13900 and "41" becomes 41000. Rows differ in small ways on
// purpose, because the same caption or time text can mean different outcomes.
const ScreenCase kScreenCases[] = {
    {"division race won at the line",
     [](GameRecord& g) { AtTheLine(g.tie, 8600, 8000, true, "14,47"); }, false, RaceKind::Division,
     Outcome::Won, false, 820, 14470},
    {"division race lost at the line",
     [](GameRecord& g) { AtTheLine(g.tie, 8550, 8900, false, "15,12"); }, false,
     RaceKind::Division, Outcome::Lost, false, 820, 15120},
    {"division race level at the line: a loss",
     [](GameRecord& g) { AtTheLine(g.tie, 8600, 8600, false, "15,12"); }, false,
     RaceKind::Division, Outcome::Lost, false, 820, 15120},
    {"the player's false start: neither, a red light, no reaction",
     [](GameRecord& g) {
         // The stale "0,7" must not reach the statistics as 700: a false start has no reaction,
         // whatever the label still says.
         g.tie.Tulos = true;
         g.tie.Voittaja = "Varaslähtö";
         g.tie.Reaktio = "0,7";  // left over from an earlier race
     },
     false, RaceKind::Division, Outcome::Undecided, true, {}, {}},
    {"given up with Esc: neither",
     [](GameRecord& g) {
         // The opponent is far ahead here, 10000 against 3000, yet giving up must not be read as a
         // loss from the positions.
         g.tie.Tulos = true;
         g.tie.sinäBox.Top = 3000;
         g.tie.vastusBox.Top = 10000;
         g.tie.Voittaja = "Keskeytit kilpailun";
     },
     false, RaceKind::Division, Outcome::Undecided, false, {}, {}},
    {"the opponent through before the launch: neither",
     [](GameRecord& g) {
         // The caption is the same one the lost rows carry, so the caption alone cannot decide a
         // loss. What differs is that the player never ran: no position, reaction or time is set
         // for him.
         g.tie.Tulos = true;
         g.tie.vastusBox.Top = 8100;
         g.tie.Voittaja = "Hävisit kilpailun!";
     },
     false, RaceKind::Division, Outcome::Undecided, false, {}, {}},
    {"the opponent's false start: won, but nobody ran",
     [](GameRecord& g) {
         // The win stands, but the "0" in Loppuaika is no finishing time. Read as one, it would
         // become an unbeatable best for the car.
         g.tie.Tulos = true;
         g.tie.sinäBox.Top = 8001;
         g.tie.VoittajaGreen = true;
         g.tie.Voittaja = "Vastustaja otti varaslähdön";
         g.tie.Loppuaika = "0";
     },
     false, RaceKind::Division, Outcome::Won, false, {}, {}},
    {"abandoned with Keskeytä: neither, no time",
     [](GameRecord& g) {
         // The "?" stands where a time would be and must give an empty time rather than a number.
         g.tie.Tulos = true;
         g.tie.sinäBox.Top = 4000;
         g.tie.Voittaja = "Keskeytit kilpailun";
         g.tie.Loppuaika = "?";
     },
     false, RaceKind::Division, Outcome::Undecided, false, {}, {}},
    {"champions' cup heat won",
     [](GameRecord& g) {
         // The race itself looks like any quarter mile; the visible cup table and its caption are
         // what turn the kind from Division into ChampionsCup.
         AtTheLine(g.tie, 8600, 8000, true, "13,9");
         g.cup.visible = true;
         g.cup.Caption = std::string(kChampionsCupCaption);
     },
     false, RaceKind::ChampionsCup, Outcome::Won, false, 820, 13900},
    {"class competition heat lost",
     [](GameRecord& g) {
         AtTheLine(g.tie, 8600, 8700, false, "13,9");
         g.cup.visible = true;
         // A different caption on the same table window selects the class competition, so the kind
         // depends on the text and not just on the window being up.
         g.cup.Caption = "Pikkuautojen sijoitustaulukko";
     },
     false, RaceKind::ClassCompetition, Outcome::Lost, false, 820, 13900},
    {"world cup heat given up level on the line: raced again, neither",
     [](GameRecord& g) {
         // Neither position is set, so nothing on the track separates the cars. The kind must
         // still come out as WorldCup although the heat has no outcome.
         g.tie.Tulos = true;
         g.tie.Voittaja = "Keskeytit kilpailun";
         g.cup.visible = true;
         g.cup.Caption = "U.S.A:n osakilpailun sijoitustaulukko";
     },
     false, RaceKind::WorldCup, Outcome::Undecided, false, {}, {}},
    {"1000 m won",
     [](GameRecord& g) {
         // The 1000 m has its own screen with its own flag and labels; g.tie stays untouched in
         // these rows.
         g.pitkä.Tulos = true;
         g.pitkä.VoittajaGreen = true;
         g.pitkä.Voittaja = "Voittaja : X";
         g.pitkä.Reaktio = "0,2";
         g.pitkä.Loppuaika = "41";
     },
     true, RaceKind::Thousand, Outcome::Won, false, 200, 41000},
    {"1000 m lost at the line",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = "Hävisit kilpailun!";
         // A reaction of "0" is valid on the 1000 m and must come through as 0, not as empty.
         g.pitkä.Reaktio = "0";
         g.pitkä.Loppuaika = "44";
     },
     true, RaceKind::Thousand, Outcome::Lost, false, 0, 44000},
    {"1000 m false start",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = std::string(thousand_texts::kFalseStart);
     },
     true, RaceKind::Thousand, Outcome::Undecided, true, {}, {}},
    {"1000 m given up with Esc",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = "Keskeytys!";
     },
     true, RaceKind::Thousand, Outcome::Undecided, false, {}, {}},
    {"1000 m abandoned",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = "Keskeytit kilpailun";
         g.pitkä.Loppuaika = "?";
         // A reaction is on the screen because the car did launch, but an abandoned race hands on
         // neither the reaction nor a time.
         g.pitkä.Reaktio = "0,3";
     },
     true, RaceKind::Thousand, Outcome::Undecided, false, {}, {}},
};

TEST_F(Statistics, TheCloseReadsTheResultOffTheScreens) {
    for (const ScreenCase& c : kScreenCases) {
        SCOPED_TRACE(c.what);
        // A new record for each row keeps one row's captions and positions from leaking into the
        // next. The car is fitted before the row's own changes, so the name checked at the end is
        // the same for all of them.
        GameRecord fresh;
        FitStockMosse(fresh);
        c.set(fresh);
        const RaceResult r = c.thousand ? ThousandResult(fresh) : QuarterMileResult(fresh);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.falseStart, c.falseStart);
        EXPECT_EQ(r.reaction, c.reaction);
        EXPECT_EQ(r.time, c.time);
        EXPECT_EQ(r.car, std::string(FindVehicle("Picture2")->name));
    }
}

// The name is the key under which best times are kept, so it is taken from the catalogue for a
// known picture and from the file name, without folder and extension, for the player's own
// picture.
TEST_F(Statistics, CarNames) {
    EXPECT_EQ(CarName(g), std::string(FindVehicle("Picture2")->name));
    g.Vorsti.Auto = "/kuvat/omat/Kuplavolkkari.bmp";
    EXPECT_EQ(CarName(g), "Kuplavolkkari");
    // The line feed and the 0x7f each become a single space, so the name stays on one line.
    g.Vorsti.Auto = "Auto\nrivi\x7f";
    EXPECT_EQ(CarName(g), "Auto rivi ");
    // In UTF-8 this is 59 + 2 = 61 bytes. A plain cut after 60 would keep half of the last letter,
    // so the whole letter is dropped and 59 bytes remain.
    g.Vorsti.Auto = std::string(59, 'a') + "ä";  // the cut falls inside "ä"
    EXPECT_EQ(CarName(g), std::string(59, 'a'));
    // An empty picture still gives a usable, non-empty name.
    g.Vorsti.Auto.clear();
    EXPECT_EQ(CarName(g), "?");
}

// ---------------------------------------------------------------------------
// Races folding together.

TEST_F(Statistics, RacesFoldIntoTheFigures) {
    // The mix covers each kind of race, two cars, races with and without figures, and an undecided
    // heat. Where no car is named, the result belongs to "Mosse". The third and eighth races are
    // lost and false starts at once, and count as both.
    const std::vector<RaceResult> races = {
        Result(RaceKind::Division, Outcome::Won, 820, 14470),
        Result(RaceKind::Division, Outcome::Lost, 660, 15000),
        Result(RaceKind::Division, Outcome::Lost, {}, {}, "Mosse", true),
        Result(RaceKind::Thousand, Outcome::Won, 200, 41000),
        Result(RaceKind::Thousand, Outcome::Lost, 0, 45000),
        Result(RaceKind::ChampionsCup, Outcome::Won, 700, 13900, "Kupla"),
        Result(RaceKind::ChampionsCup, Outcome::Undecided),
        Result(RaceKind::ClassCompetition, Outcome::Lost, {}, {}, "Kupla", true),
        Result(RaceKind::WorldCup, Outcome::Won, 900, 14100, "Kupla"),
        Result(RaceKind::WorldCup, Outcome::Lost, 950, 0, "Kupla"),  // no time: not a best
    };
    DriverStatistics s;
    // Folding goes one race at a time into the same object, as the closes do; bests, sums and
    // counts must come out right whichever race brought them.
    for (const RaceResult& r : races) Fold(s, r);

    // The quarter mile's starts and the 1000 m's apart.
    EXPECT_EQ(s.reactions[0], (Reactions{5, 820 + 660 + 700 + 900 + 950, 660}));
    // The best falls from 200 to 0, so 0 has to be accepted as a better reaction and not taken for
    // "none yet".
    EXPECT_EQ(s.reactions[1], (Reactions{2, 200 + 0, 0}));
    EXPECT_EQ(s.falseStarts, 2);
    // Indexed by RaceKind: Division, Thousand, ChampionsCup, ClassCompetition, WorldCup. The
    // undecided champions' cup heat adds to neither side, which leaves that entry at one win and
    // no loss.
    const std::array<WinsAndLosses, kRaceKinds> results = {
        WinsAndLosses{1, 2}, {1, 1}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(s.results, results);
    // Kupla's 13900 comes from the cup and beats its 14100 from the world cup, so quarter-mile
    // bests are shared by all the kinds run over that distance.
    const std::map<std::string, std::int32_t> quarter = {{"Mosse", 14470}, {"Kupla", 13900}};
    const std::map<std::string, std::int32_t> thousand = {{"Mosse", 41000}};
    EXPECT_EQ(s.bestQuarterMile, quarter);
    EXPECT_EQ(s.bestThousand, thousand);

    TilastoState t;
    ShowStatistics(t, s);
    // The quarter mile is left of the slash and the 1000 m right. The 1000 m best of 0 prints as
    // "0,00 s"; the dash is kept for no starts at all.
    EXPECT_EQ(t.parasReaktio, "0,66 s / 0,00 s");
    EXPECT_EQ(t.keskiReaktio, "0,81 s / 0,10 s");  // 4030 / 5 = 806 ms, 200 / 2
    EXPECT_EQ(t.varaslähdöt, "2");
    EXPECT_EQ(t.tulokset[0], "1 / 2");
    EXPECT_EQ(t.tulokset[1], "1 / 1");
    EXPECT_EQ(t.tulokset[4], "1 / 1");
    // The lines come in name order, not in the order raced: Mosse was folded first but stands
    // second. Kupla has no 1000 m time and shows a dash there.
    EXPECT_EQ(t.ajat, (std::vector<std::string>{"Kupla: 13,90 s / -", "Mosse: 14,47 s / 41,00 s"}));
}

TEST_F(Statistics, NoRacesShowNoReactionAndCountersStopAtTheTop) {
    TilastoState t;
    // With a count of 0 there is nothing to divide by, so the average must be a dash as well.
    ShowStatistics(t, DriverStatistics{});
    EXPECT_EQ(t.parasReaktio, "- / -");
    EXPECT_EQ(t.keskiReaktio, "- / -");
    EXPECT_EQ(t.tulokset[2], "0 / 0");
    EXPECT_TRUE(t.ajat.empty());

    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    DriverStatistics s;
    // The count is already full and the sum is 10 short of its top, so adding 400 would overflow.
    // Signed overflow is undefined in C++, so the figures have to stop at the limit.
    s.reactions[0] = {kMax, std::numeric_limits<std::int64_t>::max() - 10, 500};
    s.falseStarts = kMax;
    s.results[0] = {kMax, kMax};
    Fold(s, Result(RaceKind::Division, Outcome::Won, 400, {}, "M", true));
    Fold(s, Result(RaceKind::Division, Outcome::Lost, kMax));
    // The best still improves from 500 to 400 although the count and the sum can no longer move.
    // The second race's huge reaction must not worsen it.
    EXPECT_EQ(s.reactions[0], (Reactions{kMax, std::numeric_limits<std::int64_t>::max(), 400}));
    EXPECT_EQ(s.falseStarts, kMax);
    EXPECT_EQ(s.results[0].wins, kMax);
    EXPECT_EQ(s.results[0].losses, kMax);
    ShowStatistics(t, s);  // the average of huge figures still prints
    EXPECT_FALSE(t.keskiReaktio.empty());
}

// ---------------------------------------------------------------------------
// The file.

TEST_F(Statistics, ThePanelShowsTheFileAndSaysWhenItWasDamaged) {
    // The panel reads the file when it opens, so the sample has to be on disk first.
    ASSERT_TRUE(StoreStatistics(folder, Sample()));
    OpenTilasto(cx);
    EXPECT_TRUE(g.Tilasto.visible);
    EXPECT_EQ(g.Tilasto.parasReaktio, "0,82 s / 0,30 s");
    EXPECT_EQ(g.Tilasto.keskiReaktio, "0,82 s / 0,30 s");
    EXPECT_EQ(g.Tilasto.varaslähdöt, "1");
    EXPECT_EQ(g.Tilasto.tulokset[4], "0 / 1");
    EXPECT_TRUE(host.messages.empty());
    CloseTilasto(cx);
    EXPECT_FALSE(g.Tilasto.visible);

    // Overwrites the good file with text that is not statistics. The panel must still open, with
    // empty figures, and not show those left from the first opening.
    dir.write("Data/tilasto.txt", "roskaa");
    OpenTilasto(cx);
    EXPECT_TRUE(g.Tilasto.visible);
    EXPECT_EQ(g.Tilasto.parasReaktio, "- / -");
    EXPECT_EQ(g.Tilasto.varaslähdöt, "0");
    // The first opening left no messages, so this single one belongs to the damaged file.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kStatisticsDamaged);
}

// ---------------------------------------------------------------------------
// The hook in the race closes.

TEST_F(Statistics, EveryRaceCloseFoldsItsResultIn) {
    ReadyForAQuarterMile(g);
    // A fixed draw once nothing is scripted keeps the run the same each time.
    random.fallback = 0.5;
    g.Vorsti.visible = true;
    // A quarter mile run to the line.
    LaunchQuarterMile(cx);
    while (g.tie.Timer2.running() && g.race.Lähtölaskuri < 82) PreStartTick(cx);
    // The countdown stands at 82 here, two ticks after the green at 80, so pressing Space now
    // gives the 820 ms expected below.
    for (int i = 0; i < 20; ++i) RaceKeyDown(cx, RaceKey::Up);
    RaceKeyDown(cx, RaceKey::Space);
    // The bound turns a race that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 5000 && !g.tie.Tulos; ++i) RaceTick(cx);
    ASSERT_TRUE(g.tie.Tulos);
    // Being through the line is what makes the outcome count as won or lost, so the checks after
    // the close depend on it.
    ASSERT_GT(g.tie.sinäBox.Top, kFinishLine);
    // The winner and the time are copied before the close, so the file can be compared with what
    // the screen showed.
    const bool won = g.tie.VoittajaGreen;
    const std::string time = g.tie.Loppuaika;
    CloseRace(cx);
    DriverStatistics s = LoadStatistics(folder);
    EXPECT_EQ(s.results[0].wins + s.results[0].losses, 1);
    EXPECT_EQ(s.results[0].wins, won ? 1 : 0);
    EXPECT_EQ(s.reactions[0], (Reactions{1, 820, 820}));
    ASSERT_EQ(s.bestQuarterMile.size(), 1u);
    // The time counts for the car whether the race was won or lost. Rounding is needed because a
    // decimal such as 14,47 times 1000 may land just beside the whole number in floating point.
    EXPECT_EQ(s.bestQuarterMile.begin()->second, std::lround(1000 * race::Num(time)));

    // A 1000 m abandoned on the lights.
    g.Tuhatsarja = "4";
    g.Tuhatajoja = 10;
    g.Vorsti.visible = true;
    LaunchThousand(cx);
    // Without the 1000 m screen up, the keys below would do nothing and the checks for zero would
    // pass for the wrong reason.
    ASSERT_TRUE(g.pitkä.visible);
    ThousandPreStartTick(cx);
    ThousandKeyDown(cx, PitkäKey::Esc);
    CloseThousand(cx);
    s = LoadStatistics(folder);
    EXPECT_EQ(s.results[1], (WinsAndLosses{0, 0}));  // given up: neither
    EXPECT_EQ(s.reactions[1].count, 0);
    EXPECT_TRUE(s.bestThousand.empty());

    // A close with no result up (nothing raced) adds nothing.
    CloseRace(cx);
    // The whole record is compared, so counting the earlier quarter mile a second time would show
    // in one figure or another.
    EXPECT_EQ(LoadStatistics(folder), s);
}

TEST_F(Statistics, TheHookChangesNothingTheCloseDoesEvenWhenItCannotWrite) {
    // The same race closed twice: once with a statistics file that cannot be
    // written (a folder stands in its place), once without the statistics
    // ever having been there.
    struct Twin {
        // The order of the members matters: cx is built from g, random, host and folder, and
        // folder from dir, so each must already exist when the next is initialised.
        GameRecord g;
        ScriptedRandom random{0.3, 0.6, 0.2, 0.9, 0.1, 0.4, 0.7, 0.5, 0.8, 0.35, 0.65, 0.15};
        RecordingHost host;
        TempFolder dir;
        Folder folder{dir.path()};
        Context cx{g, random, host, folder};
    };
    auto run = [](bool blocked) {
        // Kept on the heap because cx refers to its neighbours in the same object; only the
        // pointer is handed back, so those references stay good.
        auto t = std::make_unique<Twin>();
        ReadyForAQuarterMile(t->g);
        t->random.fallback = 0.5;
        // The finished race is written straight onto the screen instead of being driven, so both
        // twins enter the close in an identical state.
        AtTheLine(t->g.tie, 8600, 8000, true, "14,47");
        t->g.tie.visible = true;
        if (blocked) std::filesystem::create_directories(t->dir.path() / "Data" / "tilasto.txt");
        CloseRace(t->cx);
        return t;
    };
    const auto a = run(false);
    const auto b = run(true);
    // Equal draws used and equal draws left show that the hook takes nothing from the random
    // source; otherwise everything drawn afterwards would shift.
    EXPECT_EQ(a->random.left(), b->random.left());
    EXPECT_EQ(a->random.draws, b->random.draws);
    // Equal calls also mean that a failed write is silent at the close: no extra message appears
    // for the player.
    EXPECT_EQ(a->host.calls, b->host.calls);
    EXPECT_EQ(a->host.messages.size(), b->host.messages.size());
    EXPECT_EQ(a->g.Raha, b->g.Raha);
    EXPECT_EQ(a->g.Ajoja, b->g.Ajoja);
    EXPECT_EQ(a->g.tie.visible, b->g.tie.visible);
    EXPECT_EQ(a->g.Vorsti.visible, b->g.Vorsti.visible);
    EXPECT_EQ(a->g.tie.Hp2, b->g.tie.Hp2);
    // Shows that the first twin really did record its win, so the comparison is between a write
    // that worked and one that failed.
    EXPECT_EQ(LoadStatistics(a->folder).results[0].wins, 1);
    EXPECT_TRUE(std::filesystem::is_directory(b->dir.path() / "Data" / "tilasto.txt"));
}

// ---------------------------------------------------------------------------
// Races played through the rules: every way a race ends counts as the hub
// counts it, and each race's starts stay its own.

class PlayedRaces : public Statistics {
public:
    // The endings below play through these.
    using Statistics::cx;
    using Statistics::g;
    using Statistics::random;

    // A fresh player on the hub, ready for either race.
    void Fresh() {
        // Assigns into the existing g instead of making another, because cx already refers to it.
        // The statistics file is not cleared, so tests that call this repeatedly compare figures
        // before and after.
        g = GameRecord{};
        ReadyForAQuarterMile(g);
        MeetTheFixedThousandOpponent(g);
        random.fallback = 0.5;
        g.Alku.visible = false;
        g.Vorsti.visible = true;
    }
    // The quarter mile launched with the revs up, two ticks after the green.
    void QuarterMileUnderWay() {
        LaunchQuarterMile(cx);
        // A failed ASSERT leaves just this helper and not the calling test; the callers check
        // Tulos themselves before they go on.
        ASSERT_TRUE(g.tie.visible);
        while (g.tie.Timer2.running() && g.race.Lähtölaskuri < 82) PreStartTick(cx);
        for (int i = 0; i < 20; ++i) RaceKeyDown(cx, RaceKey::Up);
        RaceKeyDown(cx, RaceKey::Space);
        ASSERT_TRUE(g.tie.Timer1.running());
    }
    void RaceTicks(int n) {
        // Stops as soon as a result is up, so a large n means "until the race ends" and a small
        // one leaves it under way.
        for (int i = 0; i < n && !g.tie.Tulos; ++i) RaceTick(cx);
    }
    // The 1000 m launched on the green tick.
    void ThousandUnderWay() {
        LaunchThousand(cx);
        ASSERT_TRUE(g.pitkä.visible);
        while (g.race.Lähtölaskuri < 4) ThousandPreStartTick(cx);
        // Pressed when the count reaches 4, the green tick, which makes the reaction exactly 0.
        ThousandKeyDown(cx, PitkäKey::Space);
        ASSERT_TRUE(g.pitkä.Timer1.running());
    }
    void ThousandTicks(int n) {
        for (int i = 0; i < n && !g.pitkä.Tulos; ++i) ThousandRaceTick(cx);
    }
};

// The hub and the statistics keep separate tallies, written at different moments. Each ending is
// played through the real rules and both tallies must move by the same amount.
TEST_F(PlayedRaces, AQuarterMileCountsAsTheHubCountsIt) {
    const struct {
        const char* what;
        void (*play)(PlayedRaces&);
        int counted;  // on the hub, won or lost
    } endings[] = {
        {"run to the line",
         [](PlayedRaces& t) {
             t.QuarterMileUnderWay();
             t.RaceTicks(5000);
         },
         1},
        {"given up with Esc under way",
         [](PlayedRaces& t) {
             t.QuarterMileUnderWay();
             t.RaceTicks(10);
             RaceKeyDown(t.cx, RaceKey::Esc);
         },
         0},
        {"broken down, then Keskeytä",
         [](PlayedRaces& t) {
             t.QuarterMileUnderWay();
             // The next tick's draws: the car breaks, the opponent not, the engine goes.
             for (double v : {0.0, 0.5, 0.0}) t.random.push(v);
             // A single tick uses up the three scripted draws. Further ticks would fall back to
             // 0.5.
             t.RaceTicks(1);
             ASSERT_TRUE(t.g.tie.Keskeytä);
             // Keskeytä only offers the way out; the result goes up through AbortRace, and the
             // close needs that result.
             AbortRace(t.cx);
         },
         0},
        {"out of fuel, then Keskeytä",
         [](PlayedRaces& t) {
             t.QuarterMileUnderWay();
             t.RaceTicks(5);
             // Set directly so the next tick runs the car out of fuel, without driving a whole
             // tank empty.
             t.g.spon.Bensa = 2220;
             t.RaceTicks(1);
             ASSERT_TRUE(t.g.tie.Keskeytä);
             AbortRace(t.cx);
         },
         0},
        {"a false start",
         [](PlayedRaces& t) {
             LaunchQuarterMile(t.cx);
             while (t.g.race.Lähtölaskuri < 30) PreStartTick(t.cx);
             // The count is 30 and the green comes at 80, so this launch is early.
             RaceKeyDown(t.cx, RaceKey::Space);
         },
         0},
        {"given up with Esc on the lights",
         [](PlayedRaces& t) {
             LaunchQuarterMile(t.cx);
             while (t.g.race.Lähtölaskuri < 30) PreStartTick(t.cx);
             RaceKeyDown(t.cx, RaceKey::Esc);
         },
         0},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.what);
        Fresh();
        // The hub counts at the end of the race, the statistics at its close.
        auto count = [](const std::string& caption) {
            // The hub keeps its tallies as caption texts, so they have to be turned into numbers
            // before they can be subtracted.
            return static_cast<int>(NumberOr0(caption));
        };
        // Read before the race is played, because the hub's captions change when the race ends and
        // not when it is closed.
        const int wins = count(g.Vorsti.voitto), losses = count(g.Vorsti.tappio);
        const WinsAndLosses before = LoadStatistics(folder).results[0];
        e.play(*this);
        // Without a result up the close adds nothing, and the endings that expect 0 would pass
        // without testing anything.
        ASSERT_TRUE(g.tie.Tulos);
        CloseRace(cx);
        const WinsAndLosses after = LoadStatistics(folder).results[0];
        const int hubWins = count(g.Vorsti.voitto) - wins;
        const int hubLosses = count(g.Vorsti.tappio) - losses;
        // The sum is checked rather than the winner, since who wins the full run is not fixed by
        // the test; the two lines after it then compare the sides one by one.
        EXPECT_EQ(hubWins + hubLosses, e.counted);
        EXPECT_EQ(after.wins - before.wins, hubWins);
        EXPECT_EQ(after.losses - before.losses, hubLosses);
    }
}

TEST_F(PlayedRaces, A1000mGivenUpOrAbandonedIsNeitherWonNorLost) {
    const struct {
        const char* what;
        void (*play)(PlayedRaces&);
        int counted;
    } endings[] = {
        {"run to the line",
         [](PlayedRaces& t) {
             t.ThousandUnderWay();
             t.ThousandTicks(5000);
         },
         1},
        {"given up with Esc under way",
         [](PlayedRaces& t) {
             t.ThousandUnderWay();
             t.ThousandTicks(10);
             ThousandKeyDown(t.cx, PitkäKey::Esc);
         },
         0},
        {"out of fuel, then Keskeytä",
         [](PlayedRaces& t) {
             t.ThousandUnderWay();
             t.ThousandTicks(5);
             t.g.spon.Bensa = 2220;
             t.ThousandTicks(1);
             ASSERT_TRUE(t.g.pitkä.Keskeytä);
             AbortThousand(t.cx);
         },
         0},
        {"a false start",
         [](PlayedRaces& t) {
             LaunchThousand(t.cx);
             // One tick is short of the count of 4 that ThousandUnderWay waits for, so Space here
             // is a false start.
             ThousandPreStartTick(t.cx);
             ThousandKeyDown(t.cx, PitkäKey::Space);
         },
         0},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.what);
        Fresh();
        e.play(*this);
        ASSERT_TRUE(g.pitkä.Tulos);
        // Reading this after the play is early enough, because the file changes at the close and
        // not during the race.
        const WinsAndLosses before = LoadStatistics(folder).results[1];
        CloseThousand(cx);
        const WinsAndLosses after = LoadStatistics(folder).results[1];
        EXPECT_EQ(after.wins - before.wins + after.losses - before.losses, e.counted);
    }
}

TEST_F(PlayedRaces, EachRaceKeepsItsOwnReactions) {
    // Both launched right at the green: the quarter mile shows 0,82 (its
    // green is at 0,80), the 1000 m 0 (its green is at 0).
    Fresh();
    QuarterMileUnderWay();
    RaceTicks(5000);
    ASSERT_GT(g.tie.sinäBox.Top, kFinishLine);
    CloseRace(cx);
    Fresh();
    ThousandUnderWay();
    ThousandTicks(5000);
    ASSERT_TRUE(g.pitkä.Tulos);
    CloseThousand(cx);

    const DriverStatistics s = LoadStatistics(folder);
    EXPECT_EQ(s.reactions[static_cast<std::size_t>(Start::QuarterMile)], (Reactions{1, 820, 820}));
    // The count of 1 is what tells a perfect reaction of 0 from no start at all. One shared figure
    // would make 0 the best for both distances and halve the average.
    EXPECT_EQ(s.reactions[static_cast<std::size_t>(Start::Thousand)], (Reactions{1, 0, 0}));
    OpenTilasto(cx);
    EXPECT_EQ(g.Tilasto.parasReaktio, "0,82 s / 0,00 s");
    EXPECT_EQ(g.Tilasto.keskiReaktio, "0,82 s / 0,00 s");
}

// ---------------------------------------------------------------------------
// The panel's reset.

TEST_F(Statistics, TheResetAsksFirstAndEmptiesTheFileInOneStep) {
    ASSERT_TRUE(StoreStatistics(folder, Sample()));
    // The raw text is kept so that answering No can be checked byte for byte, not just by the
    // figures it decodes to.
    const std::string stored = dir.read("Data/tilasto.txt");
    OpenTilasto(cx);

    host.answers = {Answer::No};
    ResetTilasto(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kResetQuestion);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dir.read("Data/tilasto.txt"), stored);
    EXPECT_EQ(g.Tilasto.varaslähdöt, "1");

    host.answers = {Answer::Yes};
    ResetTilasto(cx);
    EXPECT_EQ(host.messages.size(), 2u);
    // Starts as true so that the load itself has to clear it.
    bool damaged = true;
    EXPECT_EQ(LoadStatistics(folder, &damaged), DriverStatistics{});
    EXPECT_FALSE(damaged);  // a file of empty statistics, not a missing one
    // The open panel is refreshed by the reset, with no need to close it and open it again.
    EXPECT_EQ(g.Tilasto.varaslähdöt, "0");
    EXPECT_EQ(g.Tilasto.tulokset[0], "0 / 0");
    EXPECT_TRUE(g.Tilasto.ajat.empty());
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "Data"))
        names.push_back(e.path().filename().string());
    // Any helper file used while writing must be gone afterwards; the statistics file alone
    // remains.
    EXPECT_EQ(names, std::vector<std::string>{"tilasto.txt"});
}

TEST_F(Statistics, AResetThatCannotWriteSaysSoAndKeepsTheFigures) {
    ASSERT_TRUE(StoreStatistics(folder, Sample()));
    OpenTilasto(cx);
    // A folder has taken the file's place since: nothing can replace it.
    std::filesystem::remove(dir.path() / "Data" / "tilasto.txt");
    // Writing a file below that path turns tilasto.txt into a folder with something in it, which a
    // file cannot be renamed over.
    dir.write("Data/tilasto.txt/x", "x");
    host.answers = {Answer::Yes};
    ResetTilasto(cx);
    // The question comes first and the failure second. A reset that succeeds shows the question
    // alone.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, kResetFailed);
    EXPECT_EQ(dir.read("Data/tilasto.txt/x"), "x");
    // The panel keeps the sample's figures, so it is not emptied before the write has worked.
    EXPECT_EQ(g.Tilasto.varaslähdöt, "1");
}

// ---------------------------------------------------------------------------
// One folder for the player's files.

TEST_F(Statistics, ThePlayersFilesGoUnderDataBesideTheNameFilesFolder) {
    // The game folder holds both: "data" for the name files and settings,
    // "Data" for the saved games.
    dir.write("data/Divari5.div", "V.Huono - Renault Sport\r\n");
    dir.write("Data/Tilanteet/Peli.sav", "1\r\n");
    ASSERT_TRUE(StoreStatistics(folder, Sample()));
    SaveSlipPicture(cx, SlipRace::QuarterMile, "png", SlipStamp{2026, 12, 15, 4, 44, 0});
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "Data" / "tilasto.txt"));
    // "data" and "Data" are two folders here, which takes a file system that tells upper case from
    // lower. The slip and the statistics must both choose the capital one.
    EXPECT_EQ(std::filesystem::exists(dir.path() / "data" / "tilasto.txt"), false);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "data" / "Aikakortit"), false);
    ASSERT_TRUE(std::filesystem::is_directory(dir.path() / "Data" / "Aikakortit"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "Data" / "Aikakortit"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(LoadStatistics(folder), Sample());
}

TEST_F(Statistics, TheStartMovesWhatEarlierVersionsLeftInData) {
    // Kept as encoded text so that the move can be checked for leaving the contents exactly as
    // they were.
    const std::string older = EncodeStatistics(Sample());
    dir.write("data/Divari5.div", "V.Huono - Renault Sport\r\n");
    dir.write("data/tilasto.txt", older);
    dir.write("data/Aikakortit/a.png", "old a");
    dir.write("data/Aikakortit/b.png", "old b");
    dir.write("Data/Aikakortit/b.png", "new b");  // saved since: it stays
    AlkuStartUp(cx);

    EXPECT_EQ(dir.read("Data/tilasto.txt"), older);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "tilasto.txt"));
    EXPECT_EQ(dir.read("Data/Aikakortit/a.png"), "old a");
    // The file is moved, not copied. Where the name is already taken, as with b.png, both files
    // stay where they are and neither is lost.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "Aikakortit" / "a.png"));
    EXPECT_EQ(dir.read("Data/Aikakortit/b.png"), "new b");
    EXPECT_EQ(dir.read("data/Aikakortit/b.png"), "old b");
    // Name files belong in "data", so the move has to pick out the player's files and not empty
    // the folder.
    EXPECT_EQ(dir.read("data/Divari5.div"), "V.Huono - Renault Sport\r\n");
    EXPECT_EQ(LoadStatistics(folder), Sample());

    // An older file left behind never replaces the newer one, nor is it what
    // the game reads.
    dir.write("data/tilasto.txt", "Vorsti tilasto 1\n");
    AlkuStartUp(cx);
    EXPECT_EQ(dir.read("Data/tilasto.txt"), older);
    EXPECT_EQ(LoadStatistics(folder), Sample());

    // A game folder with only "data" keeps everything in it.
    TempFolder only;
    only.write("data/tilasto.txt", older);
    only.write("data/Aikakortit/c.png", "c");
    const Folder onlyFolder(only.path());
    // Called directly, since this second folder has no Context of its own for AlkuStartUp.
    MoveEarlierPlayerFiles(onlyFolder);
    EXPECT_EQ(only.read("data/tilasto.txt"), older);
    EXPECT_EQ(only.read("data/Aikakortit/c.png"), "c");
    // With no "Data" beside it, "data" is also the folder that the statistics are read from, so
    // leaving the file in place loses nothing.
    EXPECT_EQ(LoadStatistics(onlyFolder), Sample());
}

}  // namespace
}  // namespace vorsti::test
