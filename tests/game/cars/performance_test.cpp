/*
 * Checks the figures the game works out for a car: power, gearing, grip and consumption, with the
 * counts and rounded copies kept beside them. StockCar fills a GameRecord from the vehicle
 * catalogue, a test changes a part, job, weight or setting in it, Recalculate writes the results
 * back into the same record, and the test compares them. Shown figures are strings with a decimal
 * comma, so they are compared as text. Many expected numbers belong to Picture42, so a change to
 * its catalogue row or to the default settings moves a lot of them at once.
 */
#include "game/cars/performance.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/cars/vehicle_catalogue.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"

namespace vorsti {
namespace {

// A car as the dealership hands it over, with untouched settings and tyres
// halfway through their life.
GameRecord StockCar(std::string_view key) {
    // Settings that are not assigned below keep the defaults of GameRecord, and the expected
    // figures count on them, for example on both tyre pressures being 2,3.
    GameRecord g;
    const Vehicle* v = FindVehicle(key);
    EXPECT_NE(v, nullptr) << key;
    // EXPECT_NE records the failure without stopping, and ASSERT_NE cannot be used in a function
    // that returns a value, so an unknown key has to leave here before v is read.
    if (v == nullptr) return g;
    g.Vorsti.Auto = std::string(key);
    g.Vorsti.Paino = std::to_string(v->weight);
    g.Moottori = v->Moottori;
    g.Kaasari = v->Kaasari;
    g.Loota = v->Loota;
    g.Kansi = v->Kansi;
    g.Perä = v->Perä;
    g.Turbo = v->Turbo;
    g.Pakosarja = v->Pakosarja;
    g.Putkisto = v->Putkisto;
    g.Imusarja = v->Imusarja;
    g.Vanteet = v->Vanteet;
    g.Nokka = "vakio nokka";
    g.Kumet = "vakio kumet";
    g.Cooler = "";
    g.Alusta = "vakio alusta";
    g.Vorsti.sips.enabled = false;
    g.Vorsti.ahto.enabled = v->ahto;
    g.Vorsti.kartaani.enabled = g.Vorsti.lukko.enabled = v->rear == RearKit::full;
    g.Rengaskunto = 5;
    return g;
}

struct ShownFigures {
    int hp;
    std::string väli, pito, kulutus;
};

// Copies the figures out, because the next Recalculate overwrites them in the record. The values
// are matched to ShownFigures by position and three of them are strings, so a swapped pair would
// still compile.
ShownFigures Figures(const GameRecord& g) {
    return {g.Hevosvoimat, g.Vorsti.Väli, g.Vorsti.Pito, g.Vorsti.Kulutus};
}

TEST(Performance, SuzukiLavaWorkedThrough) {
    GameRecord g = StockCar("Picture42");
    // These three values do not belong to this car. Recalculate has to replace them with what the
    // fitted parts give: 4 cylinders, 4 gears and "vakio".
    g.Vorsti.Pytty = "8";
    g.Vaihteet = 6;
    g.Syöttötapa = "ruisku";
    Recalculate(g);
    EXPECT_EQ(g.Hevosvoimat, 44);
    EXPECT_EQ(g.Vorsti.Väli, "4,6");
    EXPECT_EQ(g.Vorsti.Pito, "-5,5");
    EXPECT_EQ(g.Vorsti.Kulutus, "2,88");
    EXPECT_EQ(g.Vorsti.Paino, "800");
    EXPECT_EQ(g.Vorsti.Pytty, "4");
    EXPECT_EQ(g.Vaihteet, 4);
    EXPECT_EQ(g.Syöttötapa, "vakio");
    EXPECT_EQ(g.Hevoskopio, 44);
    // The copy is the gearing as a whole number, so 4,6 becomes 5.
    EXPECT_EQ(g.Välikopio, 5);
}

// The figures must be there as soon as the request returns, with no separate Recalculate. The
// first request leaves laskuri at 1 and the second at 0, so it does not count requests.
TEST(Performance, AskingForItRecalculatesAtOnce) {
    GameRecord g = StockCar("Picture42");
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 1);
    EXPECT_EQ(g.Hevosvoimat, 44);
    g.Moottori = "1.2s-4";
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 0);
    EXPECT_EQ(g.Hevosvoimat, 50);  // 50 - 5 + 5; both pressure steps keep an even H
}

