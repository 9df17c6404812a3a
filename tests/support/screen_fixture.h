#pragma once
// The real screens on an offscreen stage, over an empty program folder, with
// a recording host and a scripted random source.
#include <gtest/gtest.h>

#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti::test {

class ScreenTest : public ::testing::Test {
protected:
    // The screen built under that form name, or null.
    Screen* screenNamed(const QString& name) {
        for (Screen* s : session.screens())
            if (s->objectName() == name) return s;
        return nullptr;
    }

    TempFolder dir;
    const Folder folder{dir.path()};
    RecordingHost host;
    ScriptedRandom random;
    Session session{folder, host, random};
    Stage stage;
};

}  // namespace vorsti::test
