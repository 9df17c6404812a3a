#pragma once
// The sound device and its decoders live in a module of their own
// (vorsti-audio.so), so that the program starts without loading the sound
// libraries: once the window is drawn, prepare() loads the module on a thread
// of its own, and the first sound call waits for it (or loads it, when
// prepare() was never called). Without the module the game runs silent, as
// without a sound device.
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "platform/audio_control.h"

namespace vorsti {

// The name of the module and of the one function it exports, which makes a
// new control (owned by the caller).
inline constexpr const char* kAudioModuleName = "vorsti-audio.so";
inline constexpr const char* kAudioModuleFactory = "vorsti_new_audio_control";

class ModuleAudio final : public AudioControl {
public:
    // The module is the first of the candidates that loads.
    explicit ModuleAudio(std::vector<std::filesystem::path> candidates);
    ~ModuleAudio() override;

    void prepare() override;
    bool initialise(SoundControl c) override { return real().initialise(c); }
    bool setSlot(SoundControl c, int slot) override { return real().setSlot(c, slot); }
    bool loadSample(SoundControl c, const std::string& file) override {
        return real().loadSample(c, file);
    }
    bool playSample(SoundControl c, bool loop) override { return real().playSample(c, loop); }
    bool stopSample(SoundControl c) override { return real().stopSample(c); }
    bool releaseSample(SoundControl c) override { return real().releaseSample(c); }
    bool setFrequency(SoundControl c, int hertz) override { return real().setFrequency(c, hertz); }
    bool loadMusic(SoundControl c, const std::string& file) override {
        return real().loadMusic(c, file);
    }
    bool playMusic(SoundControl c) override { return real().playMusic(c); }
    bool stopMusic(SoundControl c) override { return real().stopMusic(c); }
    bool releaseOldTrack(SoundControl c) override { return real().releaseOldTrack(c); }
    bool releaseMusic(SoundControl c) override { return real().releaseMusic(c); }

    // Whether the module was found and made a control (waits for the load).
    bool loaded();

private:
    using Factory = AudioControl* (*)();
    AudioControl& real();

    std::vector<std::filesystem::path> candidates_;
    std::future<Factory> loading_;
    std::unique_ptr<AudioControl> real_;
};

}  // namespace vorsti
