#pragma once
// The music-player control: numbered sample slots and one music track per
// screen that holds a control. Every operation answers whether it worked.
#include <functional>
#include <string>

#include "game/core/host.h"

namespace vorsti {

class AudioControl {
public:
    virtual ~AudioControl() = default;
    // Gets ready for the first call without waiting for it (the program
    // calls this once its window is drawn).
    virtual void prepare() {}
    virtual bool initialise(SoundControl c) = 0;
    virtual bool setSlot(SoundControl c, int slot) = 0;
    // Full path of a ".wav" file.
    virtual bool loadSample(SoundControl c, const std::string& file) = 0;
    virtual bool playSample(SoundControl c, bool loop) = 0;
    virtual bool stopSample(SoundControl c) = 0;
    virtual bool releaseSample(SoundControl c) = 0;
    virtual bool setFrequency(SoundControl c, int hertz) = 0;
    // Full path of a module file.
    virtual bool loadMusic(SoundControl c, const std::string& file) = 0;
    virtual bool playMusic(SoundControl c) = 0;
    virtual bool stopMusic(SoundControl c) = 0;
    virtual bool releaseOldTrack(SoundControl c) = 0;
    virtual bool releaseMusic(SoundControl c) = 0;
    // Called once when the track of a control reaches its end.
    std::function<void(SoundControl)> onTrackEnded;
};

// A control with no sound device behind it: every operation fails, so the
// game reports it once and runs silent.
class NoAudio final : public AudioControl {
public:
    bool initialise(SoundControl) override { return false; }
    bool setSlot(SoundControl, int) override { return false; }
    bool loadSample(SoundControl, const std::string&) override { return false; }
    bool playSample(SoundControl, bool) override { return false; }
    bool stopSample(SoundControl) override { return false; }
    bool releaseSample(SoundControl) override { return false; }
    bool setFrequency(SoundControl, int) override { return false; }
    bool loadMusic(SoundControl, const std::string&) override { return false; }
    bool playMusic(SoundControl) override { return false; }
    bool stopMusic(SoundControl) override { return false; }
    bool releaseOldTrack(SoundControl) override { return false; }
    bool releaseMusic(SoundControl) override { return false; }
};

}  // namespace vorsti
