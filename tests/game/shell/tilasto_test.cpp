// The driver's statistics: what a race close reads off the screens, how the
// races fold together, the file and its damage, and the panel's texts.
#include "game/shell/tilasto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/cars/vehicle_catalogue.h"
#include "game/racing/cup.h"
#include "game/racing/pitka.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/racing/season.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti::test {
namespace {

using Outcome = RaceResult::Outcome;

class Statistics : public GameTest {
protected:
    void SetUp() override { FitStockMosse(g); }
};

// ---------------------------------------------------------------------------
// What a close reads off the race screens.

struct ScreenCase {
    const char* what;
    void (*set)(GameRecord&);
    bool thousand;
    RaceKind kind;
    Outcome outcome;
    bool falseStart;
    std::optional<std::int32_t> reaction, time;
};

void AtTheLine(TieState& t, int sinä, int vastus, bool green, const char* time) {
    t.Tulos = true;
    t.sinäBox.Top = sinä;
    t.vastusBox.Top = vastus;
    t.VoittajaGreen = green;
    t.Voittaja = green ? "Voittaja : X" : "Hävisit kilpailun!";
    t.Reaktio = "0,82";
    t.Loppuaika = time;
}

const ScreenCase kScreenCases[] = {
    {"division race won at the line",
     [](GameRecord& g) { AtTheLine(g.tie, 8600, 8000, true, "14,47"); }, false, RaceKind::Division,
     Outcome::Won, false, 820, 14470},
    {"division race lost at the line",
     [](GameRecord& g) { AtTheLine(g.tie, 8550, 8900, false, "15,12"); }, false,
     RaceKind::Division, Outcome::Lost, false, 820, 15120},
    {"the player's false start: lost, a red light, no reaction",
     [](GameRecord& g) {
         g.tie.Tulos = true;
         g.tie.Voittaja = "Varaslähtö";
         g.tie.Reaktio = "0,7";  // left over from an earlier race
     },
     false, RaceKind::Division, Outcome::Lost, true, {}, {}},
    {"the opponent's false start: won, but nobody ran",
     [](GameRecord& g) {
         g.tie.Tulos = true;
         g.tie.sinäBox.Top = 8001;
         g.tie.VoittajaGreen = true;
         g.tie.Voittaja = "Vastustaja otti varaslähdön";
         g.tie.Loppuaika = "0";
     },
     false, RaceKind::Division, Outcome::Won, false, {}, {}},
    {"abandoned with Keskeytä: lost, no time",
     [](GameRecord& g) {
         g.tie.Tulos = true;
         g.tie.sinäBox.Top = 4000;
         g.tie.Voittaja = "Keskeytit kilpailun";
         g.tie.Loppuaika = "?";
     },
     false, RaceKind::Division, Outcome::Lost, false, {}, {}},
    {"champions' cup heat won",
     [](GameRecord& g) {
         AtTheLine(g.tie, 8600, 8000, true, "13,9");
         g.cup.visible = true;
         g.cup.Caption = std::string(kChampionsCupCaption);
     },
     false, RaceKind::ChampionsCup, Outcome::Won, false, 820, 13900},
    {"class competition heat lost",
     [](GameRecord& g) {
         AtTheLine(g.tie, 8600, 8700, false, "13,9");
         g.cup.visible = true;
         g.cup.Caption = "Pikkuautojen sijoitustaulukko";
     },
     false, RaceKind::ClassCompetition, Outcome::Lost, false, 820, 13900},
    {"world cup heat given up level on the line: raced again, neither",
     [](GameRecord& g) {
         g.tie.Tulos = true;
         g.tie.Voittaja = "Keskeytit kilpailun";
         g.cup.visible = true;
         g.cup.Caption = "U.S.A:n osakilpailun sijoitustaulukko";
     },
     false, RaceKind::WorldCup, Outcome::Undecided, false, {}, {}},
    {"1000 m won",
     [](GameRecord& g) {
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
         g.pitkä.Reaktio = "0";
         g.pitkä.Loppuaika = "44";
     },
     true, RaceKind::Thousand, Outcome::Lost, false, 0, 44000},
    {"1000 m false start",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = std::string(thousand_texts::kFalseStart);
     },
     true, RaceKind::Thousand, Outcome::Lost, true, {}, {}},
    {"1000 m abandoned",
     [](GameRecord& g) {
         g.pitkä.Tulos = true;
         g.pitkä.Voittaja = "Keskeytit kilpailun";
         g.pitkä.Loppuaika = "?";
         g.pitkä.Reaktio = "0,3";
     },
     true, RaceKind::Thousand, Outcome::Lost, false, {}, {}},
};

