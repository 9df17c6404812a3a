#pragma once
// Start-up of a Qt program of the game: the program folder, the fonts and
// the Finnish texts of the standard dialogs, and the sound device.
#include <QApplication>
#include <QFont>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/core/game_folders.h"

namespace vorsti {

class AudioControl;

std::filesystem::path ProgramFolder();
QString NativeFolderName(const std::filesystem::path& dir);
// The game's folder and the player's, for this program; the desktop's data
// folder comes from Qt's standard locations.
GameFolders ChooseFolders();
// Answers --help and --version on standard output before any window is
// made (there may be no display); the exit code then, else nothing.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const char* program);
// The fonts and translations are read from `programFolder` (the game's
// folder), the program's own folder when empty.
void SetUpApplication(QApplication& app, const QString& programFolder = QString());
// The letter the screens are laid out for.
QFont GameFont();
// The sound device, from the sound module beside the programs in
// `programFolder` (a copy played in place), or in its ../lib/vorsti or
// ../lib/games/vorsti (installed); loaded by its prepare() or first call.
std::unique_ptr<AudioControl> MakeAudioControl(const std::filesystem::path& programFolder);

}  // namespace vorsti
