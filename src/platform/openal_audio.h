#pragma once
// The music-player control on OpenAL Soft: every sample slot is an OpenAL
// source with its own buffer (decoded by libsndfile), and each control's
// music is a module (libopenmpt) rendered into a streaming source that a
// timer on the interface thread keeps fed.
#include <AL/al.h>
#include <AL/alc.h>

#include <QTimer>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio_control.h"

namespace openmpt {
class module;
}

namespace vorsti {

class OpenAlAudio final : public AudioControl {
public:
    // Opens the default output device at the first initialise.
    OpenAlAudio();
    // Plays on a device the caller opened and closes after us (a loopback
    // device in tests and measurements). Null means no device at all.
    // `attributes` is the zero-terminated context attribute list.
    OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    bool initialise(SoundControl c) override;
    bool setSlot(SoundControl c, int slot) override;
    bool loadSample(SoundControl c, const std::string& file) override;
    bool playSample(SoundControl c, bool loop) override;
    bool stopSample(SoundControl c) override;
    bool releaseSample(SoundControl c) override;
    bool setFrequency(SoundControl c, int hertz) override;
    bool loadMusic(SoundControl c, const std::string& file) override;
    bool playMusic(SoundControl c) override;
    bool stopMusic(SoundControl c) override;
    bool releaseOldTrack(SoundControl c) override;
    bool releaseMusic(SoundControl c) override;

    // Refills the music streams and notices ended tracks. The timer calls
    // it; tests that render a loopback device by hand call it between
    // renders.
    void pump();
    // Bytes of sample data held in OpenAL buffers.
    std::size_t sampleBytes() const;

    static constexpr int kMusicRate = 44100;

private:
    // The timer's entry: a library error while refilling stops the music
    // instead of reaching the event loop.
    void pumpGuarded();

    struct Slot {
        ALuint source = 0;
        ALuint buffer = 0;
        int rate = 0;
    };
    struct Music {
        std::unique_ptr<openmpt::module> module;
        ALuint source = 0;
        std::array<ALuint, 4> buffers{};
        bool streaming = false;  // the source is fed from the module
        bool drained = false;    // the module has nothing more to give
    };
    struct Instance {
        std::map<int, Slot> samples;  // by slot number
        int current = 0;
        Music music;
    };

    bool ready();
    Instance& at(SoundControl c) { return instances_[static_cast<std::size_t>(c)]; }
    Slot* currentSlot(SoundControl c);
    void freeSlot(Slot& s);
    void stopStream(Music& m);
    bool fill(Music& m, ALuint buffer);
    void updateTimer();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool ownsDevice_ = false;
    bool triedDefault_ = false;
    std::vector<ALCint> attributes_;
    std::array<Instance, 3> instances_;
    std::vector<short> pcm_;
    QTimer timer_;
};

}  // namespace vorsti
