#pragma once
// A game record with a scripted random source, a recording host and an
// empty program folder, ready for an operation.
#include <gtest/gtest.h>

#include "game/core/context.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"

namespace vorsti::test {

class GameTest : public ::testing::Test {
protected:
    GameRecord g;
    ScriptedRandom random;
    RecordingHost host;
    TempFolder dir;
    Folder folder{dir.path()};
    Context cx{g, random, host, folder};
};

}  // namespace vorsti::test
