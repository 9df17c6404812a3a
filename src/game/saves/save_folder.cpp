/*
 * Reads, writes, lists and tidies the saved games and their backups. `WriteSavedGame` works
 * through the `SaveFiles` interface, which `FolderSaveFiles` carries out on a real folder, while
 * listing and tidying use the folder directly. A save goes first to a scratch file and takes its
 * final name only when fully written; the tidying at the end of the file clears up what an
 * interrupted save left behind.
 */
#include "game/saves/save_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "game/core/codepage.h"

namespace vorsti {

namespace {

std::string Text(std::string_view s) { return std::string(s); }

// Natural order: runs of digits compare by value, the rest by folded letters.
int CompareNames(const std::u32string& a, const std::u32string& b) {
    // For example "peli2" comes before "peli10", because 2 is less than 10.
    std::size_t i = 0, j = 0;
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            // Leading zeros are skipped but the last digit always stays, so "000" compares as "0"
            // and "07" equals "7".
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == U'0') ++si;
            while (sj + 1 < ej && b[sj] == U'0') ++sj;
            // Without leading zeros the longer run is the larger number. Comparing lengths and
            // then digits avoids any conversion, so a run of any length cannot overflow.
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            for (std::size_t k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // One name has run out: the one with nothing left comes first. The result can be 0 for
    // different names, such as "peli07" and "peli7".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j ? -1 : 1;
    return 0;
}

}  // namespace

std::string SavedPath(const std::string& file) { return Text(kSavedGamesFolder) + file; }
std::string BackupPath(const std::string& file) { return Text(kBackupFolder) + file; }

// A name that may be looked up or written as a saved game in its folder.
bool SafeSaveName(const std::string& name) {
    return IsPlainFileName(name) && name.find('\x7F') == std::string::npos;
}

// Nothing means the file is missing, could not be opened or failed while being read; an empty file
// gives an empty string instead.
std::optional<std::string> ReadSavedBytes(const Folder& folder, const std::string& rel) {
    const auto path = folder.Find(rel);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string SaveFileName(const std::string& typed) {
    // The length counts characters, not bytes. A longer name is cut at its first dot, so
    // "peli.vanha" becomes "peli.sav", while the short "a.b" is kept whole and becomes "a.b.sav".
    if (Utf8Length(typed) > 4) return typed.substr(0, typed.find('.')) + ".sav";
    return typed + ".sav";
}

std::optional<std::string> FolderSaveFiles::Read(const std::string& rel) {
    return ReadSavedBytes(folder_, rel);
}
bool FolderSaveFiles::Write(const std::string& rel, std::string_view bytes) {
    return folder_.WriteBytes(rel, bytes);
}
bool FolderSaveFiles::Rename(const std::string& from, const std::string& to) {
    return folder_.Rename(from, to);
}
bool FolderSaveFiles::Remove(const std::string& rel) { return folder_.Remove(rel); }

bool WriteSavedGame(SaveFiles& files, const std::string& file, std::string_view bytes) {
    const std::string target = SavedPath(file);
    const std::string scratch = SavedPath("temp.dat");
    // The game this save replaces is kept as its backup; if that copy cannot
    // be made the save still goes on, as the old file is replaced in one step.
    if (const auto old = files.Read(target)) files.Write(BackupPath(file), *old);
    // The rename runs only after a successful write, so a failed write never touches the game
    // already saved under this name.
    const bool written = files.Write(scratch, bytes) && files.Rename(scratch, target);
    if (!written) files.Remove(scratch);
    return written;
}

bool NameBefore(const std::string& a, const std::string& b) {
    const int c = CompareNames(FoldedName(a), FoldedName(b));
    // Names that compare equal are put in order by their bytes, so two different names never tie:
    // "peli07" comes before "peli7".
    return c != 0 ? c < 0 : a < b;
}

std::vector<std::string> SavedGameFiles(const Folder& folder) {
    std::vector<std::string> names = folder.List(kSavedGamesFolder, ".sav");
    // Each name is folded once, not at every comparison.
    std::vector<std::pair<std::u32string, std::string>> keyed;
    keyed.reserve(names.size());
    // `std::move` here is only a cast; the name is folded before `emplace_back` takes its
    // contents, so the fold sees it intact.
    for (std::string& n : names) keyed.emplace_back(FoldedName(n), std::move(n));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = CompareNames(a.first, b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    // The strings in `names` were emptied above; their slots are filled again in sorted order.
    for (std::size_t k = 0; k < keyed.size(); ++k) names[k] = std::move(keyed[k].second);
    return names;
}

namespace {

// A file a save was writing when the program was stopped: the scratch file
// or a writer's temporary ("<name>.tmp-<n>-<process>").
bool LeftoverOfASave(std::string_view name) {
    // For example "peli.sav.tmp-3-1200" leaves the tail "3-1200", whose two parts are all digits,
    // so it counts. "peli.tmp-3-x" does not and is kept.
    if (name == "temp.dat") return true;
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return false;
    const std::string_view tail = name.substr(at + 5);
    const std::size_t dash = tail.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() &&
               std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) &&
           digits(tail.substr(dash + 1));
}

}  // namespace

// Must not run during a save, since it would delete the scratch file that save is about to rename.
void RemoveSaveLeftovers(const Folder& folder) {
    for (const std::string_view dir : {kSavedGamesFolder, kBackupFolder})
        for (const std::string& name : folder.List(dir, ""))
            if (LeftoverOfASave(name)) folder.Remove(Text(dir) + name);
}

void MoveOldBackups(const Folder& folder) {
    const std::string ending = Text(kOldBackupSuffix) + ".sav";
    for (const std::string& name : folder.List(kSavedGamesFolder, ending)) {
        const std::string file = name.substr(0, name.size() - ending.size()) + ".sav";
        // An old backup moves only when its game still exists and has no backup yet. Otherwise it
        // stays where it is, so neither a newer backup nor the last copy of a game is lost.
        if (!folder.Exists(SavedPath(file)) || folder.Exists(BackupPath(file))) continue;
        folder.Rename(SavedPath(name), BackupPath(file));
    }
}

void TidySavedGames(const Folder& folder) {
    RemoveSaveLeftovers(folder);
    MoveOldBackups(folder);
}

}  // namespace vorsti
