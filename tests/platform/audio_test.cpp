// The music-player control on OpenAL Soft, heard through a loopback device:
// the tests render the mix themselves and read the PCM.
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio_files.h"
#include "game/core/context.h"
#include "game/core/sound.h"
#include "platform/openal_audio.h"
#include "platform/qt_host.h"
#include "scripted_random.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

using test::SineWav;
using test::TinyMod;

// The loopback device mixes at this rate, and the tests turn seconds into frames with it: kRate /
// 2 frames is half a second of sound.
constexpr int kRate = 44100;

// Reads the left channel only, since the samples are interleaved left, right. fromFrame counts
// frames, not floats, and a start past the end gives 0, the same as silence.
double Peak(const std::vector<float>& stereo, std::size_t fromFrame = 0) {
    double p = 0;
    for (std::size_t i = fromFrame * 2; i < stereo.size(); i += 2)
        p = std::max(p, double(std::fabs(stereo[i])));
    return p;
}

// Pitch from the rising zero crossings of the left channel.
double Hertz(const std::vector<float>& stereo) {
    // Starts at the second left sample because each one is compared with the one before. Counting
    // only rises gives one hit per cycle.
    int rising = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++rising;
    // 250 rises in 22050 frames give 250 * 44100 / 22050 = 500 Hz. One rise more or less moves the
    // result by 2 Hz over half a second and by 4 Hz over a quarter, so the callers allow a margin.
    return rising * double(kRate) / double(stereo.size() / 2);
}

