/*
 * Saves the running game into the save folder, on the player's order or by itself, and keeps the
 * list of saved games in step. Both kinds of save take one path: settle the file name, refuse what
 * cannot be stored, encode the record, write it, read the folder again. The flag
 * `Automaattitallennus` in the record tells them apart, and an automatic save stays silent unless
 * it fails.
 */
#include "game/saves/autosave.h"

#include <algorithm>
#include <string>

#include "game/core/codepage.h"
#include "game/core/sound.h"

namespace vorsti {

namespace {

constexpr int kClickSound = 1;

std::string Text(std::string_view s) { return std::string(s); }

// A name typed to save under: no path, and not a name the folder would hide
// (an empty one or one of dots alone becomes ".sav", "..sav" or the like).
bool SaveNameAccepted(const std::string& typed, const std::string& file) {
    return typed.find_first_of("/\\") == std::string::npos && SafeSaveName(file) &&
           file.front() != '.';
}

}  // namespace

void RefreshFileList(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    // The choice is remembered by name, since its index may point at another game once the list is
    // replaced.
    const std::string chosen = a.File1Index >= 0 && std::size_t(a.File1Index) < a.File1.size()
                                   ? a.File1[std::size_t(a.File1Index)]
                                   : "";
    a.File1 = SavedGameFiles(cx.folder);
    const auto it = std::find(a.File1.begin(), a.File1.end(), chosen);
    // With "c.sav" chosen at 1, a new list of a, b, c gives 2; a name no longer there gives -1.
    a.File1Index = chosen.empty() || it == a.File1.end() ? -1 : int(it - a.File1.begin());
}

bool SaveGame(Context& cx, SaveFiles& files) {
    GameRecord& g = cx.g;
    AsetuksetState& a = g.Asetukset;
    const bool automatic = g.Automaattitallennus;
    const std::string remembered = a.savenimi;
    if (automatic)
        a.savenimi = Text(kAutoSaveName);
    else
        PlayMenuSound(cx, kClickSound);
    // An automatic save only borrows `savenimi`, so every way out must call this, and before any
    // message.
    const auto giveBack = [&] {
        if (automatic) a.savenimi = remembered;
    };

    // A car the file cannot name is never dropped from it without a word.
    if (!g.Vorsti.Auto.empty() && !CarCode(g.Vorsti.Auto) && !OwnCarPicture(g.Vorsti.Auto)) {
        giveBack();
        cx.host.message(Text(kCarNotSaved));
        return false;
    }
    const std::string file = SaveFileName(a.savenimi);
    if (!SaveNameAccepted(a.savenimi, file)) {
        giveBack();
        cx.host.message(Text(kBadSaveName));
        return false;
    }
    if (const std::string lacking = CharactersNotWritable(file); !lacking.empty()) {
        giveBack();
        cx.host.message(Text(kNameNotWritable) + lacking);
        return false;
    }
    // After a save by hand the completed file name stays in `savenimi`.
    a.savenimi = file;

    const bool written = WriteSavedGame(files, file, EncodeSavedGame(SavedGameOf(g)));
    giveBack();
    if (!written) {
        cx.host.message(Text(automatic ? kAutoSaveFailed : kSaveFailed));
    } else if (!automatic) {
        cx.host.message(Text(kSaved), Text(kSaveTitle));
    }
    RefreshFileList(cx);
    return written;
}

bool AutoSave(Context& cx) {
    cx.g.Automaattitallennus = true;
    FolderSaveFiles files(cx.folder);
    return SaveGame(cx, files);
}

}  // namespace vorsti
