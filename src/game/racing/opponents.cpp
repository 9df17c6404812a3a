/*
 * Holds the fixed table of the division opponents, seven classes of nine cars from the weakest up,
 * and hands it out whole or one class at a time. ChampionsCupRow in cup.cpp reads it as 63 rows in
 * one run, so the order of the classes and the nine cars in each decide which cars a cup heat can
 * draw.
 */
#include "game/racing/opponents.h"

namespace vorsti {
namespace {

// Class by class, opponent 1 to 9: the dealership car, base horsepower and
// base gearing in tenths.
constexpr std::array<OpponentRow, 7> kOpponents = {{
    {"5",
     {{{"Picture71", 60, 34},
       {"Picture2", 65, 35},
       {"Picture3", 70, 36},
       {"Picture4", 75, 37},
       {"Picture5", 80, 38},
       {"Picture6", 90, 39},
       {"Picture7", 100, 40},
       {"Picture1", 110, 41},
       {"Picture83", 120, 42}}}},
    {"4",
     {{{"Picture8", 125, 35},
       {"Picture76", 130, 36},
       {"Picture11", 140, 37},
       {"Picture10", 150, 38},
       {"Picture12", 160, 39},
       {"Picture82", 170, 43},
       {"Picture80", 180, 46},
       {"Picture14", 190, 49},
       {"Picture15", 200, 53}}}},
    {"3",
     {{{"Picture63", 210, 56},
       {"Picture13", 220, 59},
       {"Picture21", 230, 63},
       {"Picture19", 240, 66},
       {"Picture20", 250, 69},
       {"Picture18", 260, 73},
       {"Picture22", 270, 76},
       {"Picture16", 280, 79},
       {"Picture17", 290, 83}}}},
    {"2",
     {{{"Picture77", 300, 86},
       {"Picture23", 310, 89},
       {"Picture30", 320, 93},
       {"Picture26", 330, 96},
       {"Picture27", 340, 99},
       {"Picture64", 350, 103},
       {"Picture24", 360, 106},
       {"Picture66", 370, 109},
       {"Picture25", 400, 110}}}},
    {"1",
     {{{"Picture33", 430, 114},
       {"Picture85", 450, 115},
       {"Picture28", 480, 117},
       {"Picture84", 500, 119},
       {"Picture29", 530, 120},
       {"Picture31", 550, 121},
       {"Picture79", 580, 122},
       {"Picture75", 610, 123},
       {"Picture74", 630, 124}}}},
    {"Funny",
     {{{"Picture74", 640, 120},
       {"Picture32", 645, 121},
       {"Picture34", 650, 122},
       {"Picture35", 660, 123},
       {"Picture62", 670, 124},
       {"Picture65", 675, 125},
       {"Picture67", 670, 126},
       {"Picture73", 680, 127},
       {"Picture72", 690, 128}}}},
    {"TopFuel",
     {{{"Picture36", 710, 125},
       {"Picture68", 720, 126},
       {"Picture69", 730, 127},
       {"Picture70", 740, 128},
       {"Picture36", 745, 129},
       {"Picture68", 750, 130},
       {"Picture69", 755, 131},
       {"Picture70", 760, 132},
       {"Picture70", 765, 133}}}},
}};

}  // namespace

// The table lasts as long as the program, so the reference and the picture views in it may be
// kept.
const std::array<OpponentRow, 7>& OpponentTable() { return kOpponents; }

// Compares the whole name, capitals included: "Funny" gives the sixth class, rows 46 to 54 of the
// run, while "funny" gives nullptr. Callers must test for that before they use the row.
const OpponentRow* FindOpponentRow(std::string_view division) {
    for (const OpponentRow& row : kOpponents)
        if (row.division == division) return &row;
    return nullptr;
}

}  // namespace vorsti
