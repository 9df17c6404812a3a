// A saved game, read and opened as the saved-games screen opens one: any
// bytes decode into the 144 lines, seven lists and the own car's list, restore into a record
// with every value in its range, and write back to the same lines.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_check.h"
#include "game/saves/codes.h"
#include "game/saves/saved_game.h"
#include "game/shell/asetukset.h"
#include "recording_host.h"
#include "scripted_random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool damaged = false;
    const vorsti::SavedGame s = vorsti::DecodeSavedGame(bytes, &damaged);
    FUZZ_CHECK(s.lines.size() == std::size_t(vorsti::kFixedLines));
    FUZZ_CHECK(s.linesRead >= 0 && s.linesRead <= vorsti::kFixedLines);
    FUZZ_CHECK(s.listsRead >= 0 && s.listsRead <= vorsti::kSavedLists);
    FUZZ_CHECK(vorsti::DecodeFirstLines(bytes, 6).size() <= 6);

    // Whatever was read writes back and reads again unchanged.
    const vorsti::SavedGame again = vorsti::DecodeSavedGame(vorsti::EncodeSavedGame(s));
    FUZZ_CHECK(again.lines == s.lines);
    FUZZ_CHECK(again.lists == s.lists);
    FUZZ_CHECK(again.ownCar == s.ownCar);

    vorsti::GameRecord g;
    vorsti::test::ScriptedRandom random;
    random.fallback = 0.5;
    vorsti::test::RecordingHost host;
    const vorsti::Folder folder(std::filesystem::path("/nonexistent-vorsti-fuzz"));
    vorsti::Context cx{g, random, host, folder};
    vorsti::RestoreSavedGame(cx, s);
    FUZZ_CHECK(g.Kuukausi == 0 || (g.Kuukausi >= 1 && g.Kuukausi <= 12));
    FUZZ_CHECK(g.Viikko == 0 || (g.Viikko >= 1 && g.Viikko <= 4));
    FUZZ_CHECK(g.Alku.Taso >= 0 && g.Alku.Taso <= 2);
    FUZZ_CHECK(g.spon.Bensa >= 0);
    for (const vorsti::CheckBox* b : g.Vorsti.machining()) FUZZ_CHECK(b->value == 0 || b->value == 1);
    FUZZ_CHECK(g.Vorsti.Auto.empty() || vorsti::CarCode(g.Vorsti.Auto) ||
               vorsti::OwnCarPicture(g.Vorsti.Auto));
    FUZZ_CHECK(g.Kauppa.Oma.empty() || vorsti::OwnCarPicture(g.Kauppa.Oma));
    FUZZ_CHECK(g.Vorsti.tarra.empty() || vorsti::StickerCode(g.Vorsti.tarra));
    return 0;
}
