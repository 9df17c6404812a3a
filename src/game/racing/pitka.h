#pragma once
// The 1000 m race on the screen `pitkä`: a steering race seen from above.
// The player's car stays near the top of the road while the road scrolls;
// the opponent moves by the difference of speeds; the cars push each other
// when they touch. Positions are twips on the road, speeds twips per tick.
#include <cstdint>
#include <string>

#include "game/core/context.h"

namespace vorsti {

enum class PitkäKey { Left, Right, Space, Esc, Ctrl, Other };

// The hub's `Command23` "1000m vorsti": the refusals, then the setup.
void LaunchThousand(Context& cx);
// Sets up the race itself, once the launch has been accepted.
void SetUpThousand(Context& cx);

// `Timer2`: the lights, and the opponent driving once they are green.
void ThousandPreStartTick(Context& cx);
// A key pressed on the road `tie`.
void ThousandKeyDown(Context& cx, PitkäKey key);
// `Timer1`: the race after the launch.
void ThousandRaceTick(Context& cx);
// The pushing between the cars, run by a race tick while they are close.
void ThousandContact(Context& cx);
// The race is over at the line: prize, records and the result panel.
void EndThousand(Context& cx);

// `Keskeytä`: the race is abandoned without a result.
void AbortThousand(Context& cx);

// `Command1` "Sulje": closes the race and runs the series bookkeeping.
void CloseThousand(Context& cx);
// The opponents' points, and the end of the series season when no races are
// left.
void ThousandSeriesStep(Context& cx);
// Draws the next 1000 m opponent into `pitkä`'s `hp2`, its tag and `vastus`.
void ChooseNextThousandOpponent(Context& cx);

// The prize of a race won at a series level.
int ThousandPrize(const std::string& level);
// A Top Fuel car may not enter the series.
bool TopFuelCar(const std::string& picture);

// Each tick counts 0.65 s of race time.
inline constexpr double kThousandSecondsPerTick = 0.65;
// The cars' size on the road, as the contact rules see them.
inline constexpr int kThousandCarWidth = 570;
inline constexpr int kThousandCarHeight = 840;
// The opponent further ahead than this is out of reach of the contact rules.
inline constexpr int kOutOfReach = 8000;

}  // namespace vorsti