TEST(Performance, WeightSteps) {
    // The Suzuki's parts and settings add 0.6 to whatever the weight leaves.
    struct Case {
        const char* weight;
        const char* väli;
    };
    // Pairs such as 499 and 500 sit on either side of a step. Without the 0,6, a weight under 500
    // leaves 6, 500 to 599 leaves 5, 600 to 999 leaves 4, 1000 leaves 3 and 2499 leaves 1, while
    // 2500 and 4000 end at 0,8. An empty weight counts as the lightest.
    for (const Case c :
         {Case{"499", "6,6"}, Case{"500", "5,6"}, Case{"599", "5,6"}, Case{"600", "4,6"},
          Case{"999", "4,6"}, Case{"1000", "3,6"}, Case{"2499", "1,6"}, Case{"2500", "0,8"},
          Case{"4000", "0,8"}, Case{"", "6,6"}}) {
        GameRecord g = StockCar("Picture42");
        g.Vorsti.Paino = c.weight;
        Recalculate(g);
        EXPECT_EQ(g.Vorsti.Väli, c.väli) << c.weight;
    }
}

TEST(Performance, HeaviestVehicleEndsOnTheGearingFloor) {
    GameRecord g = StockCar("Traktori");
    ASSERT_EQ(g.Vorsti.Paino, "4000");
    // On the Suzuki these ratios give 2, 4,6 and 6. Here the weight has pushed the gearing so low
    // that none of them lifts it off 0,8, which the copy rounds to 1.
    for (const int ratio : {0, 2, 4}) {
        g.Säädöt.Välitykset = ratio;
        Recalculate(g);
        EXPECT_EQ(g.Vorsti.Väli, "0,8") << ratio;
        EXPECT_EQ(g.Välikopio, 1) << ratio;
    }
}

// Only the car's name is cleared while its parts and weight stay, so the zeros must come from the
// empty Auto. The weight is overwritten with "0" as well.
TEST(Performance, NoCarShowsZeroWhateverTheSlotsHold) {
    GameRecord g = StockCar("Picture31");
    g.Vorsti.Auto.clear();
    Recalculate(g);
    EXPECT_EQ(g.Hevosvoimat, 0);
    EXPECT_EQ(g.Hevoskopio, 0);
    EXPECT_EQ(g.Välikopio, 0);
    for (const std::string* figure :
         {&g.Vorsti.Väli, &g.Vorsti.Pito, &g.Vorsti.Kulutus, &g.Vorsti.Paino}) {
        EXPECT_EQ(*figure, "0");
    }
}

// Recalculate reads and writes the same record, so a second run over its own results must change
// nothing. A figure that fed back into itself would drift here.
TEST(Performance, EveryStockVehicleGivesRealFiguresAndTheSameTwice) {
    for (const Vehicle& v : Vehicles()) {
        GameRecord g = StockCar(v.key);
        Recalculate(g);
        EXPECT_GE(g.Hevosvoimat, 35) << v.key;
        EXPECT_GE(NumberOr0(g.Vorsti.Väli), 0.8) << v.key;
        EXPECT_GT(NumberOr0(g.Vorsti.Kulutus), 0) << v.key;
        EXPECT_NE(g.Vorsti.Pito, "") << v.key;
        EXPECT_NE(g.Vorsti.Pytty, "0") << v.key;
        EXPECT_GE(g.Vaihteet, 3) << v.key;
        EXPECT_FALSE(g.Syöttötapa.empty()) << v.key;
        const ShownFigures first = Figures(g);
        Recalculate(g);
        const ShownFigures again = Figures(g);
        EXPECT_EQ(first.hp, again.hp) << v.key;
        EXPECT_EQ(first.väli, again.väli) << v.key;
        EXPECT_EQ(first.pito, again.pito) << v.key;
        EXPECT_EQ(first.kulutus, again.kulutus) << v.key;
    }
}

