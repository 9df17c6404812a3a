// The entry of the sound module vorsti-audio.so: the OpenAL Soft device with
// the libopenmpt and libsndfile decoders behind the game's audio control.
#include "platform/module_audio.h"
#include "platform/openal_audio.h"

extern "C" __attribute__((visibility("default"))) vorsti::AudioControl*
vorsti_new_audio_control() {
    try {
        return new vorsti::OpenAlAudio();
    } catch (...) {
        return nullptr;
    }
}
