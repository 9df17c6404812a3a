#pragma once
// The bracket screen `cup`, on which every knock-out competition runs: the
// champions' cup entered from the hub's `Cuppi`, the class competitions and
// the world cup. Sixteen drivers, four heats, each a quarter-mile race on
// `tie`; one lost heat ends the competition, four won heats win it.
#include <array>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kChampionsCupCaption = "VorstiCup sijoitustaulukko";

// The picture of a hub trophy ("cuppokaali") and of a map flag ("Englanti").
std::string TrophyPicture(std::string_view trophy);
std::string FlagPicture(std::string_view flag);

// Drawn driver names: a first name (ending in a space) and a surname.
struct NameLists {
    const std::string_view* first;
    int firstCount;
    const std::string_view* last;
    int lastCount;
};
// The Finnish drivers of the champions' cup and the class competitions.
NameLists FinnishNames();

// Every entry leaves the bracket the same way: the caption and the prize
// picture,
// the player in `Label1`, fifteen drawn names, the later slots empty, the
// first heat next, the hub hidden and the bracket shown.
void FillBracket(Context& cx, std::string_view caption, std::string_view prize,
                 const NameLists& names);

// The hub's `Cuppi`: enters the champions' cup.
void OpenChampionsCup(Context& cx);
// `commandbox` "Seuraava kisa": checks the car and sets up the next heat.
void NextHeat(Context& cx);
// `Command2` "Info".
void CupInfo(Context& cx);
// `Command1` "Keskeytä": the competition is given up.
void GiveUpCup(Context& cx);
// `Command3` "Tankkaa": the fuel and sponsor screen over the bracket.
void CupRefuel(Context& cx);

// The close of a race while the bracket is up. A race one car won moves the
// bracket on and answers true; a race with both cars still on the line
// leaves the heat to be raced again and answers false, so the close runs the
// division season step as for any other race.
bool CloseCupRace(Context& cx);

// The difficulty offset the competitions add to their opponents' power.
int DifficultyOffset(const GameRecord& g);

// A row 1 to 63 of the division opponents taken as one table, bottom class
// first: its car, horsepower and gearing (the four weakest cars of the
// bottom class are geared lower here).
struct CupOpponent {
    std::string_view picture;
    int horsepower;
    double gearing;
};
CupOpponent ChampionsCupRow(int row);
// The row the champions' cup draws for a heat (1 to 4).
int DrawChampionsCupRow(Context& cx, int heat);

// The opponent of the next heat, by the bracket's caption.
void DrawHeatOpponent(Context& cx);

}  // namespace vorsti
