#pragma once
// Decoding the sound samples and reading the music modules of the media
// folder. Both trust nothing a file says: a damaged or hostile file is
// refused like a missing one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace openmpt {
class module;
}

namespace vorsti {

// The longest sample the game takes: about six minutes at 44.1 kHz, 64 MiB
// as 16-bit stereo. The game's effects last a few seconds.
inline constexpr std::int64_t kMaxSampleFrames = std::int64_t(1) << 24;
// The largest sound or music file read into memory.
inline constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t(160) << 20;

struct Pcm {
    std::vector<short> samples;  // interleaved
    int channels = 0;
    int rate = 0;
};

// Reads a whole file of at most kMaxSoundFileBytes; false when it is missing,
// empty, unreadable or too big.
bool ReadSoundFile(const std::string& utf8Path, std::vector<char>& out);

// Any sample libsndfile reads (WAV of 8, 16 or more bits, and the rest), as
// 16-bit mono or stereo. The frame count the header claims is not trusted:
// the data is read in chunks until it ends, and a sample longer than
// `maxFrames` (or one with another channel count, no rate or no frames) is
// refused.
bool DecodeSample(const std::vector<char>& bytes, Pcm& pcm,
                  std::int64_t maxFrames = kMaxSampleFrames);

// A music module (libopenmpt tells the format from the content); nothing
// when the library refuses it.
std::unique_ptr<openmpt::module> LoadModule(const std::vector<char>& bytes);

}  // namespace vorsti