// Owns the loopback device for one test. Nothing is mixed until a test asks for frames, so time
// here is counted in rendered frames and not by the clock.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip ends SetUp here and the test body does not run, but GoogleTest still calls
        // TearDown, which therefore has to cope with a null device_.
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
            GTEST_SKIP() << "no loopback device";
        // Extension functions are looked up by name at run time; the null device is enough because
        // none is open yet.
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device_ = open ? open(nullptr) : nullptr;
        ASSERT_NE(device_, nullptr);
    }
    void TearDown() override {
        // OpenAL refuses to close a device that still has contexts or buffers, so whatever plays
        // on it goes first. The host owns the audio handed to it, so resetting the host frees that
        // too.
        audio.reset();
        host.reset();
        if (device_) alcCloseDevice(device_);
    }

    // The attributes are name and value pairs ended by 0. Stereo floats must agree with the buffer
    // in Render, which reserves two floats per frame.
    std::unique_ptr<OpenAlAudio> MakeAudio() {
        return std::make_unique<OpenAlAudio>(
            device_,
            std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0});
    }
    // Initialises Alku alone; the sample tests then use the slots of tie as well, while the track
    // test initialises Anim for itself.
    void UseAudio() {
        audio = MakeAudio();
        ASSERT_TRUE(audio->initialise(SoundControl::Alku));
    }

    std::vector<float> Render(int frames) {
        std::vector<float> out(std::size_t(frames) * 2);
        render_(device_, out.data(), frames);
        return out;
    }
    // Renders in small steps with the music pump between them, as the
    // refill timer would run against a real device.
    std::vector<float> Stream(OpenAlAudio& a, double seconds) {
        // Whole blocks of 1024 frames, about 23 ms each, so the length is rounded up: 0.1 s is
        // 4410 frames and renders 5 blocks, 5120 frames. The pump goes first so that music is
        // queued before the block is mixed.
        std::vector<float> all;
        for (int done = 0; done < seconds * kRate; done += 1024) {
            a.pump();
            const auto part = Render(1024);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    // Takes and returns UTF-8 in a plain string. Going through u8string keeps the platform's own
    // narrow encoding out of it, which matters for names with letters such as ä.
    std::string Path(const std::string& rel) {
        const auto p =
            (dir.path() / std::filesystem::path(std::u8string(rel.begin(), rel.end()))).u8string();
        return std::string(p.begin(), p.end());
    }

    test::TempFolder dir;
    ALCdevice* device_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    // Tests that drive the control directly fill this one; the game tests leave it null and let
    // the host own the audio.
    std::unique_ptr<OpenAlAudio> audio;
    std::unique_ptr<QtHost> host;
};

struct SampleFormat {
    int rate, channels, bits;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SampleFormat; otherwise a failing parameter is printed as raw bytes.
void PrintTo(const SampleFormat& f, std::ostream* os) {
    *os << f.rate << " Hz, " << f.channels << " channel(s), " << f.bits << " bits";
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from AudioTest.
class SampleSlotTest : public AudioTest, public ::testing::WithParamInterface<SampleFormat> {};

TEST_P(SampleSlotTest, PlaysLoopsFollowsFrequencyAndStops) {
    const SampleFormat f = GetParam();
    UseAudio();
    // 0.2 s at 500 Hz is 100 whole cycles, so the loop joins in phase and the count of zero
    // crossings stays true across the joins.
    dir.write("s.wav", SineWav(f.rate, f.channels, f.bits, 500, 0.2));
    // The slot chosen here is the one that the later load, play, frequency, stop and release calls
    // on this control act on; none of them names a slot.
    ASSERT_TRUE(audio->setSlot(SoundControl::tie, 3));
    ASSERT_TRUE(audio->loadSample(SoundControl::tie, Path("s.wav")));
    EXPECT_LT(Peak(Render(2048)), 1e-4) << "a loaded slot is silent until played";

    ASSERT_TRUE(audio->playSample(SoundControl::tie, true));
    EXPECT_GT(Peak(Render(256)), 0.1) << "the slot sounds at once";
    const auto looped = Render(kRate / 2);  // more than twice the sample's length
    // Looks at the last 2000 of 22050 frames, from about 0.45 s on, where a 0.2 s sample played
    // once would have been silent for long.
    EXPECT_GT(Peak(looped, looped.size() / 2 - 2000), 0.1) << "looping keeps it sounding";
    EXPECT_NEAR(Hertz(looped), 500, 10);

    ASSERT_TRUE(audio->setFrequency(SoundControl::tie, 2 * f.rate));
    // Thrown away, so that the half second measured next holds only the new pitch.
    Render(1024);
    EXPECT_NEAR(Hertz(Render(kRate / 2)), 1000, 20) << "double the rate, double the pitch";

    ASSERT_TRUE(audio->stopSample(SoundControl::tie));
    Render(1024);
    EXPECT_LT(Peak(Render(4096)), 1e-4) << "stopped";

    ASSERT_TRUE(audio->playSample(SoundControl::tie, false));
    EXPECT_GT(Peak(Render(1024)), 0.1);
    // A quarter of a second outlasts the 0.2 s sample at its own rate as well as at the doubled
    // one.
    Render(kRate / 4);
    EXPECT_LT(Peak(Render(4096)), 1e-4) << "played once, it ends by itself";

    ASSERT_TRUE(audio->releaseSample(SoundControl::tie));
    EXPECT_FALSE(audio->playSample(SoundControl::tie, false)) << "a released slot is empty";
}

INSTANTIATE_TEST_SUITE_P(Formats, SampleSlotTest,
                         ::testing::Values(SampleFormat{22050, 1, 8}, SampleFormat{11025, 2, 16},
                                           SampleFormat{44100, 1, 16}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are run together, as in 22050HzMono8Bit.
                             const SampleFormat& f = info.param;
                             return std::to_string(f.rate) + "Hz" +
                                    (f.channels == 1 ? "Mono" : "Stereo") + std::to_string(f.bits) +
                                    "Bit";
                         });

TEST_F(AudioTest, EachControlKeepsItsOwnSlots) {
    UseAudio();
    dir.write("low.wav", SineWav(22050, 1, 16, 500, 0.2));
    dir.write("high.wav", SineWav(22050, 1, 16, 1000, 0.2));
    ASSERT_TRUE(audio->setSlot(SoundControl::Alku, 1) &&
                audio->loadSample(SoundControl::Alku, Path("low.wav")));
    ASSERT_TRUE(audio->setSlot(SoundControl::tie, 1) &&
                audio->loadSample(SoundControl::tie, Path("high.wav")));
    // Moves tie to another slot and frees it while empty, which still succeeds. Alku must keep
    // both its chosen slot and its sample, or the next play would fail or sound at 1000 Hz.
    ASSERT_TRUE(audio->setSlot(SoundControl::tie, 2) && audio->releaseSample(SoundControl::tie));
    ASSERT_TRUE(audio->playSample(SoundControl::Alku, true));
    EXPECT_NEAR(Hertz(Render(kRate / 4)), 500, 10) << "slot 1 of the start screen, not of the race";
    ASSERT_TRUE(audio->setSlot(SoundControl::tie, 1) && audio->releaseSample(SoundControl::tie));
    EXPECT_GT(Peak(Render(1024)), 0.1) << "freeing the race's slot 1 leaves the start screen's";
}

// Follows one control through load, play, natural end, replacement and stop, with the same ended
// list counting notices throughout.
TEST_F(AudioTest, TrackIsHeardAndItsEndRaisedExactlyOnce) {
    UseAudio();
    ASSERT_TRUE(audio->initialise(SoundControl::Anim));
    dir.write("Musa/lyhyt.mo3", TinyMod());
    std::vector<SoundControl> ended;
    audio->onTrackEnded = [&](SoundControl c) { ended.push_back(c); };

    ASSERT_TRUE(audio->loadMusic(SoundControl::Anim, Path("Musa/lyhyt.mo3")));
    EXPECT_LT(Peak(Stream(*audio, 0.1)), 1e-4) << "loaded, not yet playing";
    ASSERT_TRUE(audio->playMusic(SoundControl::Anim));
    // 0.45 s is rounded up to 20 blocks, 20480 frames, and the peak is taken from frame 17640 on,
    // so only the tail counts.
    EXPECT_GT(Peak(Stream(*audio, 0.45), size_t(0.4 * kRate)), 0.05)
        << "still playing near its end";
    EXPECT_TRUE(ended.empty()) << "the track lasts more than half a second";
    Stream(*audio, 1.5);
    EXPECT_EQ(ended, std::vector<SoundControl>{SoundControl::Anim});
    // Another second means 44 more pumps, each of them a chance to raise the notice again by
    // mistake.
    EXPECT_LT(Peak(Stream(*audio, 1.0)), 1e-4);
    EXPECT_EQ(ended.size(), 1u) << "raised once, not on every refill";

    // The next track is loaded from inside the notice, as the game does.
    audio->onTrackEnded = [&](SoundControl c) {
        ended.push_back(c);
        // Stream runs no event loop, so the notice comes while it is pumping: the control has to
        // bear its track being released and replaced in the middle of that.
        EXPECT_TRUE(audio->releaseOldTrack(c));
        EXPECT_TRUE(audio->loadMusic(c, Path("Musa/lyhyt.mo3")));
    };
    // Plays the finished track again without reloading it, so a track that has ended must be able
    // to start over.
    ASSERT_TRUE(audio->playMusic(SoundControl::Anim));
    Stream(*audio, 1.5);
    // Loading inside the notice does not start the new track; it waits for the playMusic below.
    ASSERT_EQ(ended.size(), 2u);
    ASSERT_TRUE(audio->playMusic(SoundControl::Anim));
    EXPECT_GT(Peak(Stream(*audio, 0.3)), 0.05) << "the next track plays";
    ASSERT_TRUE(audio->stopMusic(SoundControl::Anim));
    // Long enough for the track to have run out had it not been stopped, so a false notice would
    // show up.
    Stream(*audio, 1.5);
    EXPECT_EQ(ended.size(), 2u) << "a stopped track has not ended";
    EXPECT_TRUE(audio->releaseMusic(SoundControl::Anim));
    EXPECT_FALSE(audio->playMusic(SoundControl::Anim)) << "nothing left to play";
}

TEST_F(AudioTest, MissingOrBrokenFilesFail) {
    UseAudio();
    dir.write("s.wav", SineWav(22050, 1, 16, 500, 0.2));
    dir.write("roska.wav", "RIFF but not really a sound");
    dir.write("roska.mo3", std::string(2000, 'x'));
    ASSERT_TRUE(audio->setSlot(SoundControl::Alku, 1));
    // The order matters: the empty slot and the missing track are tried after the failed loads,
    // which shows that a failed load leaves nothing playable behind.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"missing wav", [&] { return audio->loadSample(SoundControl::Alku, Path("ei.wav")); }},
        {"broken wav", [&] { return audio->loadSample(SoundControl::Alku, Path("roska.wav")); }},
        {"empty slot", [&] { return audio->playSample(SoundControl::Alku, false); }},
        {"missing track",
         [&] { return audio->loadMusic(SoundControl::Alku, Path("Musa/ei.mo3")); }},
        {"broken track", [&] { return audio->loadMusic(SoundControl::Alku, Path("roska.mo3")); }},
        {"no track", [&] { return audio->playMusic(SoundControl::Alku); }},
    };
    for (const auto& [name, op] : cases) EXPECT_FALSE(op()) << name;
    EXPECT_TRUE(audio->loadSample(SoundControl::Alku, Path("s.wav")))
        << "the control goes on working";
}

TEST_F(AudioTest, WithoutADeviceEveryOperationFails) {
    // With a null device initialise fails, and each later call must report failure by itself
    // instead of relying on the caller to have stopped there.
    OpenAlAudio none(nullptr, {});
    dir.write("s.wav", SineWav(22050, 1, 16, 500, 0.2));
    EXPECT_FALSE(none.initialise(SoundControl::Alku));
    EXPECT_FALSE(none.setSlot(SoundControl::Alku, 1));
    EXPECT_FALSE(none.loadSample(SoundControl::Alku, Path("s.wav")));
    EXPECT_FALSE(none.playSample(SoundControl::Alku, true));
    EXPECT_FALSE(none.setFrequency(SoundControl::Alku, 22050));
    EXPECT_FALSE(none.loadMusic(SoundControl::Alku, Path("s.wav")));
    EXPECT_FALSE(none.playMusic(SoundControl::Alku));
    EXPECT_FALSE(none.stopMusic(SoundControl::Alku));
    // Returns nothing to check; the point is that it comes back without a device.
    none.pump();
}

// The game's own device: with a sound card (or OpenAL Soft's null driver)
// the refill timer carries a track to its end in real time; with none,
// every operation fails and nothing waits.
TEST(DefaultDeviceTest, PlaysOnTheTimerOrFailsThroughout) {
    test::TempFolder dir;
    dir.write("lyhyt.mo3", TinyMod());
    const auto u8 = (dir.path() / "lyhyt.mo3").u8string();
    const std::string track(u8.begin(), u8.end());
    OpenAlAudio audio;
    if (!audio.initialise(SoundControl::Alku)) {
        EXPECT_FALSE(audio.initialise(SoundControl::tie));
        EXPECT_FALSE(audio.loadMusic(SoundControl::Alku, track));
        EXPECT_FALSE(audio.playMusic(SoundControl::Alku));
        GTEST_SKIP() << "no sound device here (ALSOFT_DRIVERS=null gives one)";
    }
    int ended = 0;
    audio.onTrackEnded = [&](SoundControl) { ++ended; };
    ASSERT_TRUE(audio.loadMusic(SoundControl::Alku, track));
    ASSERT_TRUE(audio.playMusic(SoundControl::Alku));
    // qWaitFor runs the event loop, without which the refill timer could not fire. It returns as
    // soon as the notice comes, and gives up after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 5000));
    // Leaves time for a second, wrong notice before the count is checked.
    QTest::qWait(300);
    EXPECT_EQ(ended, 1);
}

// The game's own rules over a real QtHost and a program folder: message
// boxes are answered as they open and their texts kept.
class GameSoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        random.fallback = 0.85;  // track 11, "lyhyt.mo3"
        // A modal box holds up the code that opened it but runs its own event loop, so this timer
        // still fires, keeps the text and closes the box. Without it the test would hang at the
        // first message.
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            }
        });
        answer.start();
    }
    // The raw pointer is taken before the move empties a. Host comes before the context, which is
    // built on it.
    Context& Start(std::unique_ptr<OpenAlAudio> a) {
        raw = a.get();
        host = std::make_unique<QtHost>(folder, std::move(a));
        cx = std::make_unique<Context>(Context{g, random, *host, folder});
        return *cx;
    }
    void WriteSounds() {
        // dir.write takes names relative to the folder, so the first character of each is dropped.
        // The race list has empty entries, on which substr(1) would throw.
        for (auto f : kMenuSounds)
            dir.write(std::string(f.substr(1)), SineWav(22050, 1, 8, 500, 0.1));
        for (auto f : kRaceSounds)
            if (!f.empty()) dir.write(std::string(f.substr(1)), SineWav(22050, 1, 8, 500, 0.1));
    }

    GameRecord g;
    test::ScriptedRandom random;
    Folder folder{dir.path()};
    std::unique_ptr<Context> cx;
    // Not owned: it points into host and is valid only as long as that lives. Tests use it to pump
    // the music and to set the notice.
    OpenAlAudio* raw = nullptr;
    QTimer answer;
    std::vector<std::string> messages;
};

