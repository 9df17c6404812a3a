#pragma once
// The test drive "Koeajo": the car before and after a part or a machining
// job, with a quarter mile predicted from the race's own rules run on copies
// of the record with a random source and a host of their own, so that looking
// changes nothing of the game: no money, no part, no draw, no sound.
#include <cstdint>

#include "game/core/context.h"
#include "game/record/koeajo_state.h"
#include "game/tuning/machining.h"

namespace vorsti {

// How many runs a prediction averages (a clean run differs from the next by
// a race tick at most, so a few do), and the seed of the first; the same
// seeds before and after, so the difference is the part's.
inline constexpr int kKoeajoRuns = 8;
inline constexpr std::uint64_t kKoeajoSeed = 0x6b6f65616a6fULL;
// The driver holds the revs here before the start: as high as they go
// without the breakdown risk that holding them above it brings.
inline constexpr int kKoeajoLaunchRevs = 24;

// Drives the quarter mile set up on `cx` to its end as a good driver would:
// the revs held in the band, the launch at the green light, no nitrous (the
// gears change themselves). Ends at the result, however the race ends, or
// with `stopAtTrouble` at the first breakdown or burst tyre.
void DriveQuarterMile(Context& cx, bool stopAtTrouble = false);

// The quarter mile the car of `car` would run without trouble on the way (no
// breakdown, no burst tyre; a car that always meets some is predicted with
// it), from copies of it; `car` itself is not touched.
KoeajoRun PredictQuarterMile(const GameRecord& car, const Folder& folder, int runs = kKoeajoRuns);

// "Koeajo" on the parts screen, for the part chosen there.
void OpenPartKoeajo(Context& cx);
// "Koeajo" on the machining panel, for the job chosen there.
void OpenJobKoeajo(Context& cx);

}  // namespace vorsti
