#pragma once
// The fuel gauge as the record, the race and the files keep it: how far the
// gauge's empty part reaches, 0 for a full tank.

namespace vorsti {

inline constexpr int kEmptyTank = 2220;
// How far past the empty mark a gauge kept in a file may read: a race's
// last tick takes it past 2220 by what that tick burnt, never near this.
inline constexpr int kGaugeLimit = 1'000'000;

}  // namespace vorsti
