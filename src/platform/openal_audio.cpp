/*
 * Plays sample slots and module music through one OpenAL context, which initialise creates and the
 * instances for the controls share. The control operations pass through ready(), so the error read
 * at the end of one belongs to that operation alone. A sample is decoded whole into a single
 * buffer, while music is rendered in pieces by fill(), first from playMusic and then from pump()
 * on the timer. A track ends when its module is drained and its queue has played out. The timer
 * runs only while some instance is streaming, so operations that change that flag finish with
 * updateTimer().
 */
#include "platform/openal_audio.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <sstream>

#include "platform/sample_decoder.h"

namespace vorsti {
namespace {

// About 93 ms a buffer: four of them ride out a busy interface thread.
constexpr std::size_t kStreamFrames = 4096;
// Four full buffers hold about 372 ms of music, so some fourteen ticks in a row can be missed
// before the queue runs dry.
constexpr int kRefillMs = 25;

void MakeFlat(ALuint source) {
    // Samples play as they are: no position, no distance fading.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
}

}  // namespace

OpenAlAudio::OpenAlAudio() : ownsDevice_(true) {
    timer_.setInterval(kRefillMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { pumpGuarded(); });
}

// Setting triedDefault_ keeps initialise from opening the default device when `device` is null.
// ownsDevice_ stays false, so the destructor leaves the caller's device open.
OpenAlAudio::OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes)
    : device_(device), triedDefault_(true), attributes_(std::move(attributes)) {
    timer_.setInterval(kRefillMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { pumpGuarded(); });
}

OpenAlAudio::~OpenAlAudio() {
    timer_.stop();
    // Sources and buffers can only be deleted with their context current. Sources go first,
    // because OpenAL refuses to delete a buffer that a source still holds.
    if (context_ && alcMakeContextCurrent(context_)) {
        for (Instance& in : instances_) {
            for (auto& [n, s] : in.samples) freeSlot(s);
            Music& m = in.music;
            stopStream(m);
            if (m.source) alDeleteSources(1, &m.source);
            if (m.buffers[0]) alDeleteBuffers(ALsizei(m.buffers.size()), m.buffers.data());
        }
        alcMakeContextCurrent(nullptr);
    }
    // A device can be closed only after its contexts are gone.
    if (context_) alcDestroyContext(context_);
    if (ownsDevice_ && device_) alcCloseDevice(device_);
}

// The current context is shared by the whole process, so it is checked each time. OpenAL keeps an
// error until it is read; without the reset here an old one would make the next operation look
// failed.
bool OpenAlAudio::ready() {
    if (!context_) return false;
    if (alcGetCurrentContext() != context_ && !alcMakeContextCurrent(context_)) return false;
    alGetError();  // start each operation with a clean error state
    return true;
}

bool OpenAlAudio::initialise(SoundControl) {
    if (!context_) {
        // The default device is tried once: with no sound card the game
        // reports it and runs silent rather than probing again.
        if (!device_ && !triedDefault_) {
            triedDefault_ = true;
            device_ = alcOpenDevice(nullptr);
        }
        if (!device_) return false;
        // If this fails the device stays open, and a later initialise tries again for a context
        // without opening the device anew.
        context_ = alcCreateContext(device_, attributes_.empty() ? nullptr : attributes_.data());
        if (!context_) return false;
    }
    return ready();
}

// Only selects the slot that later sample calls work on; nothing need be loaded there yet. Numbers
// start at 1, as 0 is the initial "none chosen" that loadSample refuses.
bool OpenAlAudio::setSlot(SoundControl c, int slot) {
    if (!ready() || slot < 1) return false;
    at(c).current = slot;
    return true;
}

// Uses find rather than operator[], so asking about an empty slot does not create one.
OpenAlAudio::Slot* OpenAlAudio::currentSlot(SoundControl c) {
    Instance& in = at(c);
    const auto it = in.samples.find(in.current);
    return it == in.samples.end() ? nullptr : &it->second;
}

