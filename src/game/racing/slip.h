#pragma once
// The time slip "Aikakortti" of both races: the ticks fill each lane's trace
// (slip_state.h) without touching anything the race uses, and the slip reads
// its marks off the trace afterwards on the race's own clock, the one its
// result panel's time comes from. The race decides its finish at the line:
// the player's time and speed there are the race's figures, and the loser
// reaches the line after the winner.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/context.h"
#include "game/record/slip_state.h"
#include "game/saves/statistics_file.h"

namespace vorsti {

enum class SlipRace { QuarterMile, Thousand };

// The finish of each race in the slip's own unit.
inline constexpr double kQuarterMileFeet = 1320;
inline constexpr double kThousandMetres = 1000;
// Seconds a race tick counts for, in both races.
inline constexpr double kSlipSecondsPerTick = 0.65;
// On the 1000 m road the roadside board passes 0.68·v twips a tick while the
// distance drops by 0.003·v metres: the road's scale, twips to a metre.
inline constexpr double kThousandTwipsPerMetre = 0.68 / 0.003;
// The race's unbanded km/h for one unit of its speed: a twip a tick on the
// quarter mile, one unit of `vauhti1` on the 1000 m (its top speed's rates
// for the slowest cars). The trace keeps speeds at these rates.
inline constexpr double kQuarterMileKmhPerUnit = 1.0;
inline constexpr double kThousandKmhPerUnit = 0.7;

// --- Filling the trace -----------------------------------------------------

// The lane leaves the line with that reaction at `clock` on the race's clock:
// its first point is the line.
void StartLane(SlipLane& lane, double reaction, double clock = 0);
// One more tick of a started lane: the race's clock after it, where the car
// is and the speed that moved it (km/h at the unbanded rate).
void AddTick(SlipLane& lane, double clock, double distance, double kmh);
// The reaction of a lane that leaves during the race ticks: the player's
// reaction and the ticks the player had run before this one.
double ReactionAfterLaunch(const SlipLane& player);

// The quarter mile: a car's Top in twips as feet. The clock is the ticks
// `Loppuaika` has counted.
double QuarterMileFeet(double top);
// Where both cars stand at the line, once the race has placed them.
void SlipQuarterMileLine(TieState& t);
void SlipQuarterMileLaunch(TieState& t, int lähtölaskuri);
// The opponent moved before the player's launch (the countdown still runs).
void SlipQuarterMileOpponentEarly(TieState& t, int lähtölaskuri, int vastusvauhti);
// A race tick: where each car stood before it moved this tick.
void SlipQuarterMileTick(TieState& t, double sinäBefore, double vastusBefore, bool opponentMoved);

// The 1000 m: the player's distance is what `matka` has run; the opponent is
// ahead or behind by the road between the two cars.
double ThousandOpponentMetres(const PitkäState& p);
void SlipThousandLine(PitkäState& p);
void SlipThousandLaunch(PitkäState& p);
void SlipThousandOpponentEarly(PitkäState& p);
// A race tick; `v` is the player's speed the tick ran at (the one its
// distance and its km/h figure came from).
void SlipThousandTick(PitkäState& p, double v);

// --- Reading the slip ------------------------------------------------------

// How the race ended, in its own figures.
struct SlipResult {
    bool reached = false;  // the player crossed the line: the race's finish
    double time = 0;       // the race's time at the line, seconds
    double topSpeed = 0;   // the race's top speed, km/h
};

// Time on the race's clock at which the lane reached `distance` (between the
// two ticks around it); nothing when it never did.
std::optional<double> TimeAt(const SlipLane& lane, double distance, double clockBase = 0);
// The speed of the tick in which the lane reached `distance`, as traced.
std::optional<double> SpeedAt(const SlipLane& lane, double distance);

struct SlipRow {
    std::string caption;
    std::string player;
    std::string opponent;
    bool playerRed = false;  // a red light
    bool opponentRed = false;
};

struct SlipSheet {
    std::string title;
    std::string playerName;
    std::string opponentName;
    // The race, the game's date and both cars, for the card and its file.
    std::string race;
    std::string date;
    int year = 0, month = 0, week = 0;
    std::string playerCar;
    std::string opponentCar;
    std::vector<SlipRow> rows;
    // The chart: distance in `unit` up to `finish`, speed in km/h.
    std::string unit;
    double finish = 0;
    std::vector<std::pair<double, double>> playerCurve;
    std::vector<std::pair<double, double>> opponentCurve;
};

SlipSheet MakeSlip(const SlipState& slip, SlipRace race, const SlipResult& result);
// What the race on `tie` or `pitkä` shows at its end.
SlipResult QuarterMileSlipResult(const GameRecord& g);
SlipResult ThousandSlipResult(const GameRecord& g);
// The slip of the race on `tie` or `pitkä`, the lanes named as the race
// names them.
SlipSheet QuarterMileSlip(const GameRecord& g);
SlipSheet ThousandSlip(const GameRecord& g);

// "Aikakortti" on a result panel, and the slip's "Sulje".
void OpenQuarterMileSlip(Context& cx);
void CloseQuarterMileSlip(Context& cx);
void OpenThousandSlip(Context& cx);
void CloseThousandSlip(Context& cx);

// The scale from traced speeds to the slip's km/h of the race on `tie` or
// `pitkä`.
double SlipSpeedScale(const GameRecord& g, SlipRace race);

// "Tallenna kuvana": the picture goes to Data/Aikakortit/ under a name made
// of the date and time it was saved, the race, the game's date and both
// cars (a second picture in the same second gets a number).
struct SlipStamp {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// The saving moment as the picture shows it.
std::string SlipStampText(const SlipStamp& when);
std::string SlipFileName(const SlipStamp& when, const SlipSheet& sheet, int copy = 1);
void SaveSlipPicture(Context& cx, SlipRace race, const std::string& png, const SlipStamp& when);

}  // namespace vorsti
