// `Data/tilasto.txt`, the driver's statistics, read as the race closes and
// the statistics panel read it; then a race is folded into what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/saves/statistics_file.h"
#include "game/shell/tilasto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorsti;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool damaged = false;
    DriverStatistics s = ParseStatistics(bytes, &damaged);
    // A damaged file gives nothing of itself.
    if (damaged) FUZZ_CHECK(s == DriverStatistics{});
    // Whatever was read is stored and reads back the same, undamaged.
    bool again = true;
    FUZZ_CHECK(ParseStatistics(EncodeStatistics(s), &again) == s);
    FUZZ_CHECK(!again);
    for (const auto& [car, ms] : s.bestQuarterMile) FUZZ_CHECK(!car.empty() && ms >= 0);

    // The panel's texts come out of any figures, and a race folds in.
    TilastoState t;
    ShowStatistics(t, s);
    FUZZ_CHECK(t.ajat.size() <= s.bestQuarterMile.size() + s.bestThousand.size());
    RaceResult r;
    r.reaction = static_cast<std::int32_t>(size);
    r.time = static_cast<std::int32_t>(size) + 1;
    r.car = "Mosse";
    const Reactions& quarter = s.reactions[static_cast<std::size_t>(Start::QuarterMile)];
    const std::int32_t before = quarter.count;
    const Reactions thousand = s.reactions[static_cast<std::size_t>(Start::Thousand)];
    Fold(s, r);
    FUZZ_CHECK(quarter.count >= before && quarter.count > 0);
    FUZZ_CHECK(quarter.best <= static_cast<std::int32_t>(size) || before > 0);
    // A quarter mile leaves the 1000 m's starts alone.
    FUZZ_CHECK(s.reactions[static_cast<std::size_t>(Start::Thousand)] == thousand);
    ShowStatistics(t, s);
    FUZZ_CHECK(ParseStatistics(EncodeStatistics(s)) == s);
    return 0;
}