// Copes with a half-built slot from loadSample, and the reset to zero handles makes a second call
// do nothing.
void OpenAlAudio::freeSlot(Slot& s) {
    if (s.source) {
        alSourceStop(s.source);
        alDeleteSources(1, &s.source);
    }
    if (s.buffer) alDeleteBuffers(1, &s.buffer);
    s = Slot{};
}

// The new slot is built completely before the old one is freed, so a file that cannot be read,
// decoded or uploaded leaves the earlier sample in place.
bool OpenAlAudio::loadSample(SoundControl c, const std::string& file) {
    if (!ready() || at(c).current < 1) return false;
    std::vector<char> bytes;
    Pcm pcm;
    if (!ReadSoundFile(file, bytes) || !DecodeSample(bytes, pcm)) return false;

    Slot s;
    s.rate = pcm.rate;
    alGenBuffers(1, &s.buffer);
    alBufferData(s.buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 pcm.samples.data(), ALsizei(pcm.samples.size() * sizeof(short)), pcm.rate);
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) {
        freeSlot(s);
        return false;
    }
    MakeFlat(s.source);
    alSourcei(s.source, AL_BUFFER, ALint(s.buffer));

    Instance& in = at(c);
    Slot& old = in.samples[in.current];
    freeSlot(old);
    // Slot holds plain handles and has no destructor, so this copy hands them to the map without
    // freeing anything.
    old = s;
    return alGetError() == AL_NO_ERROR;
}

bool OpenAlAudio::playSample(SoundControl c, bool loop) {
    if (!ready()) return false;
    Slot* s = currentSlot(c);
    if (!s) return false;
    alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s->source);  // a playing slot starts over
    return alGetError() == AL_NO_ERROR;
}

// Stopping an empty slot counts as success, as releasing one does; playing it or setting its
// frequency fails.
bool OpenAlAudio::stopSample(SoundControl c) {
    if (!ready()) return false;
    if (Slot* s = currentSlot(c)) alSourceStop(s->source);
    return alGetError() == AL_NO_ERROR;
}

bool OpenAlAudio::releaseSample(SoundControl c) {
    if (!ready()) return false;
    Instance& in = at(c);
    if (const auto it = in.samples.find(in.current); it != in.samples.end()) {
        freeSlot(it->second);
        in.samples.erase(it);
    }
    return true;
}

bool OpenAlAudio::setFrequency(SoundControl c, int hertz) {
    if (!ready() || hertz <= 0) return false;
    Slot* s = currentSlot(c);
    if (!s) return false;
    // Pitch is relative to the sample's own rate: 11025 on a 22050 Hz sample gives 0.5, half speed
    // and an octave lower. It belongs to the source, so loading a new sample starts again at 1.
    alSourcef(s->source, AL_PITCH, float(hertz) / float(s->rate));
    return alGetError() == AL_NO_ERROR;
}

bool OpenAlAudio::loadMusic(SoundControl c, const std::string& file) {
    if (!ready()) return false;
    std::vector<char> bytes;
    if (!ReadSoundFile(file, bytes)) return false;
    // Parsed before the stream is stopped, so a bad file leaves the present track playing.
    std::unique_ptr<openmpt::module> module = LoadModule(bytes);
    if (!module) return false;
    Music& m = at(c).music;
    stopStream(m);
    m.module = std::move(module);
    updateTimer();
    return true;
}

void OpenAlAudio::stopStream(Music& m) {
    if (m.source) {
        alSourceStop(m.source);
        // Buffers must be off the queue before playMusic can fill them again.
        alSourcei(m.source, AL_BUFFER, 0);  // unqueues every buffer
    }
    m.streaming = false;
    m.drained = false;
}

// Renders the next piece into the shared scratch pcm_ and queues it. A full piece is 4096 stereo
// frames, 16384 bytes; a shorter last one is queued at its true length. Nothing rendered marks the
// module drained and leaves the buffer off the queue.
bool OpenAlAudio::fill(Music& m, ALuint buffer) {
    pcm_.resize(kStreamFrames * 2);
    const std::size_t got =
        m.module->read_interleaved_stereo(kMusicRate, kStreamFrames, pcm_.data());
    if (got == 0) {
        m.drained = true;
        return false;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), ALsizei(got * 2 * sizeof(short)),
                 kMusicRate);
    alSourceQueueBuffers(m.source, 1, &buffer);
    return true;
}

