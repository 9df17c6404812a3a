#pragma once
// The saved games' folder: where the games and their backups are, the
// names they go under, the write that never leaves a half-written game, and
// the tidying of what a stopped save or an earlier version left there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/folder.h"

namespace vorsti {

inline constexpr std::string_view kSavedGamesFolder = "\\Data\\Tilanteet\\";
// Before a save replaces a game, the old one is kept under the same name in
// this folder, out of the list; "Palauta edellinen" brings it back.
inline constexpr std::string_view kBackupFolder = "\\Data\\Tilanteet\\Edelliset\\";
// Earlier versions kept it beside the saves under its name with this ending.
inline constexpr std::string_view kOldBackupSuffix = " (edellinen)";

// A saved game's file and its backup, in the program folder.
std::string SavedPath(const std::string& file);
std::string BackupPath(const std::string& file);
// A name that may be looked up or written as a saved game in its folder.
bool SafeSaveName(const std::string& name);
// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadSavedBytes(const Folder& folder, const std::string& rel);

// The file name a typed name is saved under: up to the first "." of a name
// longer than 4 characters, then ".sav".
std::string SaveFileName(const std::string& typed);

// The file operations a save is made of, so that each can be failed on
// purpose. The game's own goes through the program folder.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual std::optional<std::string> Read(const std::string& rel) = 0;
    virtual bool Write(const std::string& rel, std::string_view bytes) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& rel) = 0;
};
class FolderSaveFiles : public SaveFiles {
public:
    explicit FolderSaveFiles(const Folder& f) : folder_(f) {}
    std::optional<std::string> Read(const std::string& rel) override;
    bool Write(const std::string& rel, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& rel) override;

private:
    const Folder& folder_;
};

// Writes a saved game's bytes as `file` of the saved games: the game it
// replaces is kept as its backup first, then the new one is written beside
// it and renamed over it, so an interrupted save leaves the old one whole.
// Whether the game was written.
bool WriteSavedGame(SaveFiles& files, const std::string& file, std::string_view bytes);

// The saved games of the folder, in the order a player looks for them: by
// name without regard to case, numbers by their value ("peli2" before
// "peli10").
std::vector<std::string> SavedGameFiles(const Folder& folder);
bool NameBefore(const std::string& a, const std::string& b);
// Removes what a save stopped half-way (the program killed) left in the
// folder and in the backups: the scratch file and the writer's temporaries.
// The game's start and opening the screen do this; the saved games
// themselves are never touched.
void RemoveSaveLeftovers(const Folder& folder);
// Moves the backups earlier versions kept in the list ("<name>
// (edellinen).sav") to the backups, when their save is there and has no
// backup yet; any other such file stays listed, as it may be the only copy.
void MoveOldBackups(const Folder& folder);
// Both of the above.
void TidySavedGames(const Folder& folder);

}  // namespace vorsti
