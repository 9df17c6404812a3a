// The 800 x 600 display mode, switched once a run and put back, and the
// computer's speed class kept in "/data/mhz.dat" and read at start.
#include "game/shell/display.h"

#include <gtest/gtest.h>

#include "../tuning/saadot_fixture.h"
#include "game/shell/alku.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;
using test::kSpeedCases;
using test::SaadotTest;
using test::SpeedCase;

TEST_F(GameTest, SpeedClassSurvivesQuitAndStart) {
    EXPECT_FALSE(ReadSpeedClass(cx));
    EXPECT_EQ(g.Säädöt.Nopeus, 2);
    g.Säädöt.Nopeus = 6;
    ASSERT_TRUE(WriteSpeedClass(cx));
    EXPECT_EQ(dir.read("data/mhz.dat"), "6\r\n");
    g.Säädöt.Nopeus = 0;
    EXPECT_TRUE(ReadSpeedClass(cx));
    EXPECT_EQ(g.Säädöt.Nopeus, 6);
}

TEST_F(GameTest, DisplaySwitchesOncePerRunAndOnlyWhenAsked) {
    g.Alku.Reso = 0;
    SwitchDisplayIfAsked(cx);
    RestoreDisplay(cx);
    EXPECT_EQ(host.displaySwitches + host.displayRestores, 0);
    g.Alku.Reso = 1;
    SwitchDisplayIfAsked(cx);
    SwitchDisplayIfAsked(cx);
    EXPECT_EQ(host.displaySwitches, 1);
    RestoreDisplay(cx);
    EXPECT_EQ(host.displayRestores, 1);
}

TEST_F(GameTest, TheModeBeforeTheSwitchIsKeptAndPutBack) {
    host.mode = {1280, 1024};
    g.Alku.Reso = 1;
    SwitchDisplayIfAsked(cx);
    EXPECT_EQ(g.Näyttötila.width, 1280);
    EXPECT_EQ(g.Näyttötila.height, 1024);
    // A second game in the same run does not take the switched mode for it.
    SwitchDisplayIfAsked(cx);
    EXPECT_EQ(g.Näyttötila.width, 1280);
    RestoreDisplay(cx);
    EXPECT_EQ(host.restoredTo.width, 1280);
    EXPECT_EQ(host.restoredTo.height, 1024);
}

TEST_F(GameTest, DisplaySwitchRefusals) {
    struct Case {
        DisplaySwitch result;
        const char* text;
        bool switched;
    };
    for (const Case c :
         {Case{DisplaySwitch::NotSupported, "Tietokoneesi ei tue 800 x 600 näyttötilaa.", false},
          Case{DisplaySwitch::NeedsRestart,
               "Käynnistä tietokone uudestaan jotta 800 x 600 näyttötila toimii", false}}) {
        g.Resovaihdettu = false;
        host.messages.clear();
        host.displayResult = c.result;
        SwitchDisplayIfAsked(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.text);
        EXPECT_EQ(g.Resovaihdettu, c.switched);
    }
}

TEST_F(SaadotTest, TheClassReadAtStartSetsTheRaceTick) {
    for (const SpeedCase& c : kSpeedCases) {
        SCOPED_TRACE(c.nopeus);
        g = GameRecord{};
        dir.write("data/mhz.dat", " " + std::to_string(c.nopeus) + " \r\n");
        random.fallback = 0.5;
        AlkuStartUp(cx);
        EXPECT_EQ(g.Säädöt.Nopeus, c.nopeus);
        EXPECT_EQ(g.Säädöt.teksti, c.teksti);
        EXPECT_EQ(g.Säädöt.speed, c.speed);
    }
    // A file that cannot be read leaves the design class and its tick.
    g = GameRecord{};
    dir.write("data/mhz.dat", "nopea\r\n");
    AlkuStartUp(cx);
    EXPECT_EQ(g.Säädöt.speed, "45");
    EXPECT_EQ(g.Säädöt.teksti, "300-600 Mhz");
}

}  // namespace
}  // namespace vorsti