// The cylinder count, gear count and Syöttötapa are derived from parts. With nothing known to
// derive them from, the old values stay, and power stops at 35 instead of 0 because Auto is still
// set.
TEST(Performance, EngineLessCarKeepsTheFloorAndTheOldCylinderCount) {
    GameRecord g = StockCar("Picture42");
    g.Moottori.clear();
    g.Loota = "Getrag";  // unknown: the gear count stays
    g.Kaasari.clear();
    g.Vorsti.Pytty = "6";
    g.Vaihteet = 5;
    g.Syöttötapa = "tuplat";
    Recalculate(g);
    EXPECT_EQ(g.Hevosvoimat, 35);
    EXPECT_EQ(g.Vorsti.Pytty, "6");
    EXPECT_EQ(g.Vaihteet, 5);
    EXPECT_EQ(g.Syöttötapa, "tuplat");
}

// The roundings and floors that decide the figures, each worked through by
// hand on the stock Suzuki (H 45, V 4.3, P -5 before the settings).
TEST(Performance, RoundingsThatMatter) {
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> change;
        int hp;
        const char* väli;
        const char* pito;
    };
    // The pressure cases depend on whether H is odd. With rear 3,3 the odd 45 ends at 48 and the
    // even 50, reached with jakaja 2, ends at 52, just as 47,5 and 52,5 do when halves go to the
    // even number. Reordering or merging the roundings would shift such results.
    const Case cases[] = {
        {"stock", [](GameRecord&) {}, 44, "4,6", "-5,5"},
        {"rear 2,0: front 2,3 lifts odd H", [](GameRecord& g) { g.Säädöt.Takapaine = "2,0"; }, 46,
         "4,6", "-4,5"},
        {"rear 3,3 on odd H gains 3",
         [](GameRecord& g) { g.Säädöt.Takapaine = "3,3", g.Säädöt.Etupaine = "2,0"; }, 48, "4,6",
         "-7"},
        {"rear 3,3 on even H gains 2",
         [](GameRecord& g) {
             g.Säädöt.Takapaine = "3,3", g.Säädöt.Etupaine = "2,0", g.Säädöt.jakaja = 2;
         },
         52, "4,6", "-7"},
        {"both 2,3 on even H keep it", [](GameRecord& g) { g.Säädöt.jakaja = 2; }, 50, "4,6",
         "-5,5"},
        {"worn tyres lose half a grip", [](GameRecord& g) { g.Rengaskunto = 2; }, 44, "4,6",
         "-6,5"},
        {"fresh tyres floor first", [](GameRecord& g) { g.Rengaskunto = 8; }, 44, "4,6", "-5,5"},
        {"locked differential", [](GameRecord& g) { g.Vorsti.lukko.value = 1; }, 46, "4,9", "-3,5"},
        {"longest ratio floors V", [](GameRecord& g) { g.Säädöt.Välitykset = 0; }, 49, "2", "-5,5"},
        {"long ratio", [](GameRecord& g) { g.Säädöt.Välitykset = 1; }, 45, "3", "-5,5"},
        {"short ratio", [](GameRecord& g) { g.Säädöt.Välitykset = 3; }, 43, "5", "-5,5"},
        {"shortest ratio", [](GameRecord& g) { g.Säädöt.Välitykset = 4; }, 39, "6", "-5,5"},
        {"nose far up", [](GameRecord& g) { g.Säädöt.maavara1 = "30", g.Säädöt.maavara2 = "5"; },
         40, "3,5", "-11,5"},
        {"low and level", [](GameRecord& g) { g.Säädöt.maavara1 = "4", g.Säädöt.maavara2 = "4"; },
         46, "4,8", "-4,5"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new stock car, so one change never adds to another.
        GameRecord g = StockCar("Picture42");
        c.change(g);
        Recalculate(g);
        EXPECT_EQ(g.Hevosvoimat, c.hp) << c.what;
        EXPECT_EQ(g.Vorsti.Väli, c.väli) << c.what;
        EXPECT_EQ(g.Vorsti.Pito, c.pito) << c.what;
    }
}

