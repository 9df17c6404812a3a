#pragma once
// Money is a 32-bit signed number. Every change to `Raha` goes through here:
// a sum that would pass either end of the range stops at that end instead of
// wrapping, so a rich player cannot turn poor by earning and a player deep in
// debt cannot turn rich by spending.
#include <cstdint>
#include <limits>

#include "game/record/game_record.h"

namespace vorsti {

inline constexpr std::int32_t kMoneyMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMoneyMin = std::numeric_limits<std::int32_t>::min();

// raha + delta, held at the ends of the 32-bit range.
constexpr std::int32_t MoneyPlus(std::int32_t raha, std::int64_t delta) {
    // delta may itself be near the 64-bit ends: compare before adding.
    if (delta > 0 && delta > std::int64_t{kMoneyMax} - raha) return kMoneyMax;
    if (delta < 0 && delta < std::int64_t{kMoneyMin} - raha) return kMoneyMin;
    return static_cast<std::int32_t>(std::int64_t{raha} + delta);
}

inline void Earn(GameRecord& g, std::int64_t amount) { g.Raha = MoneyPlus(g.Raha, amount); }
inline void Spend(GameRecord& g, std::int64_t amount) {
    // Spending the most negative amount is earning the most: never negate it.
    if (amount == std::numeric_limits<std::int64_t>::min()) {
        g.Raha = kMoneyMax;
        return;
    }
    g.Raha = MoneyPlus(g.Raha, -amount);
}

}  // namespace vorsti
