#pragma once
// Where the game reads what it ships and where it writes the player's files.
//
// A copy of the game unpacked anywhere the player can write plays from its
// own folder, as it always has. An installed game has its programs in
// `<prefix>/bin` and the rest in `<prefix>/share/vorsti`, a folder that
// belongs to the package manager: the player's files (saved games, garage,
// top ten, settings, statistics, time slips) then go to `vorsti` in the
// desktop's data folder, in the same layout. So do they when the game's
// folder cannot be written at all.
#include <filesystem>

#include "game/core/folder.h"

namespace vorsti {

struct GameFolders {
    // The pictures, sounds, music, name files and what the game ships.
    std::filesystem::path game;
    // Where the game writes; the same as `game` for a copy played in place.
    std::filesystem::path player;
    bool installed = false;  // found through the installed layout

    bool apart() const { return player != game; }
    Folder open() const { return apart() ? Folder(player, game) : Folder(game); }
};

// The folder of the game's data for a program in `programFolder`: that folder
// when it holds the game's data, else the installed layout's share folder
// when that does; the program's folder when neither does (the game then says
// what it misses).
std::filesystem::path LocateGameData(const std::filesystem::path& programFolder);

// Whether a file can be made in `dir`: tried, not guessed from the modes (a
// read-only mount, or root, make the modes lie).
bool CanWriteIn(const std::filesystem::path& dir);

// `dataHome` is the desktop's folder for the user's data (empty when it is
// not known: the game then writes in its own folder, or not at all).
GameFolders ChooseGameFolders(const std::filesystem::path& programFolder,
                              const std::filesystem::path& dataHome);

// The player's own folder inside the data folder.
inline constexpr const char* kPlayerFolderName = "vorsti";

}  // namespace vorsti