bool OpenAlAudio::playMusic(SoundControl c) {
    if (!ready()) return false;
    Music& m = at(c).music;
    if (!m.module) return false;
    if (!m.source) {
        alGenSources(1, &m.source);
        alGenBuffers(ALsizei(m.buffers.size()), m.buffers.data());
        if (alGetError() != AL_NO_ERROR) return false;
        MakeFlat(m.source);
    }
    stopStream(m);
    m.module->set_position_seconds(0);
    // A short module may not need every buffer: 10000 frames fill 4096, 4096 and 1808, and the
    // fourth call finds it drained.
    for (ALuint b : m.buffers)
        if (!fill(m, b)) break;
    m.streaming = true;
    alSourcePlay(m.source);
    updateTimer();
    return alGetError() == AL_NO_ERROR;
}

bool OpenAlAudio::stopMusic(SoundControl c) {
    if (!ready()) return false;
    stopStream(at(c).music);
    updateTimer();
    return true;
}

bool OpenAlAudio::releaseOldTrack(SoundControl c) {
    if (!ready()) return false;
    Music& m = at(c).music;
    stopStream(m);
    m.module.reset();
    updateTimer();
    return true;
}

bool OpenAlAudio::releaseMusic(SoundControl c) { return releaseOldTrack(c); }

void OpenAlAudio::pump() {
    if (!ready()) return;
    std::vector<SoundControl> ended;
    // The index is the control's own number, which is how an ended track is turned back into a
    // SoundControl below.
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        Music& m = instances_[i].music;
        if (!m.streaming) continue;
        ALint processed = 0;
        alGetSourcei(m.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint b = 0;
            alSourceUnqueueBuffers(m.source, 1, &b);
            if (!m.drained) fill(m, b);
        }
        ALint queued = 0, state = 0;
        alGetSourcei(m.source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(m.source, AL_SOURCE_STATE, &state);
        // Drained alone is not the end, since the last queued buffers are still to be heard.
        if (queued == 0 && m.drained) {
            // Everything the module gave has been heard: the track is over.
            stopStream(m);
            ended.push_back(static_cast<SoundControl>(i));
        } else if (state != AL_PLAYING && queued > 0) {
            // The queue ran dry while the interface was busy: carry on.
            alSourcePlay(m.source);
        }
    }
    updateTimer();
    // Last, with the state settled: the handler may load the next track.
    for (SoundControl c : ended)
        if (onTrackEnded) onTrackEnded(c);
}

// Errors thrown by an onTrackEnded handler arrive here too. The streams are stopped so that the
// next tick does not run into the same error.
void OpenAlAudio::pumpGuarded() {
    try {
        pump();
    } catch (...) {
        for (Instance& in : instances_)
            if (in.music.streaming) stopStream(in.music);
        updateTimer();
    }
}

void OpenAlAudio::updateTimer() {
    const bool any = std::any_of(instances_.begin(), instances_.end(),
                                 [](const Instance& in) { return in.music.streaming; });
    // Starting a running QTimer would begin its interval afresh, hence the check.
    if (any && !timer_.isActive()) timer_.start();
    if (!any && timer_.isActive()) timer_.stop();
}

// Counts sample buffers only, not the music queue, and leaves the OpenAL error state unread.
std::size_t OpenAlAudio::sampleBytes() const {
    if (!context_ || (alcGetCurrentContext() != context_ && !alcMakeContextCurrent(context_)))
        return 0;
    std::size_t total = 0;
    for (const Instance& in : instances_)
        for (const auto& [n, s] : in.samples) {
            ALint size = 0;
            alGetBufferi(s.buffer, AL_SIZE, &size);
            total += std::size_t(size);
        }
    return total;
}

}  // namespace vorsti
