#pragma once
// The quarter-mile race on the screen `tie`: the launch from the hub, the
// keys, the pre-start tick (`Timer2`), the race tick (`Timer1`) and every way
// a race ends. Positions are twips on the road, speeds twips per tick.
#include "game/core/context.h"
#include "game/record/race_screens_state.h"

namespace vorsti {

enum class RaceKey { Space, Up, Ctrl, Esc, Other };

// The hub's `Command5` "Varttimailin kilpailu": refuses without fuel or car,
// ignores a second start, asks the readiness check, then sets the race up.
void LaunchQuarterMile(Context& cx);
// Sets up the race itself, once the launch has been accepted.
void SetUpQuarterMile(Context& cx);

// A key pressed on the road `katu`.
void RaceKeyDown(Context& cx, RaceKey key);

// `Timer2`: the lights, the revving and the opponent until the launch.
void PreStartTick(Context& cx);
// `Timer1`: the race after the launch.
void RaceTick(Context& cx);

// `Keskeytä`: the race is abandoned without a result.
void AbortRace(Context& cx);
// Clicking the fuzzy dice throws them out.
void NopatClicked(Context& cx);

// The rev gauges for revs k (0 to 28).
int DigitalBarWidth(int k);
NeedleTip AnalogueNeedleTip(int k);
// Draws the visible rev gauge from `Kierrokset`, with the rev limiter.
void UpdateRevGauge(GameRecord& g);

// The race tick: 0.65 s of race time per tick counted.
inline constexpr double kSecondsPerTick = 0.65;
// `sinä` passing this Top is the finish; the opponent passing 8000 before
// the player's launch has finished too.
inline constexpr int kFinishLine = 8500;

}  // namespace vorsti
