// The race keys file, read as the start reads it: what it accepts is a whole
// table with no key twice, and it is written back to the same table.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"
#include "game/core/race_key_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto lines = vorsti::SplitLines(bytes);
    for (auto& l : lines) l = vorsti::Cp1252ToUtf8(l);
    const auto keys = vorsti::ParseRaceKeys(lines);
    if (!keys) return 0;
    std::set<vorsti::KeyCode> seen;
    for (vorsti::KeyCode k : keys->keys) {
        FUZZ_CHECK(k != vorsti::KeyCode::None);
        FUZZ_CHECK(!vorsti::KeyName(k).empty());
        FUZZ_CHECK(seen.insert(k).second);
    }
    const auto written = vorsti::WriteRaceKeys(*keys);
    FUZZ_CHECK(written.size() == vorsti::kRaceActionCount);
    FUZZ_CHECK(vorsti::ParseRaceKeys(written) == keys);
    return 0;
}
