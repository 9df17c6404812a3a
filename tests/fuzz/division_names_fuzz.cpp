// A division's names file, read by the season's rule from the program folder
// and sorted for the standings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/context.h"
#include "game/racing/season.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vorsti::test::TempFolder dir;
    static const vorsti::Folder folder(dir.path());
    // Written as the media pack would leave it (no sync: thousands a second).
    dir.write("data/divari3.div", std::string(reinterpret_cast<const char*>(data), size));
    vorsti::GameRecord g;
    vorsti::test::RecordingHost host;
    vorsti::test::ScriptedRandom random;
    vorsti::Context cx{g, random, host, folder};
    const bool read = vorsti::ReadOpponentNames(cx, "3");
    FUZZ_CHECK(read != !host.messages.empty());
    std::vector<std::string> names(g.Vastustajat.begin(), g.Vastustajat.end());
    const auto sorted = vorsti::SortedAsText(names);
    FUZZ_CHECK(sorted.size() == names.size());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(!vorsti::TextBefore(sorted[i], sorted[i - 1]));
    return 0;
}
