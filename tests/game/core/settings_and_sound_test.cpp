/*
 * Checks how the settings files are parsed and how sound is set up, played and given up on
 * failure. The sound tests run the real functions against a scripted host, which records calls and
 * messages and fails on demand, and against scripted random numbers that decide the track.
 * Starting the music relies on the earlier steps: set up, pick and load, then play.
 */
#include <gtest/gtest.h>

#include "game/core/settings_files.h"
#include "game/core/sound.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;

// A value that was read as 0 differs from one that is missing: each value is optional, and a short
// file or an unreadable line leaves its own place empty.
TEST(SettingsFiles, MusicSettingsReadLineByLine) {
    const auto full = ParseMusicSettings({" 1 ", "0", " 1"});
    EXPECT_TRUE(full.complete());
    EXPECT_EQ(full.values[1], 0);
    const auto shortFile = ParseMusicSettings({"0"});
    EXPECT_FALSE(shortFile.complete());
    EXPECT_EQ(shortFile.values[0], 0);
    EXPECT_FALSE(shortFile.values[1]);
    EXPECT_FALSE(ParseMusicSettings({"1", "x", "2"}).values[1]);
    EXPECT_EQ(WriteMusicSettings(1, 0, 1), (std::vector<std::string>{"1", "0", "1"}));
}

TEST(SettingsFiles, SpeedClass) {
    EXPECT_EQ(ParseSpeedClass({" 5 "}), 5);
    EXPECT_FALSE(ParseSpeedClass({}));
    EXPECT_FALSE(ParseSpeedClass({""}));
    EXPECT_FALSE(ParseSpeedClass({"9"}));
}

TEST_F(GameTest, SoundSetUpFollowsTheTwoCheckBoxes) {
    struct Case {
        int music, effects;
        std::size_t inits, loads;
        bool track;
    };
    // Either box alone is enough to initialise sound, but the 15 samples load only with effects on
    // and the track only with music on.
    for (const Case c : {Case{1, 1, 1, 15, true}, Case{0, 1, 1, 15, false}, Case{1, 0, 1, 0, true},
                         Case{0, 0, 0, 0, false}}) {
        host.calls.clear();
        g.Alku.Musiikit = c.music;
        g.Alku.Tehosteet = c.effects;
        random.push(0.99);
        InitialiseSounds(cx);
        EXPECT_TRUE(PickAndLoadTrack(cx));
        EXPECT_TRUE(StartMusic(cx));
        PlayMenuSound(cx, 5);
        EXPECT_EQ(host.callsStarting("soundInitialise").size(), c.inits);
        EXPECT_EQ(host.callsStarting("soundLoadSample").size(), c.loads);
        EXPECT_EQ(host.callsStarting("musicLoad(Alku,\\Musa\\funk2.mo3)").size(),
                  c.track ? 1u : 0u);
        EXPECT_EQ(host.callsStarting("musicPlay").size(), c.track ? 1u : 0u);
        EXPECT_EQ(host.callsStarting("soundPlaySample(Alku,once)").size(), c.effects ? 1u : 0u);
        // With music off no track is drawn, so the pushed 0.99 would be left for the next case. A
        // new script clears it.
        if (!c.track) random = test::ScriptedRandom{};
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameTest, SoundFailuresAreReportedOnceAndPassedOver) {
    host.failing.insert("soundInitialise");
    InitialiseSounds(cx);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.saw(std::string(kSoundInitFailed)));
    EXPECT_TRUE(host.callsStarting("soundLoadSample").empty());
    // No further call and no further message for this game.
    EXPECT_TRUE(PickAndLoadTrack(cx));
    EXPECT_TRUE(StartMusic(cx));
    PlayMenuSound(cx, 1);
    // The single call is the failed initialisation itself. The later steps still return true, so
    // the game goes on in silence.
    EXPECT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.messages.size(), 1u);

    host.failing.clear();
    host.messages.clear();
    // Two sample files are missing, yet one message covers both.
    host.missingFiles = {"/äänet/Kassa.wav", "/äänet/paukku.wav"};
    InitialiseSounds(cx);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(GameTest, NextTrackAfterAPause) {
    random.push(0.0);
    TrackEnded(cx);
    EXPECT_TRUE(g.Alku.Timer2);
    EXPECT_EQ(g.Alku.track, 1);
    EXPECT_EQ(host.calls.back(), "musicLoad(Alku,\\Musa\\tekno1.mo3)");
    MusicPauseOver(cx);
    EXPECT_FALSE(g.Alku.Timer2);
    EXPECT_EQ(host.calls.back(), "musicPlay(Alku)");
    EXPECT_TRUE(host.messages.empty());

    // When the load fails the pause timer stays off, so no start is due for a track that is not
    // there.
    host.missingFiles.insert("\\Musa\\teema.mo3");
    random.push(0.2);
    TrackEnded(cx);
    EXPECT_FALSE(g.Alku.Timer2);
    EXPECT_TRUE(host.saw(std::string(kNextTrackFailed)));
    host.failing.insert("musicPlay");
    MusicPauseOver(cx);
    EXPECT_TRUE(host.saw(std::string(kTrackStartFailed)));
}

}  // namespace
}  // namespace vorsti
