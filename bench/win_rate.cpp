// How often a player wins a division-5 quarter mile, with the stock car and
// with cars built up part by part. Every race runs headless through the
// real rules: the game draws the opponents, the player launches on the green
// light at revs 20, and each build is raced the same number of times.
//
//   build/bench/win_rate [races per build]
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/core/recalculation.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "recording_host.h"
#include "stock_car.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

struct Build {
    const char* name;
    std::function<void(GameRecord&)> fit;
};

struct Tally {
    int races = 0;
    int wins = 0;
    int horsepower = 0;
};

Tally Race(const Build& build, int races) {
    GameRecord g;
    ClockRandom random;
    test::RecordingHost host;
    test::TempFolder dir;
    Folder folder{dir.path()};
    Context cx{g, random, host, folder};
    Tally tally;
    for (int i = 0; i < races; ++i) {
        // Breakdowns take parts away and a season moves on: every race
        // starts from the same car in the same place.
        test::ReadyForAQuarterMile(g);
        g.Alku.Tehosteet = 1;  // the revs and the gears follow the ticks
        g.Alku.Taso = 1;
        g.Vorsti.TasoTag = "1";
        g.Sarjapisteet = {};
        g.spon.Bensa = 0;
        build.fit(g);
        Recalculate(g);
        tally.horsepower = g.Hevosvoimat;
        ChooseNextOpponent(cx);
        g.tie.Timer1.stop();
        g.tie.Timer2.stop();
        g.tie.Tulos = false;
        const std::string before = g.Vorsti.voitto;
        host.messages.clear();
        host.calls.clear();
        LaunchQuarterMile(cx);
        if (!g.tie.Timer2.running()) {
            std::fprintf(stderr, "%s: the race did not start: %s\n", build.name,
                         host.messages.empty() ? "?" : host.messages.back().text.c_str());
            std::exit(1);
        }
        while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running()) PreStartTick(cx);
        if (g.tie.Timer2.running()) {
            g.tie.Kierrokset = 20;
            RaceKeyDown(cx, RaceKey::Space);
        }
        for (int tick = 0; tick < 100000 && g.tie.Timer1.running(); ++tick) RaceTick(cx);
        ++tally.races;
        if (g.Vorsti.voitto != before) ++tally.wins;
        if (g.tie.Tulos) CloseRace(cx);
    }
    return tally;
}

}  // namespace
}  // namespace vorsti

int main(int argc, char** argv) {
    using namespace vorsti;
    const int races = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const std::vector<Build> builds = {
        {"stock Mosse 1.0", [](GameRecord&) {}},
        {"+ 1.6 engine, 230 cam, 185 slicks, exhaust",
         [](GameRecord& g) {
             g.Moottori = "1.6s-4";
             g.Nokka = "230 sports nokka";
             g.Kumet = "185 Slicksikumet";
             g.Putkisto = "4´ Simons putkisto";
         }},
        {"+ small turbo, cooler, machining",
         [](GameRecord& g) {
             g.Moottori = "1.6s-4";
             g.Nokka = "230 sports nokka";
             g.Kumet = "185 Slicksikumet";
             g.Putkisto = "4´ Simons putkisto";
             g.Turbo = "Japanilainen pikkuturbo";
             g.Cooler = "Pieni cooler";
             g.Imusarja = "turbon imusarja";
             for (CheckBox* box : {&g.Vorsti.tasapaino, &g.Vorsti.avarrettu, &g.Vorsti.venttiilit,
                                   &g.Vorsti.kytkin, &g.Vorsti.kori})
                 box->value = 1;
         }},
    };
    std::printf("%-46s %6s %6s %7s\n", "car", "hp", "races", "won");
    for (const Build& b : builds) {
        const Tally t = Race(b, races);
        std::printf("%-46s %6d %6d %6.1f%%\n", b.name, t.horsepower, t.races,
                    100.0 * t.wins / t.races);
    }
}
