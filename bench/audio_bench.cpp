// The music-player control, measured through a loopback device: how soon a
// played slot is heard, what the music stream costs, and how much memory
// the loaded samples hold. The game's own media are used when the game
// folder has them (VORSTI_GAME_DIR, else ../game beside this program).
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio_files.h"
#include "game/core/sound.h"
#include "platform/openal_audio.h"

namespace vorsti {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 44100;

std::string Utf8(const fs::path& p) {
    const auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

// The refill timer is a Qt timer; it wants an application object.
void EnsureQt() {
    static int argc = 1;
    static char name[] = "vorsti_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

fs::path GameDir() {
    if (const char* env = std::getenv("VORSTI_GAME_DIR")) return fs::path(env);
    EnsureQt();
    const QByteArray d =
        QDir(QCoreApplication::applicationDirPath() + "/../game").absolutePath().toUtf8();
    return fs::path(std::u8string(d.begin(), d.end()));
}

// Our own files when the game's are missing, written once to a scratch folder.
fs::path Scratch() {
    static const fs::path dir = [] {
        const fs::path p = fs::temp_directory_path() / "vorsti-audio-bench";
        fs::create_directories(p);
        return p;
    }();
    return dir;
}
fs::path WriteScratch(const std::string& name, const std::string& bytes) {
    const fs::path p = Scratch() / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// A busier module than the tests': four channels with a note on every row,
// one pattern played sixteen times (about two minutes).
std::string BusyMod() {
    using test::PutBe16;
    std::string m(20, '\0');
    for (int i = 0; i < 31; ++i) {
        std::string h(22, '\0');
        PutBe16(h, i < 4 ? 64 : 0);
        h += char(0);
        h += char(i < 4 ? 48 : 0);
        PutBe16(h, 0);
        PutBe16(h, i < 4 ? 64 : 1);
        m += h;
    }
    m += char(16);
    m += char(127);
    m += std::string(128, '\0');
    m += "M.K.";
    static const int periods[] = {428, 381, 339, 320, 285, 254, 226, 214};
    for (int row = 0; row < 64; ++row)
        for (int ch = 0; ch < 4; ++ch) {
            const int sample = ch + 1;
            const int period = periods[(row * 3 + ch * 2) % 8] * (ch % 2 + 1);
            m += char((sample & 0xf0) | (period >> 8));
            m += char(period & 0xff);
            m += char((sample & 0x0f) << 4);
            m += char(0);
        }
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 128; ++i) {
            const double v =
                s == 0 ? std::sin(2 * M_PI * i / 128) : (i * (s + 1) % 128 < 64 ? 1 : -1);
            m += char(std::lround(90 * v));
        }
    return m;
}

struct Loopback {
    Loopback() {
        EnsureQt();
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = open ? open(nullptr) : nullptr;
        audio = std::make_unique<OpenAlAudio>(
            device,
            std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0});
        ok = device && audio->initialise(SoundControl::Alku);
    }
    ~Loopback() {
        audio.reset();
        if (device) alcCloseDevice(device);
    }
    // Frames rendered before the first audible one, or -1.
    int Render(int frames) {
        buf.resize(std::size_t(frames) * 2);
        render(device, buf.data(), frames);
        for (int i = 0; i < frames; ++i)
            if (std::fabs(buf[std::size_t(i) * 2]) > 1e-4f) return i;
        return -1;
    }
    ALCdevice* device = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::unique_ptr<OpenAlAudio> audio;
    std::vector<float> buf;
    bool ok = false;
};

double ThreadCpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// From the play call to the first audible frame, rendering in steps of the
// device's mixing period (OpenAL Soft's default is 1024 frames).
void BM_PlayToFirstSound(benchmark::State& state) {
    Loopback lb;
    if (!lb.ok) return state.SkipWithError("no loopback device");
    fs::path wav = GameDir() / u8"äänet" / u8"ääni1.wav";
    if (!fs::exists(wav)) wav = WriteScratch("click.wav", test::SineWav(22050, 1, 16, 500, 0.1));
    lb.audio->setSlot(SoundControl::Alku, 1);
    if (!lb.audio->loadSample(SoundControl::Alku, Utf8(wav)))
        return state.SkipWithError("load failed");
    const int period = int(state.range(0));
    double delayFrames = 0, callSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        lb.audio->playSample(SoundControl::Alku, false);
        const auto t1 = std::chrono::steady_clock::now();
        int rendered = 0, first = -1;
        while (first < 0 && rendered < kRate) {
            first = lb.Render(period);
            rendered += first < 0 ? period : first;
        }
        delayFrames += rendered;
        callSeconds += std::chrono::duration<double>(t1 - t0).count();
        lb.audio->stopSample(SoundControl::Alku);
        lb.Render(1024);
    }
    const double n = double(state.iterations());
    state.counters["play_call_us"] = callSeconds / n * 1e6;
    state.counters["first_sound_ms"] = delayFrames / n * 1000.0 / kRate;
    state.counters["period_ms"] = period * 1000.0 / kRate;
}
BENCHMARK(BM_PlayToFirstSound)->Arg(256)->Arg(1024);

// One iteration is one second of music: decoding and queueing (the refill
// timer's work) and OpenAL's mixing, both on this thread here.
void BM_MusicStream(benchmark::State& state) {
    Loopback lb;
    if (!lb.ok) return state.SkipWithError("no loopback device");
    std::vector<fs::path> tracks;
    for (auto t : kTracks)
        if (fs::exists(GameDir() / "Musa" / std::string(t)))
            tracks.push_back(GameDir() / "Musa" / std::string(t));
    if (tracks.empty()) tracks.push_back(WriteScratch("busy.mo3", BusyMod()));
    std::size_t next = 0;
    bool ended = false;
    lb.audio->onTrackEnded = [&](SoundControl) { ended = true; };
    auto start = [&] {
        lb.audio->releaseOldTrack(SoundControl::Alku);
        ended = false;
        return lb.audio->loadMusic(SoundControl::Alku, Utf8(tracks[next++ % tracks.size()])) &&
               lb.audio->playMusic(SoundControl::Alku);
    };
    if (!start()) return state.SkipWithError("track did not load");
    double pumpCpu = 0, renderCpu = 0;
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += 1024) {
            const double a = ThreadCpuSeconds();
            lb.audio->pump();
            const double b = ThreadCpuSeconds();
            lb.Render(1024);
            renderCpu += ThreadCpuSeconds() - b;
            pumpCpu += b - a;
            if (ended) start();
        }
    }
    const double n = double(state.iterations());
    state.counters["decode_ms_per_s"] = pumpCpu / n * 1000;
    state.counters["mix_ms_per_s"] = renderCpu / n * 1000;
    state.counters["tracks"] = double(tracks.size());
}
BENCHMARK(BM_MusicStream)->Unit(benchmark::kMillisecond);