TEST_F(GameSoundTest, MissingFilesAreReportedAndTheGameGoesOn) {
    WriteSounds();
    std::filesystem::remove(dir.path() / std::filesystem::path(u8"äänet/Kassa.wav"));
    Context& c = Start(MakeAudio());
    InitialiseSounds(c);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(kSoundInitFailed)});

    PlayMenuSound(c, 1);
    EXPECT_GT(Peak(Render(2048)), 0.1) << "the sounds that did load play";
    PlayMenuSound(c, 4);  // the missing one: silence, no second message

    EXPECT_FALSE(PickAndLoadTrack(c)) << "no tracks in the folder";
    // Called by hand as if a track had just ended. With no track to load it adds the second
    // message and leaves Timer2 off, so no pause is started.
    TrackEnded(c);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.back(), std::string(kNextTrackFailed));
    EXPECT_FALSE(g.Alku.Timer2);
}

// A 42-byte FLAC header claiming 2^36 - 1 frames, or a WAV claiming 4 GiB,
// saved as the browse sound once ended the program at "Aloita peli".
TEST_F(GameSoundTest, ADamagedSampleIsReportedLikeAMissingOne) {
    // 2^36 - 1 is the most that FLAC's 36-bit frame count can hold, and 0 there means that the
    // length is unknown.
    const std::string damaged[] = {test::FlacHeader(0xFFFFFFFFFull), test::FlacHeader(0),
                                   test::WavHeader(22050, 1, 0xFFFFFFFFu, 0)};
    for (const std::string& bytes : damaged) {
        messages.clear();
        WriteSounds();
        // Has to follow WriteSounds, which would otherwise put a sound file back in its place.
        dir.write("äänet/selaus.wav", bytes);
        Context& c = Start(MakeAudio());
        InitialiseSounds(c);
        EXPECT_EQ(messages, std::vector<std::string>{std::string(kSoundInitFailed)});
        PlayMenuSound(c, 5);  // the damaged one: silence
        PlayMenuSound(c, 1);
        EXPECT_GT(Peak(Render(2048)), 0.1) << "the sounds that did load play";
        // The context refers to the host, so it goes first; the next round then builds both anew
        // on the same device.
        cx.reset();
        host.reset();
    }
}

