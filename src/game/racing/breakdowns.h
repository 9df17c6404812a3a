#pragma once
// What tuning costs in reliability: the breakdown risk of each race, the
// breakdowns of the cars, and worn-out tyres.
#include <cstdint>

#include "game/core/context.h"

namespace vorsti {

// The breakdown risk of a quarter-mile race, built at its setup from the
// car's power, its risky tuning and the difficulty.
// A competition's entry leaves out the nitrous inspection; the world
// championship's also leaves out the difficulty.
enum class RiskFor { hubRace, competition, worldChampionship };
std::int64_t QuarterMileRisk(const GameRecord& g, RiskFor kind = RiskFor::hubRace);

// The player's car breaks: draws which part goes (1 to 8). A draw whose part
// is missing, and draw 7, change nothing.
void PlayerBreakdown(Context& cx);

// The opponent breaks: power, speed and gearing cut, a patch under its car.
void OpponentBreakdown(Context& cx);

// A race tick on worn-out tyres: the car swerves once it is past 500 twips.
void SwerveOnWornTyres(Context& cx);

// At the line: worn-out tyres blow and an empty tank is listed.
void FinishLineChecks(Context& cx);

// The breakdown risk `Maksu` of a 1000 m race, built at its setup; the
// 1000 m forgives tuning a little more than the quarter mile.
std::int64_t ThousandRisk(const GameRecord& g);

// The 1000 m race tick's breakdown draw: the player's car breaks with the
// chance 2 / (15000 - `Maksu`), then the case 1 to 7 is drawn.
void ThousandBreakdownDraw(Context& cx);
// One 1000 m breakdown case (1 to 7).
void ThousandBreakdown(Context& cx, int which);

// A 1000 m race tick on worn-out tyres: the car swerves while it is left of
// the opponent.
void ThousandSwerve(Context& cx);

}  // namespace vorsti
