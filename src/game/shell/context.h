#pragma once
// What every game operation is handed: the record it changes, the random
// source it draws from, the host it talks to and the program folder.
#include "game/shell/folder.h"
#include "game/shell/game_record.h"
#include "game/shell/host.h"
#include "game/shell/random.h"

namespace vorsti {

struct Context {
    GameRecord& g;
    Random& random;
    Host& host;
    const Folder& folder;
};

}  // namespace vorsti
