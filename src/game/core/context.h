#pragma once
// What every game operation is handed: the record it changes, the random
// source it draws from, the host it talks to and the program folder.
#include "game/core/folder.h"
#include "game/core/host.h"
#include "game/core/random.h"
#include "game/core/record_operations.h"
#include "game/record/game_record.h"

namespace vorsti {

struct Context {
    GameRecord& g;
    Random& random;
    Host& host;
    const Folder& folder;
};

}  // namespace vorsti