// Loads the fifteen samples the game holds at once (five menu sounds, ten
// race sounds) and reports the bytes kept in OpenAL buffers.
void BM_SampleMemory(benchmark::State& state) {
    Loopback lb;
    if (!lb.ok) return state.SkipWithError("no loopback device");
    std::vector<std::pair<SoundControl, fs::path>> files;
    bool own = false;
    auto add = [&](SoundControl c, std::string_view rel) {
        const fs::path p = GameDir() / fs::path(std::u8string(rel.begin() + 1, rel.end()));
        if (!fs::exists(p)) own = true;
        files.emplace_back(c, p);
    };
    for (auto f : kMenuSounds) add(SoundControl::Alku, f);
    for (auto f : kRaceSounds)
        if (!f.empty()) add(SoundControl::tie, f);
    add(SoundControl::tie, "/äänet/v8.wav");
    if (own) {
        // A second of 22050 Hz 16-bit mono each, about what a game sound is.
        const fs::path p = WriteScratch("own.wav", test::SineWav(22050, 1, 16, 500, 1.0));
        for (auto& f : files) f.second = p;
    }
    for (auto _ : state) {
        int slot[3] = {0, 0, 0};
        for (const auto& [c, p] : files) {
            lb.audio->setSlot(c, ++slot[int(c)]);
            if (!lb.audio->loadSample(c, Utf8(p))) return state.SkipWithError("load failed");
        }
    }
    state.counters["sample_kib"] = double(lb.audio->sampleBytes()) / 1024.0;
    state.counters["samples"] = double(files.size());
    state.counters["game_files"] = own ? 0 : 1;
}
BENCHMARK(BM_SampleMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorsti
