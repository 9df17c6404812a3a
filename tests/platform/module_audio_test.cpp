// The sound module the programs load at their start: found beside the
// program or where it is installed, and a silent game without it.
#include "platform/module_audio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio_files.h"
#include "platform/app_setup.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

namespace fs = std::filesystem;

TEST(ModuleAudio, WithoutAModuleTheGameIsSilent) {
    test::TempFolder dir;
    dir.write("not-a-library.so", "nothing to load here");
    fs::create_directories(dir.path() / "folder.so");
    dir.write("other.so", "");
    // Not a library, a folder, an empty file, a library without the factory.
    ModuleAudio audio({dir.path() / "missing.so", dir.path() / "not-a-library.so",
                       dir.path() / "folder.so", dir.path() / "other.so",
                       "/lib/x86_64-linux-gnu/libm.so.6"});
    EXPECT_FALSE(audio.loaded());
    EXPECT_FALSE(audio.initialise(SoundControl::Alku));
    EXPECT_FALSE(audio.loadSample(SoundControl::tie, (dir.path() / "x.wav").string()));
    EXPECT_FALSE(audio.playMusic(SoundControl::Alku));
    EXPECT_FALSE(audio.releaseMusic(SoundControl::Alku));
}

// Beside the programs of the build, and in the two installed places.
TEST(ModuleAudio, TheProgramsFindTheModuleWhereverTheGameIsInstalled) {
    const fs::path built = fs::path(VORSTI_GAME_DIR) / kAudioModuleName;
    ASSERT_TRUE(fs::is_regular_file(built));
    for (const char* place : {"game", "lib/vorsti", "lib/games/vorsti"}) {
        test::TempFolder dir;
        fs::create_directories(dir.path() / place);
        fs::copy_file(built, dir.path() / place / kAudioModuleName);
        const fs::path programs = std::string(place) == "game" ? dir.path() / "game"
                                  : std::string(place) == "lib/vorsti" ? dir.path() / "bin"
                                                                       : dir.path() / "games";
        fs::create_directories(programs);
        const auto audio = MakeAudioControl(programs);
        auto* module = dynamic_cast<ModuleAudio*>(audio.get());
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE(module->loaded()) << place;
    }
}

// The module's control plays: a device (the test run's null one), a sample
// and a module track.
TEST(ModuleAudio, TheModulesControlPlays) {
    test::TempFolder dir;
    dir.write("piip.wav", test::SineWav(22050, 1, 16, 440, 0.1));
    dir.write("kappale.mod", test::TinyMod());
    const auto audio = MakeAudioControl(VORSTI_GAME_DIR);
    ASSERT_TRUE(audio->initialise(SoundControl::tie)) << "no sound device for the test";
    ASSERT_TRUE(audio->setSlot(SoundControl::tie, 1));
    EXPECT_TRUE(audio->loadSample(SoundControl::tie, (dir.path() / "piip.wav").string()));
    EXPECT_TRUE(audio->playSample(SoundControl::tie, false));
    EXPECT_FALSE(audio->loadSample(SoundControl::tie, (dir.path() / "puuttuu.wav").string()));
    ASSERT_TRUE(audio->initialise(SoundControl::Alku));
    EXPECT_TRUE(audio->loadMusic(SoundControl::Alku, (dir.path() / "kappale.mod").string()));
    EXPECT_TRUE(audio->playMusic(SoundControl::Alku));
    EXPECT_TRUE(audio->stopMusic(SoundControl::Alku));
}

}  // namespace
}  // namespace vorsti
