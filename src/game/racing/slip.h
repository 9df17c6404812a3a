#pragma once
// The time slip "Aikakortti" of both races: the ticks fill each lane's trace
// (slip_state.h) without touching anything the race uses, and the slip reads
// its marks off the trace afterwards, each time or speed linearly
// interpolated between the two ticks around the mark.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/context.h"
#include "game/record/slip_state.h"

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

// --- Filling the trace -----------------------------------------------------

// The lane leaves the line with that reaction: its first point is the line.
void StartLane(SlipLane& lane, double reaction);
// One more tick of a started lane: where it is and how fast it goes.
void AddTick(SlipLane& lane, double distance, double kmh);
// The reaction of a lane that leaves during the race ticks: the player's
// reaction and the ticks the player had run before this one.
double ReactionAfterLaunch(const SlipLane& player);

// The quarter mile: a car's Top in twips as feet, its speed in twips a tick
// as the km/h the race shows.
double QuarterMileFeet(double top);
double QuarterMileKmh(int speed);
void SlipQuarterMileLaunch(TieState& t, int lähtölaskuri);
// The opponent moved before the player's launch (the countdown still runs).
void SlipQuarterMileOpponentEarly(TieState& t, int lähtölaskuri, int vastusvauhti);
void SlipQuarterMileTick(TieState& t, int omavauhti, int vastusvauhti, bool opponentMoved);

// The 1000 m: the player's distance is what `matka` has run; the opponent is
// ahead or behind by the road between the two cars.
double ThousandKmh(double v);
double ThousandOpponentMetres(const PitkäState& p);
void SlipThousandLaunch(PitkäState& p);
void SlipThousandOpponentEarly(PitkäState& p);
void SlipThousandTick(PitkäState& p);

// --- Reading the slip ------------------------------------------------------

// Time since the lane left the line at which it reached `distance`; nothing
// when it never did.
std::optional<double> TimeAt(const SlipLane& lane, double distance);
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
    std::vector<SlipRow> rows;
    // The chart: distance in `unit` up to `finish`, speed in km/h.
    std::string unit;
    double finish = 0;
    std::vector<std::pair<double, double>> playerCurve;
    std::vector<std::pair<double, double>> opponentCurve;
};

SlipSheet MakeSlip(const SlipState& slip, SlipRace race, std::string playerName,
                   std::string opponentName);
// The slip of the race on `tie` or `pitkä`, the lanes named as the race
// names them.
SlipSheet QuarterMileSlip(const GameRecord& g);
SlipSheet ThousandSlip(const GameRecord& g);

// "Aikakortti" on a result panel, and the slip's "Sulje".
void OpenQuarterMileSlip(Context& cx);
void CloseQuarterMileSlip(Context& cx);
void OpenThousandSlip(Context& cx);
void CloseThousandSlip(Context& cx);

// "Tallenna kuvana": the picture goes to Data/Aikakortit/ under a name made
// of the date and time (a second picture in the same second gets a number).
struct SlipStamp {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
inline constexpr const char* kSlipFolder = "Data/Aikakortit";
std::string SlipFileName(const SlipStamp& when, int copy = 1);
void SaveSlipPicture(Context& cx, const std::string& png, const SlipStamp& when);

}  // namespace vorsti
