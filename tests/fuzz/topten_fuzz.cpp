// `Topten.dat`, the scrambled top-ten table in the program folder, read as
// the top-ten screen reads it; then a result is inserted into what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"
#include "game/core/numbers.h"
#include "game/saves/topten_file.h"
#include "game/shell/topten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorsti;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ToptenFile f = ParseTopten(bytes);
    ToptenState t;
    t.n = f.n;
    t.p = f.p;
    for (std::size_t i = 0; i < 10; ++i) {
        FUZZ_CHECK(Utf8Length(t.n[i]) <= kToptenNameLimit);
        FUZZ_CHECK(ParseNumber(t.p[i]).has_value());
    }
    // Whatever was read can be stored, and reads back the same, undamaged.
    const auto stored = EncodeTopten(t);
    const ToptenFile again = ParseTopten(stored);
    FUZZ_CHECK(!again.damaged);
    FUZZ_CHECK(again.n == t.n && again.p == t.p);

    // A result placed into it goes above the first score it beats.
    const std::string score = std::to_string(static_cast<int>(size) - 100);
    const int rank = RankFor(t, score);
    FUZZ_CHECK(rank >= 0 && rank <= 10);
    const std::int64_t s = static_cast<int>(size) - 100;
    for (int k = 0; k < (rank == 0 ? 10 : rank - 1); ++k)
        FUZZ_CHECK(Int(NumberOr0(t.p[static_cast<std::size_t>(k)])) >= s);
    if (rank > 0) FUZZ_CHECK(Int(NumberOr0(t.p[static_cast<std::size_t>(rank - 1)])) < s);
    return 0;
}
