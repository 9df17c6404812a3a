#pragma once
// Generated races for the time slip: a seeded random source drives the real
// race rules with a range of cars, launches, nitrous, breakdowns and
// running dry, so the slip can be held against what the race itself shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "game/core/context.h"
#include "game/core/numbers.h"
#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/core/quiet_run.h"
#include "game/racing/race_support.h"
#include "game/racing/slip.h"
#include "recording_host.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace vorsti::test {

// The game's own seeded source, the one its look-ahead runs use.
using vorsti::SeededRandom;

// A figure of the slip ("85,950 s", "120,0 km/h") as a number; "-" is none.
inline std::optional<double> SlipFigure(const std::string& text) {
    if (text.empty() || text == "-") return std::nullopt;
    std::string s = text.substr(0, text.find(' '));
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

inline const SlipRow& SlipRowNamed(const SlipSheet& sheet, const std::string& caption) {
    for (const SlipRow& row : sheet.rows)
        if (row.caption == caption) return row;
    static const SlipRow none{};
    ADD_FAILURE() << "no row " << caption;
    return none;
}

// One generated race, its settings drawn from `seed`; the race's own draws
// come from a source seeded from it too.
class GeneratedRace {
public:
    explicit GeneratedRace(std::uint64_t seed) : pick_(seed * 7919 + 17), random_(seed) {}

    GameRecord g;
    bool nitrous = false;     // the player opened the bottle
    bool breakdowns = false;  // the breakdown risk was set high
    bool dry = false;         // the tank was nearly empty at the start
    int launchedAt = 0;       // `Lähtölaskuri` at the player's Space
    int ticks = 0;            // race ticks after the launch
    // Called after every tick and the launch, to watch the race.
    std::function<void(GameRecord&)> afterTick = [](GameRecord&) {};

    Context& cx() { return cx_; }

    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(pick_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    void Ready() {
        g.Vorsti.visible = true;
        g.Alku.visible = false;
        g.Alku.Tehosteet = Chance(50) ? 1 : 0;  // with effects on the gears change
        g.Alku.Musiikit = 0;
        g.Alku.Taso = Between(0, 2);
        g.Vorsti.TasoTag = std::to_string(g.Alku.Taso);
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Ajoja = 10;
        g.Rengaskunto = 10;
        g.Vuosi = 1985, g.Kuukausi = 6, g.Viikko = 2;
        FitStockMosse(g);
        g.Säädöt.Ilovarmuus = false;
        g.Säädöt.speed = "3";
        g.Säädöt.Suutin = Between(0, 5);
        nitrous = Chance(30);
        if (nitrous) {
            g.Vorsti.ilokaasu.value = 1;
            g.spon.NOS = "1";
        }
        dry = Chance(10);
        if (dry) g.spon.Bensa = 2000;
        breakdowns = Chance(20);
    }

    // A quarter mile from the hub's button to its result.
    void QuarterMile() {
        Ready();
        g.tie.vastus = "Picture2";
        g.tie.Hp2 = FormatNumber(Between(20, 1500));
        g.tie.Väli2 = FormatNumber(Between(2, 12));
        g.tie.raita1Width = g.tie.raita2Width = 60;
        LaunchQuarterMile(cx_);
        ASSERT_TRUE(g.tie.visible);
        TieState& t = g.tie;
        // A range of cars: the race's own copies of power, gearing and grip.
        t.hp = Between(20, 1600);
        t.väli = Between(1, 14);
        t.pito = Between(1, 9);
        if (breakdowns) t.maksu += 5000, t.Sabo = 40;
        // Some launch at the green, some on the first possible tick, some
        // long after the opponent has gone.
        const int launch[] = {66, 80, 82, Between(66, 140)};
        launchedAt = launch[Between(0, 3)];
        const int revs = Between(0, 8);
        const int ctrlAt = nitrous ? Between(0, 30) : -1;
        while (g.race.Lähtölaskuri < launchedAt && t.Timer2.running() && !t.Tulos) {
            PreStartTick(cx_);
            afterTick(g);
        }
        if (t.Tulos) return;
        for (int i = 0; i < revs; ++i) RaceKeyDown(cx_, RaceKey::Up);
        RaceKeyDown(cx_, RaceKey::Space);
        afterTick(g);
        while (!t.Tulos && t.Timer1.running() && ticks < 4000) {
            if (ticks == ctrlAt) RaceKeyDown(cx_, RaceKey::Ctrl);
            RaceTick(cx_);
            afterTick(g);
            ++ticks;
        }
    }

    // A 1000 m race from the hub's button to its result.
    void Thousand() {
        Ready();
        g.Tuhatsarja = std::to_string(Between(0, 4));
        g.Tuhatajoja = 10;
        g.pitkä.vastus = "Picture2";
        g.pitkä.hp2 = FormatNumber(Between(40, 800));
        g.pitkä.hp2Tag = FormatNumber(Between(2, 13));
        LaunchThousand(cx_);
        ASSERT_TRUE(g.pitkä.visible);
        PitkäState& p = g.pitkä;
        p.hp = Between(20, 1600);
        g.race.Omavauhti = Between(1, 14);
        if (breakdowns) p.Maksu += 20000;
        // The green comes at 4; some wait long with the opponent already off.
        const int launch[] = {4, 5, Between(4, 40)};
        launchedAt = launch[Between(0, 2)];
        const int ctrlAt = nitrous ? Between(0, 30) : -1;
        while (g.race.Lähtölaskuri < launchedAt && p.Timer2.running() && !p.Tulos) {
            ThousandPreStartTick(cx_);
            afterTick(g);
        }
        if (p.Tulos) return;
        ThousandKeyDown(cx_, PitkäKey::Space);
        afterTick(g);
        while (!p.Tulos && p.Timer1.running() && ticks < 4000) {
            if (ticks == ctrlAt) ThousandKeyDown(cx_, PitkäKey::Ctrl);
            // The player steers now and then, into the opponent or away.
            if (Chance(10)) ThousandKeyDown(cx_, Chance(50) ? PitkäKey::Left : PitkäKey::Right);
            ThousandRaceTick(cx_);
            afterTick(g);
            ++ticks;
        }
    }

private:
    std::mt19937_64 pick_;
    SeededRandom random_;
    RecordingHost host_;
    TempFolder dir_;
    Folder folder_{dir_.path()};
    Context cx_{g, random_, host_, folder_};
};

}  // namespace vorsti::test
