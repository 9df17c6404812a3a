#pragma once
// The driver's statistics tests share this fixture and these races: the
// file's in tests/game/saves/, the panel's and the race closes' in
// tests/game/shell/, where `SetUp` (a stock car fitted, as the race closes
// need) is defined.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/saves/statistics_file.h"
#include "game_fixture.h"

namespace vorsti::test {

class Statistics : public GameTest {
protected:
    void SetUp() override;
};

// One race as a close hands it over.
inline RaceResult Result(RaceKind kind, RaceResult::Outcome o,
                         std::optional<std::int32_t> reaction = {},
                         std::optional<std::int32_t> time = {}, std::string car = "Mosse",
                         bool falseStart = false) {
    RaceResult r;
    r.kind = kind;
    r.outcome = o;
    r.reaction = reaction;
    r.time = time;
    r.car = std::move(car);
    r.falseStart = falseStart;
    return r;
}

inline DriverStatistics Sample() {
    DriverStatistics s;
    Fold(s, Result(RaceKind::Division, RaceResult::Outcome::Won, 820, 14470, "Mosse 1.0l"));
    Fold(s, Result(RaceKind::Thousand, RaceResult::Outcome::Lost, 300, 43000, "Ässä Ä"));
    Fold(s, Result(RaceKind::WorldCup, RaceResult::Outcome::Lost, {}, {}, "x", true));
    return s;
}

}  // namespace vorsti::test
