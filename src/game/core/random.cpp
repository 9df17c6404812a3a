/*
 * Draws the random numbers: pick scales a value from rnd to 1..n, and ClockRandom supplies rnd
 * from an engine seeded from the clock on construction.
 */
#include "game/core/random.h"

#include <chrono>

#include "game/core/numbers.h"

namespace vorsti {

int Random::pick(int n) { return static_cast<int>(Int(n * rnd())) + 1; }

ClockRandom::ClockRandom() { seedFromClock(); }

double ClockRandom::rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void ClockRandom::seedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace vorsti
