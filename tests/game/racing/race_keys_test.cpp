// The player's race keys: read at the start (a missing file quietly, a
// damaged one with one message), changed on the keys panel, and acted on by
// the quarter mile as the race's own keys.
#include "game/racing/race_keys.h"

#include <gtest/gtest.h>

#include "game/racing/pause.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

// These tests check the race key bindings in three places that must agree: the live set in
// g.näppäimet, the keys file in the test folder, and the panel state in g.Näppäimet. Bindings
// reach the live set by reading the file or through the panel, and many tests read the file back
// to see what was kept. Messages collected by host show whether a step was silent. The race
// fixture underneath lets the last test send its keys to a launched quarter mile.
class RaceKeysTest : public RaceTest {
protected:
    // Empty when there is no file, which the tests tell apart from a file with other contents.
    std::optional<std::vector<std::string>> file() const { return folder.ReadLines(kRaceKeysFile); }
    // The panel open with this action chosen and "Vaihda" pressed.
    void WaitForKeyOf(RaceAction a) {
        OpenNäppäimet(cx);
        ChooseKeyAction(cx, int(a));
        BeginKeyChange(cx);
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(g.Näppäimet.odottaa);
    }
};

TEST_F(RaceKeysTest, AMissingFileIsTodaysKeysWithoutAWord) {
    // Starts from a changed binding, so the match with the defaults shows that reading resets the
    // keys rather than leaving them alone.
    AssignKey(g.näppäimet, RaceAction::Launch, KeyCode::Enter);
    ReadRaceKeys(cx);
    EXPECT_EQ(g.näppäimet, RaceKeys{});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(file());
}

TEST_F(RaceKeysTest, TheFileWrittenIsReadAtTheNextStart) {
    RaceKeys mine;
    AssignKey(mine, RaceAction::Launch, KeyCode::Enter);
    AssignKey(mine, RaceAction::GiveUp, KeyCode::Q);
    folder.WriteLines(kRaceKeysFile, WriteRaceKeys(mine));
    ReadRaceKeys(cx);
    EXPECT_EQ(g.näppäimet, mine);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RaceKeysTest, ADamagedFileGivesTodaysKeysAndOneMessageOnce) {
    // The third case passes its length of 3 because a string built from the literal alone would
    // end at the leading zero byte.
    for (const std::string& bytes :
         std::vector<std::string>{"launch Enter\r\n", "launch Enter\r\nrevs Enter\r\n",
                                  std::string("\0\1\2", 3), "giveup Esc\r\n\r\n\r\nx y z\r\n"}) {
        SCOPED_TRACE(bytes);
        // The cases share one host, so without this the second pass would count two messages.
        host.messages.clear();
        dir.write("data/nappaimet.dat", bytes);
        ReadRaceKeys(cx);
        EXPECT_EQ(g.näppäimet, RaceKeys{});
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, kKeysDamaged);
        // Written anew: the next start is silent.
        ReadRaceKeys(cx);
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(file(), WriteRaceKeys(RaceKeys{}));
    }
}

TEST_F(RaceKeysTest, TheNextKeyPressedGoesToTheChosenActionAndIsKept) {
    NewKeyPressed(cx, KeyCode::Enter);  // not waiting: nothing
    EXPECT_EQ(g.näppäimet, RaceKeys{});

    WaitForKeyOf(RaceAction::Launch);
    NewKeyPressed(cx, KeyCode::Enter);
    EXPECT_FALSE(g.Näppäimet.odottaa);
    EXPECT_EQ(g.näppäimet.of(RaceAction::Launch), KeyCode::Enter);
    EXPECT_TRUE(host.messages.empty());
    // Reading again proves the change reached the file: an unsaved one would come back as the
    // default, which is not Enter.
    ReadRaceKeys(cx);
    EXPECT_EQ(g.näppäimet.of(RaceAction::Launch), KeyCode::Enter);

    // Esc while waiting changes nothing.
    WaitForKeyOf(RaceAction::Nitrous);
    CancelKeyChange(cx);
    NewKeyPressed(cx, KeyCode::N);
    EXPECT_EQ(g.näppäimet.of(RaceAction::Nitrous), KeyCode::Ctrl);
}