TEST_F(Statistics, TheCloseReadsTheResultOffTheScreens) {
    for (const ScreenCase& c : kScreenCases) {
        SCOPED_TRACE(c.what);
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

TEST_F(Statistics, CarNames) {
    EXPECT_EQ(CarName(g), std::string(FindVehicle("Picture2")->name));
    g.Vorsti.Auto = "/kuvat/omat/Kuplavolkkari.bmp";
    EXPECT_EQ(CarName(g), "Kuplavolkkari");
    g.Vorsti.Auto = "Auto\nrivi\x7f";
    EXPECT_EQ(CarName(g), "Auto rivi ");
    g.Vorsti.Auto = std::string(59, 'a') + "ä";  // the cut falls inside "ä"
    EXPECT_EQ(CarName(g), std::string(59, 'a'));
    g.Vorsti.Auto.clear();
    EXPECT_EQ(CarName(g), "?");
}

// ---------------------------------------------------------------------------
// Races folding together.

RaceResult Result(RaceKind kind, Outcome o, std::optional<std::int32_t> reaction = {},
                  std::optional<std::int32_t> time = {}, std::string car = "Mosse",
                  bool falseStart = false) {
    RaceResult r;
    r.kind = kind;
    r.outcome = o;
    r.reaction = reaction;
    r.time = time;
    r.car = std::move(car);
    r.falseStart = falseStart;
    return r;
}

TEST_F(Statistics, RacesFoldIntoTheFigures) {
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
    for (const RaceResult& r : races) Fold(s, r);

    EXPECT_EQ(s.reactions, 7);
    EXPECT_EQ(s.reactionSum, 820 + 660 + 200 + 0 + 700 + 900 + 950);
    EXPECT_EQ(s.bestReaction, 0);
    EXPECT_EQ(s.falseStarts, 2);
    const std::array<WinsAndLosses, kRaceKinds> results = {
        WinsAndLosses{1, 2}, {1, 1}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(s.results, results);
    const std::map<std::string, std::int32_t> quarter = {{"Mosse", 14470}, {"Kupla", 13900}};
    const std::map<std::string, std::int32_t> thousand = {{"Mosse", 41000}};
    EXPECT_EQ(s.bestQuarterMile, quarter);
    EXPECT_EQ(s.bestThousand, thousand);

    TilastoState t;
    ShowStatistics(t, s);
    EXPECT_EQ(t.parasReaktio, "0,00 s");
    EXPECT_EQ(t.keskiReaktio, "0,60 s");  // 4230 / 7 = 604,3 ms
    EXPECT_EQ(t.varaslähdöt, "2");
    EXPECT_EQ(t.tulokset[0], "1 / 2");
    EXPECT_EQ(t.tulokset[1], "1 / 1");
    EXPECT_EQ(t.tulokset[4], "1 / 1");
    EXPECT_EQ(t.ajat, (std::vector<std::string>{"Kupla: 13,90 s / -", "Mosse: 14,47 s / 41,00 s"}));
}

TEST_F(Statistics, NoRacesShowNoReactionAndCountersStopAtTheTop) {
    TilastoState t;
    ShowStatistics(t, DriverStatistics{});
    EXPECT_EQ(t.parasReaktio, "-");
    EXPECT_EQ(t.keskiReaktio, "-");
    EXPECT_EQ(t.tulokset[2], "0 / 0");
    EXPECT_TRUE(t.ajat.empty());

    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    DriverStatistics s;
    s.reactions = kMax;
    s.reactionSum = std::numeric_limits<std::int64_t>::max() - 10;
    s.bestReaction = 500;
    s.falseStarts = kMax;
    s.results[0] = {kMax, kMax};
    Fold(s, Result(RaceKind::Division, Outcome::Won, 400, {}, "M", true));
    Fold(s, Result(RaceKind::Division, Outcome::Lost, kMax));
    EXPECT_EQ(s.reactions, kMax);
    EXPECT_EQ(s.reactionSum, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.bestReaction, 400);
    EXPECT_EQ(s.falseStarts, kMax);
    EXPECT_EQ(s.results[0].wins, kMax);
    EXPECT_EQ(s.results[0].losses, kMax);
    ShowStatistics(t, s);  // the average of huge figures still prints
    EXPECT_FALSE(t.keskiReaktio.empty());
}

// ---------------------------------------------------------------------------
// The file.

DriverStatistics Sample() {
    DriverStatistics s;
    Fold(s, Result(RaceKind::Division, Outcome::Won, 820, 14470, "Mosse 1.0l"));
    Fold(s, Result(RaceKind::Thousand, Outcome::Lost, 300, 43000, "Ässä Ä"));
    Fold(s, Result(RaceKind::WorldCup, Outcome::Lost, {}, {}, "x", true));
    return s;
}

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
        {"a later version", "Vorsti tilasto 2\n" + good.substr(good.find('\n') + 1)},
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

TEST_F(Statistics, ThePanelShowsTheFileAndSaysWhenItWasDamaged) {
    ASSERT_TRUE(StoreStatistics(folder, Sample()));
    OpenTilasto(cx);
    EXPECT_TRUE(g.Tilasto.visible);
    EXPECT_EQ(g.Tilasto.parasReaktio, "0,30 s");
    EXPECT_EQ(g.Tilasto.keskiReaktio, "0,56 s");
    EXPECT_EQ(g.Tilasto.varaslähdöt, "1");
    EXPECT_EQ(g.Tilasto.tulokset[4], "0 / 1");
    EXPECT_TRUE(host.messages.empty());
    CloseTilasto(cx);
    EXPECT_FALSE(g.Tilasto.visible);

    dir.write("Data/tilasto.txt", "roskaa");
    OpenTilasto(cx);
    EXPECT_TRUE(g.Tilasto.visible);
    EXPECT_EQ(g.Tilasto.parasReaktio, "-");
    EXPECT_EQ(g.Tilasto.varaslähdöt, "0");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kStatisticsDamaged);
}

// ---------------------------------------------------------------------------
// The hook in the race closes.

TEST_F(Statistics, EveryRaceCloseFoldsItsResultIn) {
    ReadyForAQuarterMile(g);
    random.fallback = 0.5;
    g.Vorsti.visible = true;
    // A quarter mile run to the line.
    LaunchQuarterMile(cx);
    while (g.tie.Timer2.running() && g.race.Lähtölaskuri < 82) PreStartTick(cx);
    for (int i = 0; i < 20; ++i) RaceKeyDown(cx, RaceKey::Up);
    RaceKeyDown(cx, RaceKey::Space);
    for (int i = 0; i < 5000 && !g.tie.Tulos; ++i) RaceTick(cx);
    ASSERT_TRUE(g.tie.Tulos);
    ASSERT_GT(g.tie.sinäBox.Top, kFinishLine);
    const bool won = g.tie.VoittajaGreen;
    const std::string time = g.tie.Loppuaika;
    CloseRace(cx);
    DriverStatistics s = LoadStatistics(folder);
    EXPECT_EQ(s.results[0].wins + s.results[0].losses, 1);
    EXPECT_EQ(s.results[0].wins, won ? 1 : 0);
    EXPECT_EQ(s.reactions, 1);
    EXPECT_EQ(s.bestReaction, 820);
    ASSERT_EQ(s.bestQuarterMile.size(), 1u);
    EXPECT_EQ(s.bestQuarterMile.begin()->second, std::lround(1000 * race::Num(time)));

    // A 1000 m abandoned on the lights.
    g.Tuhatsarja = "4";
    g.Tuhatajoja = 10;
    g.Vorsti.visible = true;
    LaunchThousand(cx);
    ASSERT_TRUE(g.pitkä.visible);
    ThousandPreStartTick(cx);
    ThousandKeyDown(cx, PitkäKey::Esc);
    CloseThousand(cx);
    s = LoadStatistics(folder);
    EXPECT_EQ(s.results[1].losses, 1);
    EXPECT_EQ(s.reactions, 1);
    EXPECT_TRUE(s.bestThousand.empty());

    // A close with no result up (nothing raced) adds nothing.
    CloseRace(cx);
    EXPECT_EQ(LoadStatistics(folder), s);
}

TEST_F(Statistics, TheHookChangesNothingTheCloseDoesEvenWhenItCannotWrite) {
    // The same race closed twice: once with a statistics file that cannot be
    // written (a folder stands in its place), once without the statistics
    // ever having been there.
    struct Twin {
        GameRecord g;
        ScriptedRandom random{0.3, 0.6, 0.2, 0.9, 0.1, 0.4, 0.7, 0.5, 0.8, 0.35, 0.65, 0.15};
        RecordingHost host;
        TempFolder dir;
        Folder folder{dir.path()};
        Context cx{g, random, host, folder};
    };
    auto run = [](bool blocked) {
        auto t = std::make_unique<Twin>();
        ReadyForAQuarterMile(t->g);
        t->random.fallback = 0.5;
        AtTheLine(t->g.tie, 8600, 8000, true, "14,47");
        t->g.tie.visible = true;
        if (blocked)
            std::filesystem::create_directories(t->dir.path() / "Data" / "tilasto.txt");
        CloseRace(t->cx);
        return t;
    };
    const auto a = run(false);
    const auto b = run(true);
    EXPECT_EQ(a->random.left(), b->random.left());
    EXPECT_EQ(a->random.draws, b->random.draws);
    EXPECT_EQ(a->host.calls, b->host.calls);
    EXPECT_EQ(a->host.messages.size(), b->host.messages.size());
    EXPECT_EQ(a->g.Raha, b->g.Raha);
    EXPECT_EQ(a->g.Ajoja, b->g.Ajoja);
    EXPECT_EQ(a->g.tie.visible, b->g.tie.visible);
    EXPECT_EQ(a->g.Vorsti.visible, b->g.Vorsti.visible);
    EXPECT_EQ(a->g.tie.Hp2, b->g.tie.Hp2);
    EXPECT_EQ(LoadStatistics(a->folder).results[0].wins, 1);
    EXPECT_TRUE(std::filesystem::is_directory(b->dir.path() / "Data" / "tilasto.txt"));
}

}  // namespace
}  // namespace vorsti::test