TEST_F(GameSoundTest, TracksFollowEachOther) {
    // No sound files are written in this test. With this at 0 InitialiseSounds does not complain
    // about them, which the check for no messages at the end depends on.
    g.Alku.Tehosteet = 0;
    dir.write("Musa/lyhyt.mo3", TinyMod());
    Context& c = Start(MakeAudio());
    // Joins the control to the game's rule by hand, so the end of the track reaches TrackEnded
    // from within Stream.
    raw->onTrackEnded = [&](SoundControl) { TrackEnded(c); };
    InitialiseSounds(c);
    ASSERT_TRUE(PickAndLoadTrack(c));
    ASSERT_TRUE(StartMusic(c));
    Stream(*raw, 1.5);
    EXPECT_TRUE(g.Alku.Timer2) << "the next track waits for the pause";
    EXPECT_LT(Peak(Stream(*raw, 0.2)), 1e-4);
    // Stands in for the pause timer running out, so the test need not wait for it. The folder has
    // one track, so the same one plays again.
    MusicPauseOver(c);
    EXPECT_GT(Peak(Stream(*raw, 0.3)), 0.05);
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameSoundTest, NoSoundCardIsReportedOnceThenSilence) {
    // All files are present, so the one message can come only from the missing device.
    WriteSounds();
    dir.write("Musa/lyhyt.mo3", TinyMod());
    Context& c = Start(std::make_unique<OpenAlAudio>(nullptr, std::vector<ALCint>{}));
    InitialiseSounds(c);
    PlayMenuSound(c, 1);
    // After the one report the game stays silent: nothing more is tried.
    EXPECT_TRUE(PickAndLoadTrack(c));
    // Reports success although nothing can sound; a failure here could lead to a second message.
    EXPECT_TRUE(StartMusic(c));
    EXPECT_EQ(messages, std::vector<std::string>{std::string(kSoundInitFailed)});
}

}  // namespace
}  // namespace vorsti