TEST(Performance, GearingCopyRoundsHalvesToEven) {
    GameRecord g = StockCar("Picture42");
    g.Moottori = "1.6s-4";  // V + 0.1
    g.Säädöt.jakaja = 3;    // V - 0.2
    Recalculate(g);
    EXPECT_EQ(g.Vorsti.Väli, "4,5");
    // 4,6 + 0,1 - 0,2 is 4,5, and the half goes down to the even 4.
    EXPECT_EQ(g.Välikopio, 4);
    g.Vorsti.Paino = "599";
    Recalculate(g);
    EXPECT_EQ(g.Vorsti.Väli, "5,5");
    // The lighter weight adds 1, and 5,5 goes up to the even 6. Rounding halves upwards would pass
    // here but give 5 above.
    EXPECT_EQ(g.Välikopio, 6);
}

TEST(Performance, ExhaustManifoldFollowsTheOpenJobs) {
    // Neutral pressures keep H free of rounding: the stock Suzuki has 45.
    struct Case {
        const char* manifold;
        bool sips, ahto;
        int hp;
        const char* kulutus;
    };
    // An open job can help or hurt: the Turbon manifold rises from 46 to 49 with ahto enabled,
    // while the Ralli one drops from 57 to 45. No manifold at all costs 5 horsepower and nearly
    // doubles the consumption.
    for (const Case c :
         {Case{"vakio sarja", false, false, 45, "2,88"}, Case{"", false, false, 40, "5,28"},
          Case{"Ruiskun pakosarja", false, false, 46, "2,88"},
          Case{"Ruiskun pakosarja", true, false, 50, "2,88"},
          Case{"Turbon pakosarja", false, false, 46, "3,12"},
          Case{"Turbon pakosarja", false, true, 49, "3,36"},
          Case{"Ralli Peltisarja", false, false, 57, "3,36"},
          Case{"Ralli Peltisarja", false, true, 45, "2,88"},
          Case{"Amis Peltisarja", false, false, 48, "2,88"}}) {
        GameRecord g = StockCar("Picture42");
        g.Säädöt.Takapaine = g.Säädöt.Etupaine = "2,0";
        g.Pakosarja = c.manifold;
        g.Vorsti.sips.enabled = c.sips;
        g.Vorsti.ahto.enabled = c.ahto;
        Recalculate(g);
        EXPECT_EQ(g.Hevosvoimat, c.hp) << c.manifold << c.sips << c.ahto;
        EXPECT_EQ(g.Vorsti.Kulutus, c.kulutus) << c.manifold << c.sips << c.ahto;
    }
}

TEST(Performance, BoostAndTimingByTheirNumbers) {
    struct Case {
        const char* bar;
        int jakaja;
        int hp;
        const char* kulutus;
        const char* väli;
    };
    // The first three cases vary only the boost, the others only the timing at "0" boost. Timing
    // costs power and fuel in both directions: -6 ends on the 35 horsepower floor, and 6 gives 40
    // at the same 4,32 consumption.
    for (const Case c : {Case{"0,7", 0, 44, "2,88", "4,6"}, Case{"1,2", 0, 50, "3,6", "4,6"},
                         Case{"3", 0, 74, "8,88", "4,6"}, Case{"0", -6, 35, "4,32", "4,3"},
                         Case{"0", -3, 40, "3,6", "5"}, Case{"0", 6, 40, "4,32", "4,1"}}) {
        GameRecord g = StockCar("Picture42");
        g.Säädöt.bar = c.bar;
        g.Säädöt.jakaja = c.jakaja;
        Recalculate(g);
        EXPECT_EQ(g.Hevosvoimat, c.hp) << c.bar << " " << c.jakaja;
        EXPECT_EQ(g.Vorsti.Kulutus, c.kulutus) << c.bar << " " << c.jakaja;
        EXPECT_EQ(g.Vorsti.Väli, c.väli) << c.bar << " " << c.jakaja;
    }
}

}  // namespace
}  // namespace vorsti
