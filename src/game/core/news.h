#pragma once
// The news of the team: any part of the game can put a story about the team
// in the record, and the magazine `Lehti` brings it up in front of the player.
#include <string>

#include "game/record/game_record.h"

namespace vorsti {

// The magazine comes up with the rumour as its text; nothing else of the
// issue changes.
void PublishRumour(GameRecord& g, std::string text);

}  // namespace vorsti
