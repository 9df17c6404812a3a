#pragma once
// The replay "Uusinta" of both races: the race just run played again on its
// road off the trace its time slip keeps, at the pace the race's timers ran
// it. A frame is read off the trace for any moment; between two traced ticks
// a car is where a steady run between them puts it. Playing it draws nothing
// from the random source and touches only its own state.
#include <cstdint>
#include <string>

#include "game/core/context.h"
#include "game/racing/slip.h"
#include "game/record/slip_state.h"

namespace vorsti {

// A car at a moment of the replay: the distance run (the slip's unit), its
// speed as traced, where its box stands on the road drawing (twips), and
// whether it has left the line yet.
struct ReplayCar {
    bool started = false;
    double distance = 0;
    double kmh = 0;
    double left = 0;
    double top = 0;
};

struct ReplayFrame {
    double seconds = 0;  // into the replay
    ReplayCar player;
    ReplayCar opponent;
    int frame = 0;  // the road frame then (the 1000 m's `Kuva`)
    // The 1000 m's roadside board: its Top and what it says (no text, no board).
    double board = 0;
    std::string boardText;
    std::uint32_t boardColour = 0;
    std::uint32_t boardBack = 0;
};

// The replay runs from the first car leaving the line to the last traced tick.
double ReplayLength(const SlipState& slip);
// The frame `seconds` into the replay; before 0 the first, past the end the last.
ReplayFrame ReplayFrameAt(const SlipState& slip, double seconds);

// The frame now showing of the race on `tie` or `pitkä`, speeds in the slip's
// km/h, and the line that tells it to a reader.
ReplayFrame ShownReplayFrame(const GameRecord& g, SlipRace race);
std::string ReplayText(const GameRecord& g, SlipRace race);
// Whether the replay of that race is up over its result.
bool ReplayOpen(const GameRecord& g, SlipRace race);

// "Uusinta" on a result panel: the replay starts from the line.
void OpenQuarterMileReplay(Context& cx);
void OpenThousandReplay(Context& cx);
// "Tauko" stops its clock, "Jatka" runs it again (from the line once it has
// run to the end).
void ToggleQuarterMileReplay(Context& cx);
void ToggleThousandReplay(Context& cx);
// The clock of a playing replay moves on by `seconds`; at the end it stops
// on the last frame.
void AdvanceQuarterMileReplay(Context& cx, double seconds);
void AdvanceThousandReplay(Context& cx, double seconds);
// "Sulje": back to the result.
void CloseQuarterMileReplay(Context& cx);
void CloseThousandReplay(Context& cx);

}  // namespace vorsti
