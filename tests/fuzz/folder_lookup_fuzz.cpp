// Names typed by the player looked up in the program folder: no name leads
// outside it, and only names that differ in letter case meet. An installed
// game's player folder over its shipped folder: a name is written only in
// the player's folder, and read from one of the two.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"
#include "game/core/folder.h"
#include "temp_folder.h"

namespace {

// Works on the text of the paths and never asks the disk, so symbolic links are not followed. With
// root /t/a, the path /t/a/../b normalises to /t/b, its relative form is ../b, and the leading
// ".." gives false.
bool Inside(const std::filesystem::path& p, const std::filesystem::path& root) {
    const auto rel = p.lexically_normal().lexically_relative(root.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vorsti::test::TempFolder dir;
    static const vorsti::Folder folder = [] {
        dir.write("Data/Tilanteet/Äijä.sav", "1");
        dir.write("Data/Tilanteet/田中.sav", "2");
        dir.write("data/Divari5.div", "3");
        return vorsti::Folder(dir.path());
    }();
    static vorsti::test::TempFolder player;
    static const vorsti::Folder layered = [] {
        player.write("data/musiikki.dat", "1");
        return vorsti::Folder(player.path(), dir.path());
    }();
    const std::string typed(reinterpret_cast<const char*>(data), size);
    if (const auto p = layered.Resolve("/Data/Tilanteet/" + typed))
        FUZZ_CHECK(Inside(*p, player.path()));
    if (const auto p = layered.Find(typed))
        FUZZ_CHECK(Inside(*p, player.path()) || Inside(*p, dir.path()) || *p == player.path());
    const std::string name = "/Data/Tilanteet/" + typed + ".sav";
    if (const auto p = folder.Resolve(name)) FUZZ_CHECK(Inside(*p, dir.path()) || *p == dir.path());
    if (const auto p = folder.Find(typed)) FUZZ_CHECK(Inside(*p, dir.path()) || *p == dir.path());
    if (vorsti::IsPlainFileName(typed)) {
        const auto parts = vorsti::SplitGamePath(typed);
        FUZZ_CHECK(parts && parts->size() <= 1);
    }
    for (const char* known : {"Äijä", "田中", "山本"}) {
        const bool same = vorsti::SameNameIgnoringCase(typed, known);
        FUZZ_CHECK(same == vorsti::SameNameIgnoringCase(known, typed));
        if (same) FUZZ_CHECK(vorsti::Utf8Length(typed) == vorsti::Utf8Length(known));
    }
    FUZZ_CHECK(vorsti::SameNameIgnoringCase(typed, typed));
    return 0;
}
