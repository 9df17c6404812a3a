#pragma once
// P holds either race still: both race timers stop, so no tick runs, draws
// or counts anything, and every key but P and Esc is ignored. P again sets
// the timers back as they stood; Esc first lets go of the pause and then
// does what Esc does in the race. A race ends, or is set up anew, with no
// pause left over.
#include "game/core/context.h"
#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"

namespace vorsti {

// Whether the race is held by P right now.
bool QuarterMilePaused(const GameRecord& g);
bool ThousandPaused(const GameRecord& g);

// P on the road: holds a race under way, or lets a held one go on.
void ToggleQuarterMilePause(Context& cx);
void ToggleThousandPause(Context& cx);

// Every other key on the road goes through these.
void QuarterMileKey(Context& cx, RaceKey key);
void ThousandKey(Context& cx, PitkäKey key);

// `Keskeytä` clicked: a pause ends first, then the race is abandoned.
void AbortQuarterMileFromPause(Context& cx);
void AbortThousandFromPause(Context& cx);

}  // namespace vorsti
