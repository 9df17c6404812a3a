#pragma once
// What the programs answer on the command line before any window opens:
// `--help` and `--version` print what they are and the folders in use, as
// desktop programs do. Anything else is left to Qt (-platform, -style...)
// and the game starts.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_folders.h"

namespace vorsti {

enum class CommandLineAsk { Play, Help, Version };

CommandLineAsk ReadCommandLine(const std::vector<std::string>& args);

// The text printed for `ask` (empty for Play). `program` is the program's
// name as typed by the player ("vorsti", "aloita").
std::string CommandLineAnswer(CommandLineAsk ask, std::string_view program,
                              std::string_view version, const GameFolders& folders);

}  // namespace vorsti
