// Sound samples through the audio control's decoder.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "platform/sample_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> bytes(data, data + size);
    vorsti::Pcm pcm;
    if (vorsti::DecodeSample(bytes, pcm)) {
        FUZZ_CHECK(pcm.channels == 1 || pcm.channels == 2);
        FUZZ_CHECK(pcm.rate > 0);
        // The channel count is checked first, which keeps this remainder from dividing by zero.
        // Samples are counted over all channels: 6 stereo samples make 3 frames, and the cap below
        // is in frames.
        FUZZ_CHECK(!pcm.samples.empty() && pcm.samples.size() % std::size_t(pcm.channels) == 0);
        FUZZ_CHECK(std::int64_t(pcm.samples.size() / std::size_t(pcm.channels)) <=
                   vorsti::kMaxSampleFrames);
    }
    return 0;
}
