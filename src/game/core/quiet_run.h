#pragma once
// What a look-ahead on a copy of the record runs with instead of the game's
// own world: a host that shows and plays nothing, and a random source of its
// own, seeded, so that the game's draws and the player's screen stay as they
// were and the same look gives the same answer.
#include <cstdint>
#include <random>
#include <string>

#include "game/core/host.h"
#include "game/core/random.h"

namespace vorsti {

class SilentHost final : public Host {
public:
    // A question is answered yes: the copy goes on as if the player agreed.
    Answer message(const std::string&, const std::string& = {}, Buttons buttons = Buttons::Ok,
                   Icon = Icon::None) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    bool soundInitialise(SoundControl) override { return false; }
    bool soundSetSlot(SoundControl, int) override { return false; }
    bool soundLoadSample(SoundControl, const std::string&) override { return false; }
    bool soundPlaySample(SoundControl, bool) override { return false; }
    bool soundStopSample(SoundControl) override { return false; }
    bool soundReleaseSample(SoundControl) override { return false; }
    bool soundSetFrequency(SoundControl, int) override { return false; }
    bool musicLoad(SoundControl, const std::string&) override { return false; }
    bool musicPlay(SoundControl) override { return false; }
    bool musicStop(SoundControl) override { return false; }
    bool musicReleaseOld(SoundControl) override { return false; }
    bool musicRelease(SoundControl) override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool startProgram(const std::string&) override { return false; }
    void quit() override {}
    DisplayMode displayMode() override { return {}; }
    DisplaySwitch switchDisplay() override { return DisplaySwitch::NotSupported; }
    void restoreDisplay(const DisplayMode&) override {}
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // The clock would make the same look come out differently.
    void seedFromClock() override {}

private:
    std::mt19937_64 engine_;
};

}  // namespace vorsti
