#pragma once
// The division season: closing a quarter-mile race with its bookkeeping, the
// end of a season, the next opponent, and the standings screen `Taulukko`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/context.h"

namespace vorsti {

// `tie`'s result-panel button `Command1` "Sulje": closes the race and runs
// the season's bookkeeping in order, ending with the next opponent.
void CloseRace(Context& cx);

// The opponents' points after a division race; ends the season when no races
// are left.
void SeasonStep(Context& cx);

// Promotion, relegation, titles and prizes, the loan collection and the new
// season with the names of the new class.
void EndSeason(Context& cx);

// Draws the next division opponent into `tie`'s `Hp2`, `Väli2` and `vastus`.
// An opened game takes the opponent's gearing without the difficulty added.
void ChooseNextOpponent(Context& cx, bool gearingWithDifficulty = true);

// Reads the nine opponent names of a class from its names file; false when the
// class is unknown or the file cannot be read (the names are left alone then).
bool ReadOpponentNames(Context& cx, const std::string& division);

// The hidden list `Lista` keeps its lines in this order: as text, ascending,
// without regard to case.
bool TextBefore(const std::string& a, const std::string& b);
std::vector<std::string> SortedAsText(std::vector<std::string> lines);
// One standings table as that list holds it: the player's line and the nine
// opponents' lines, each a name, " - " and the points, sorted as text. The
// standings show it from the last line up.
std::vector<std::string> StandingsList(const std::string& player,
                                       const std::array<std::string, 9>& names,
                                       const std::array<std::int16_t, 10>& points);

// The difficulty the opponents are built for: 0 to 2 (the impossible level
// gets the opponents of the hardest).
int OpponentLevel(const GameRecord& g);

// The hub's `Command12`: opens the standings.
void OpenTaulukko(Context& cx);
// `Taulukko`'s `Command16` "Tiedot 50".
void PeekOpponents(Context& cx);
// `Taulukko`'s `Sabo` "Sabotoi 300".
void OrderSabotage(Context& cx);
// `Taulukko`'s `Command13` "Sulje".
void CloseTaulukko(Context& cx);

}  // namespace vorsti
