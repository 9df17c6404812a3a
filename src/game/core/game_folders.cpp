#include "game/core/game_folders.h"

#include <random>
#include <string>
#include <system_error>

#include "game/core/file_writer.h"

namespace fs = std::filesystem;

namespace vorsti {
namespace {

// The name files every game has; a folder without them is not a game's.
bool HoldsGameData(const fs::path& dir) { return Folder(dir).Exists("data/divari1.div"); }

fs::path InstalledDataFolder(const fs::path& programFolder) {
    return programFolder.parent_path() / "share" / kPlayerFolderName;
}

}  // namespace

fs::path LocateGameData(const fs::path& programFolder) {
    if (HoldsGameData(programFolder)) return programFolder;
    if (const fs::path shared = InstalledDataFolder(programFolder); HoldsGameData(shared))
        return shared;
    return programFolder;
}

bool CanWriteIn(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    // Tried the way every file of the game is written, so the answer is the
    // one a save will get.
    std::random_device rd;
    return CanWriteAtomicallyIn(dir, ".vorsti-write-test-" + std::to_string(rd()));
}

GameFolders ChooseGameFolders(const fs::path& programFolder, const fs::path& dataHome) {
    GameFolders f;
    f.game = LocateGameData(programFolder);
    f.installed = f.game != programFolder;
    f.player = f.game;
    if (dataHome.empty()) return f;
    if (f.installed || !CanWriteIn(f.game)) f.player = dataHome / kPlayerFolderName;
    return f;
}

}  // namespace vorsti
