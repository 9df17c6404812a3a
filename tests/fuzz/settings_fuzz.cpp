// The two settings files, read as the start screen reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"
#include "game/core/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto lines = vorsti::SplitLines(bytes);
    for (auto& l : lines) l = vorsti::Cp1252ToUtf8(l);
    const vorsti::MusicSettings music = vorsti::ParseMusicSettings(lines);
    // A value that was not read is empty and passes; one that was read has to be 0 or 1.
    for (const auto& v : music.values) FUZZ_CHECK(!v || *v == 0 || *v == 1);
    // The three values are dereferenced below, so all of them must be present first.
    if (music.complete()) {
        const auto again = vorsti::ParseMusicSettings(
            vorsti::WriteMusicSettings(*music.values[0], *music.values[1], *music.values[2]));
        FUZZ_CHECK(again.values == music.values);
    }
    const auto speed = vorsti::ParseSpeedClass(lines);
    FUZZ_CHECK(!speed || (*speed >= 0 && *speed <= 7));
    // Compares two optionals, so a written class that fails to parse again is empty and breaks the
    // check too.
    if (speed) FUZZ_CHECK(vorsti::ParseSpeedClass(vorsti::WriteSpeedClass(*speed)) == speed);
    return 0;
}