TEST_F(RaceKeysTest, AKeyAnotherActionHasIsRefusedWithAMessage) {
    WaitForKeyOf(RaceAction::Pause);
    // Comparing the optionals also holds if no file exists yet.
    const auto before = file();
    NewKeyPressed(cx, KeyCode::Space);
    EXPECT_EQ(g.näppäimet, RaceKeys{});
    // A key already taken ends the wait, so the second half must open the wait again; an unusable
    // key does not end it.
    EXPECT_FALSE(g.Näppäimet.odottaa);
    EXPECT_EQ(file(), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Näppäin Välilyönti on jo toiminnolla Lähtö. Vaihda ensin sille toinen näppäin, "
              "niin tämä vapautuu.");

    // A key the races cannot take: said so, and the panel waits on.
    WaitForKeyOf(RaceAction::Pause);
    NewKeyPressed(cx, KeyCode::None);
    EXPECT_TRUE(g.Näppäimet.odottaa);
    EXPECT_EQ(host.messages.back().text, kKeyNotUsable);
    EXPECT_EQ(g.näppäimet, RaceKeys{});
}

TEST_F(RaceKeysTest, OletuksetBringsBackTodaysKeys) {
    WaitForKeyOf(RaceAction::Launch);
    NewKeyPressed(cx, KeyCode::Enter);
    // Leaves a wait open, so restoring has to end it as well as undo Enter.
    WaitForKeyOf(RaceAction::Pause);
    RestoreDefaultKeys(cx);
    EXPECT_FALSE(g.Näppäimet.odottaa);
    EXPECT_EQ(g.näppäimet, RaceKeys{});
    EXPECT_EQ(file(), WriteRaceKeys(RaceKeys{}));
    CloseNäppäimet(cx);
    EXPECT_FALSE(g.Näppäimet.visible);
}

TEST_F(RaceKeysTest, EachRoadHearsOnlyItsOwnActions) {
    const RaceKeys t;
    EXPECT_TRUE(QuarterMileUsesKey(t, KeyCode::Up));
    EXPECT_FALSE(ThousandUsesKey(t, KeyCode::Up));
    EXPECT_TRUE(ThousandUsesKey(t, KeyCode::Left));
    EXPECT_FALSE(QuarterMileUsesKey(t, KeyCode::Left));
    for (KeyCode k : {KeyCode::Space, KeyCode::Ctrl, KeyCode::P, KeyCode::Esc}) {
        EXPECT_TRUE(QuarterMileUsesKey(t, k));
        EXPECT_TRUE(ThousandUsesKey(t, k));
    }
    EXPECT_FALSE(QuarterMileUsesKey(t, KeyCode::Enter));
    EXPECT_FALSE(ThousandUsesKey(t, KeyCode::None));
}

TEST_F(RaceKeysTest, TheQuarterMileLaunchesAndPausesOnTheKeysChosen) {
    // Launch gives up Space before Pause takes it, so no key holds two actions in between.
    AssignKey(g.näppäimet, RaceAction::Launch, KeyCode::Enter);
    AssignKey(g.näppäimet, RaceAction::Pause, KeyCode::Space);
    Launch();
    TicksTo(70);
    // Space is the pause now, and a held key's repeats do not flick it.
    QuarterMileKeyPressed(cx, KeyCode::Space, false);
    EXPECT_TRUE(QuarterMilePaused(g));
    QuarterMileKeyPressed(cx, KeyCode::Space, true);
    EXPECT_TRUE(QuarterMilePaused(g));
    QuarterMileKeyPressed(cx, KeyCode::Space, false);
    EXPECT_FALSE(QuarterMilePaused(g));
    // None of the Space presses started the race, so the old launch key is truly released.
    EXPECT_FALSE(g.tie.Timer1.running());

    QuarterMileKeyPressed(cx, KeyCode::Enter, false);
    // Launching hands over from Timer2, which runs the countdown, to Timer1, which runs the race.
    EXPECT_TRUE(g.tie.Timer1.running());
    EXPECT_FALSE(g.tie.Timer2.running());
    EXPECT_FALSE(g.tie.taulu);
}

}  // namespace
}  // namespace vorsti::test
