/*
 * Holds the fixed Finnish texts and the opponent tables of the 1000 m races as compile-time data.
 * The driver table and the car table each give nine entries per level and are keyed by the level
 * as text. The two tables run in opposite order and differ in length, so a row has to be found by
 * its level key, not by its index in the other table. The views point into string literals, so
 * they need no set-up and stay valid for the whole run.
 */
#pragma once
// The texts and tables of the 1000 m series: the season's end messages, the
// drivers of each level, and the cars the opponents race at each level.
#include <array>
#include <string_view>

namespace vorsti::thousand_texts {

// The sum is only wording: changing it here changes what the player reads and moves no money. The
// same goes for the sums in the texts below.
inline constexpr std::string_view kChampion =
    "Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!";
inline constexpr std::string_view kLogChampion = "1000m luokan voitto";
inline constexpr std::string_view kPromoted = "Nousit Divisioonassasi!! Kannustusta 2000 mk";
inline constexpr std::string_view kLastInFive = "5 Divisioonan viimeinen,Olet Surkea!!";
inline constexpr std::string_view kRelegated =
    "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";
inline constexpr std::string_view kStayed = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
// Ends in a space, so text appended to it needs no separator of its own.
inline constexpr std::string_view kLogLevel = "1000m sarjassa ";
// Doubles as a marker: ThousandKeyDown puts it into Voittaja, and EarlyEnding compares Voittaja
// with it before drawing for the newspaper story. With another text there, the story cannot
// appear.
inline constexpr std::string_view kFalseStart = "Varaslähtö!";
// EarlyEnding joins this, the driver's name and the next text. The space at the end here and at
// the start of the next keeps the name apart from the words around it.
inline constexpr std::string_view kFalseStartNews1 =
    "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat että ";
inline constexpr std::string_view kFalseStartNews2 =
    " olisi menestynyt kilpailussa, tai että varaslähtöä ei mitenkään voisi tulla. Lähdöthän eivät "
    "muutenkaan ole tärkeitä pitkissä matkoissa.";

struct LevelNames {
    std::string_view level;
    // A row with fewer than nine names would still compile and end in empty ones; a tenth name
    // would not compile.
    std::array<std::string_view, 9> names;
};
// The drivers of each level; "5" stands for any other level.
inline constexpr std::array<LevelNames, 6> kLevelNames = {{
    {"0",
     {"M.Joki - FunnyCar", "T.Salmi - Touring", "V.Lahti - FunnyCar", "S.Meri - RC-Car",
      "R.Koski - Touring", "J.Nafta - ConseptCar", "T.Löyly - FunnyCar", "B.Ensa - Touring",
      "A.Fuel - FunnyCar"}},
    {"1",
     {"M.Laakso - Mercedes Benz", "T.Romando - Porche Ruf", "V.Kuoppa - Ferrari Sports",
      "F.Black - Audi MotorSport", "R.Pelle - Dodge Tuning", "J.Vahti - FunnyCar",
      "J.Vahti - Security Team", "B.Kankku - FunnyCar", "A.King - Peugeot Racing"}},
    {"2",
     {"I.Saari - Opel RacingTeam ", "U.Mänty - Opel RacingTeam", "B.Wood - Chevroler Tuning",
      "P.Andersson - Scania Team", "D.Auzhwitch - BMW Motorsport", "R.Wayne - Pontiac Tuning",
      "T.Davison - Ford Tuning", "D.Papin - Peugeor Racing", "T.Deuche - BMW Motorsport"}},
    {"3",
     {"P.Jaska - VW MotorSport ", "E.Mäki - Ford RacingTeam", "J.Joki - Volvo In Sports",
      "D.Smith - Chevrolet Tuning", "R.Kallio - Ford RacingTeam", "T.Schnider - Mercedes MS",
      "P.Johnsson - Ford Tuning", "F.Gump- Ford Tuning", "S.Takajo - Honda Mugen"}},
    {"4",
     {"P.Stalinkov - Mosse Racing ", "T.Kangas- VW Motorsport", "S.Svensson - Saab Team",
      "K.Kuusi - Datsun Racing", "S.Koski - Opel Power", "V.Vladimir - Lada Soviet",
      "S.Ranta - Ford Team", "N.Vuori - Fiat Racing", "T.K.Meno- Mazda In Sports"}},
    {"5",
     {"V.Huono - Mopo team", "T.Surkea - Mopo team", "P.Paska - Mopo team", "M.Hidas - Mopo team",
      "S.Läjä - Kart team", "R.Mopo - Kart team", "J.Saha - Kart team", "P.Hukassa - Kart team",
      "E.I.Kule- Renault"}},
}};

// A picture does not identify an entry: "Picture35" has 630 hp at level "1" and 720 hp at level
// "0".
struct ThousandOpponent {
    std::string_view picture;  // dealership vehicle key
    // Not sorted within a row: level "3" has 160, 200 and 180 in a row, so a later place does not
    // mean a stronger car.
    int horsepower;
    // Does not simply follow the power: at level "3" 160 hp goes with 6.3 and 200 hp with 5.
    double gearing;
};
// No row has the key "5", so a search by the plain level finds nothing there unless "5" is first
// turned into "4".
struct ThousandRow {
    std::string_view level;
    std::array<ThousandOpponent, 9> opponents;
};
// The cars of each level; level "5" races the cars of "4".
inline constexpr std::array<ThousandRow, 5> kOpponentRows = {{
    {"4",
     {{{"Picture2", 55, 2.6},
       {"Picture3", 60, 2.9},
       {"Picture4", 70, 3.3},
       {"Picture5", 80, 3.6},
       {"Picture6", 90, 3.9},
       {"Picture1", 100, 4.3},
       {"Picture7", 110, 4.6},
       {"Picture8", 120, 4.9},
       {"Picture9", 130, 5.3}}}},
    {"3",
     {{{"Picture10", 140, 5.6},
       {"Picture11", 150, 5.9},
       {"Picture12", 160, 6.3},
       {"Picture13", 200, 5},
       {"Picture14", 180, 6.9},
       {"Picture15", 190, 7.3},
       {"Picture16", 230, 6.5},
       {"Picture17", 240, 6.1},
       {"Picture18", 200, 8.3}}}},
    {"2",
     {{{"Picture19", 250, 8.6},
       {"Picture20", 270, 8.9},
       {"Picture21", 350, 8.3},
       {"Picture22", 350, 8},
       {"Picture23", 310, 9.9},
       {"Picture24", 320, 10.3},
       {"Picture25", 335, 10.6},
       {"Picture26", 350, 10.9},
       {"Picture27", 380, 11}}}},
    {"1",
     {{{"Picture64", 400, 11.4},
       {"Picture28", 400, 11.5},
       {"Picture29", 430, 11.7},
       {"Picture30", 460, 11.9},
       {"Picture31", 500, 12},
       {"Picture32", 530, 12.1},
       {"Picture33", 560, 12.2},
       {"Picture34", 610, 12.3},
       {"Picture35", 630, 12.4}}}},
    {"0",
     {{{"Picture35", 720, 12.2},
       {"Picture62", 730, 12.4},
       {"Picture74", 740, 12.5},
       {"Picture75", 750, 12.6},
       {"Picture66", 765, 12.7},
       {"Picture73", 770, 12.8},
       {"Picture67", 775, 12.9},
       {"Picture65", 770, 13},
       {"Picture72", 775, 13.1}}}},
}};

}  // namespace vorsti::thousand_texts
