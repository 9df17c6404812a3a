// Music modules through the audio control's loader, and the first moments
// of playing one.
#include <cstddef>
#include <cstdint>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "fuzz_check.h"
#include "platform/sample_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> bytes(data, data + size);
    if (auto module = vorsti::LoadModule(bytes)) {
        std::vector<short> pcm(1024 * 2);
        const std::size_t got = module->read_interleaved_stereo(44100, 1024, pcm.data());
        FUZZ_CHECK(got <= 1024);
    }
    return 0;
}
