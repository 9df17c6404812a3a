#include "platform/module_audio.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

namespace vorsti {
namespace {

using Factory = AudioControl* (*)();

// The module's factory, from the first candidate that loads; the module
// stays loaded for the rest of the program.
Factory LoadFactory(const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // By its full path only: nothing on the library path stands in for it.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        if (void* f = ::dlsym(module, kAudioModuleFactory)) return reinterpret_cast<Factory>(f);
        ::dlclose(module);
    }
    return nullptr;
}

}  // namespace

ModuleAudio::ModuleAudio(std::vector<std::filesystem::path> candidates)
    : candidates_(std::move(candidates)) {}

void ModuleAudio::prepare() {
    if (real_ || loading_.valid()) return;
    try {
        loading_ = std::async(std::launch::async, LoadFactory, candidates_);
    } catch (const std::system_error&) {
        // No thread to be had: loaded at the first sound call instead.
    }
}

ModuleAudio::~ModuleAudio() {
    if (loading_.valid()) loading_.wait();
}

bool ModuleAudio::loaded() {
    real();
    return dynamic_cast<NoAudio*>(real_.get()) == nullptr;
}

AudioControl& ModuleAudio::real() {
    if (real_) return *real_;
    const Factory factory = loading_.valid() ? loading_.get() : LoadFactory(candidates_);
    // The control is made here, on the thread that plays the game: its timers
    // belong to that thread.
    if (factory) real_.reset(factory());
    if (!real_) real_ = std::make_unique<NoAudio>();
    real_->onTrackEnded = [this](SoundControl c) {
        if (onTrackEnded) onTrackEnded(c);
    };
    return *real_;
}

}  // namespace vorsti
