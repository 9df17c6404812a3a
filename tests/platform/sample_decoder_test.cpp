// Samples are decoded without trusting their headers: whatever a damaged
// file claims, the game refuses it like a missing sound and goes on.
#include "platform/sample_decoder.h"

#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <vector>

#include "audio_files.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

// Copying by iterators keeps zero bytes, which the headers are full of; going through a C string
// would cut the file at the first one.
std::vector<char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct Damaged {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

class DamagedSample : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedSample, IsRefused) {
    Pcm pcm;
    EXPECT_FALSE(DecodeSample(Bytes(GetParam().bytes), pcm));
    // A refusal has to leave no partial samples behind, even where decoding had begun.
    EXPECT_TRUE(pcm.samples.empty());
}

// Each case isolates one fault. The 600 data bytes with three channels make 100 whole 6-byte
// frames, so only the channel count is unusual. The RIFF cut at 30 bytes ends inside the 16-byte
// format block, which starts at byte 20. The last argument turns the names into test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    HandMadeHeaders, DamagedSample,
    ::testing::Values(
        // 2^36 - 1 frames once asked for 128 GiB.
        Damaged{"FlacClaimingTwoToThe36Frames", test::FlacHeader(0xFFFFFFFFFull)},
        Damaged{"FlacOfUnknownLength", test::FlacHeader(0)},
        Damaged{"FlacClaimingOneFrameMoreThanTheLimit", test::FlacHeader(kMaxSampleFrames + 1)},
        Damaged{"WavWithNoData", test::WavHeader(22050, 1, 0, 0)},
        Damaged{"WavClaiming4GiBAndHoldingNothing", test::WavHeader(22050, 1, 0xFFFFFFFFu, 0)},
        Damaged{"WavOfThreeChannels", test::WavHeader(22050, 3, 600, 600)},
        Damaged{"WavOfNoChannels", test::WavHeader(22050, 0, 600, 600)},
        Damaged{"WavOfRateZero", test::WavHeader(0, 1, 600, 600)},
        Damaged{"TruncatedRiff", test::SineWav(22050, 1, 16, 441, 0.1).substr(0, 30)},
        Damaged{"NotASound", std::string(42, '\x55')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SampleDecoder, ReadsWhatIsThereWhateverTheHeaderClaims) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t frames;
    };
    // Expected frames come from the bytes present: 4000 / (2 channels x 2 bytes) = 1000, 2000 / 2
    // = 1000, and 11025 x 0.2 s = 2205.
    const Case cases[] = {
        {"honest", test::WavHeader(22050, 2, 4000, 4000), 1000},
        // A data chunk that claims 4 GiB but holds 1000 frames plays them.
        {"claims 4 GiB", test::WavHeader(22050, 1, 0xFFFFFFFEu, 2000), 1000},
        {"8-bit sine", test::SineWav(11025, 1, 8, 441, 0.2), 2205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pcm pcm;
        ASSERT_TRUE(DecodeSample(Bytes(c.bytes), pcm));
        // The sample count covers all channels, so 1000 stereo frames give 2000 values.
        EXPECT_EQ(pcm.samples.size(), c.frames * std::size_t(pcm.channels));
        EXPECT_GT(pcm.rate, 0);
    }
}

TEST(SampleDecoder, ASampleLongerThanTheLimitIsRefusedWhateverItsHeaderSays) {
    // 1000 frames of data, once with an honest header and once with a data
    // chunk that claims 4 GiB.
    for (const std::uint32_t claimed : {2000u, 0xFFFFFFFEu}) {
        SCOPED_TRACE(claimed);
        const auto bytes = Bytes(test::WavHeader(22050, 1, claimed, 2000));
        Pcm pcm;
        // The limit counts frames and is inclusive: 1000 frames fail at 999 and pass at 1000.
        EXPECT_FALSE(DecodeSample(bytes, pcm, 999));
        ASSERT_TRUE(DecodeSample(bytes, pcm, 1000));
        EXPECT_EQ(pcm.samples.size(), 1000u);
    }
}

TEST(SampleDecoder, FilesAreReadOnlyUpToTheirLimit) {
    test::TempFolder dir;
    dir.write("äänet/selaus.wav", test::FlacHeader(0xFFFFFFFFFull));
    dir.write("äänet/tyhjä.wav", "");
    std::vector<char> bytes;
    const auto path = [&](const char* rel) {
        // Going through char8_t keeps the names UTF-8 on every platform, whatever its narrow
        // encoding.
        const auto u8 = (dir.path() / std::filesystem::path(
                                          std::u8string(reinterpret_cast<const char8_t*>(rel))))
                            .u8string();
        return std::string(u8.begin(), u8.end());
    };
    // Reading doesn't judge the content: a FLAC header named .wav is read whole, and only decoding
    // refuses it.
    ASSERT_TRUE(ReadSoundFile(path("äänet/selaus.wav"), bytes));
    EXPECT_EQ(bytes.size(), 42u);
    Pcm pcm;
    EXPECT_FALSE(DecodeSample(bytes, pcm));
    EXPECT_FALSE(ReadSoundFile(path("äänet/tyhjä.wav"), bytes));
    EXPECT_FALSE(ReadSoundFile(path("äänet/puuttuu.wav"), bytes));
}

TEST(SampleDecoder, ModulesLoadOrAreRefused) {
    const std::string mod = test::TinyMod();
    EXPECT_TRUE(LoadModule(Bytes(mod)));
    // 600 zero bytes are fewer than the 1084 that TinyMod puts before its pattern, and hold no
    // "M.K." tag.
    EXPECT_FALSE(LoadModule(Bytes(std::string(600, '\0'))));
    EXPECT_FALSE(LoadModule(Bytes(test::FlacHeader(10))));
}

}  // namespace
}  // namespace vorsti
