#pragma once
// The real screens on an offscreen stage, over an empty program folder, with
// a recording host and a scripted random source.
#include <gtest/gtest.h>

#include <functional>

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
    // A named control of a screen; a missing one fails the test.
    template <typename T>
    T* control(QWidget* screen, const char* name) {
        auto* w = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Every screen built, the start screen gone and the hub up, as after a
    // new game; `prepare` fills the record before the first refresh.
    Screen* showHub(const std::function<void(GameRecord&)>& prepare) {
        BuildScreens(session, &stage);
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        prepare(g);
        session.refreshAll();
        stage.show();
        return screenNamed("Vorsti");
    }

    TempFolder dir;
    const Folder folder{dir.path()};
    RecordingHost host;
    ScriptedRandom random;
    Session session{folder, host, random};
    Stage stage;
};

}  // namespace vorsti::test
