// Every music module of the pack, read by libopenmpt as any player would: its samples are
// the ones the generator wrote, at the right place in the file, with their full length.
#include <gtest/gtest.h>

#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>

#include "game_folder.h"
#include "music.h"

namespace {

using namespace media_test;

// The expected sound of a sample struck once: its bytes, then its loop over and over,
// or silence after a one-shot.
std::vector<double> struck(const media::ModuleSample& s, std::size_t frames) {
    std::vector<double> out;
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t at = i;
        if (s.loopLength && at >= s.data.size())
            at = std::size_t(s.loopStart) + (at - s.data.size()) % std::size_t(s.loopLength);
        out.push_back(at < s.data.size() ? s.data[at] : 0.0);
    }
    return out;
}

// Plays one sample alone: the song's own channels muted, middle C (ProTracker period 428,
// which the Amiga's PAL clock plays at 3546895 / 428 = 8287 bytes a second), rendered at
// that rate without interpolation or volume ramps, so each stored byte comes out as one frame.
std::vector<float> rendered(const QByteArray& bytes, int sample, std::size_t frames) {
    openmpt::module_ext mod(bytes.constData(), std::size_t(bytes.size()));
    auto* keys =
        static_cast<openmpt::ext::interactive*>(mod.get_interface(openmpt::ext::interactive_id));
    for (int c = 0; c < mod.get_num_channels(); ++c) keys->set_channel_mute_status(c, true);
    mod.set_render_param(openmpt::module::RENDER_INTERPOLATIONFILTER_LENGTH, 1);
    mod.set_render_param(openmpt::module::RENDER_VOLUMERAMPING_STRENGTH, 0);
    keys->play_note(sample, 60, 1.0, 0.0);
    std::vector<float> out(frames);
    out.resize(mod.read(8287, frames, out.data()));
    return out;
}

// The worst mismatch, in stored sample steps, between what libopenmpt played and what
// was written, at the best small delay and the best gain; huge when nothing fits.
double worstMismatch(const std::vector<float>& heard, const std::vector<double>& wanted) {
    double best = 1e9;
    for (std::size_t lag = 0; lag < 4; ++lag) {
        const std::size_t n = std::min(wanted.size(), heard.size() - lag);
        double xy = 0, yy = 0;
        for (std::size_t i = 0; i < n; ++i)
            xy += heard[i + lag] * wanted[i], yy += wanted[i] * wanted[i];
        if (yy == 0) continue;
        const double gain = xy / yy;
        if (gain <= 0) continue;
        double worst = 0;
        for (std::size_t i = 0; i < n; ++i)
            worst = std::max(worst, std::abs(heard[i + lag] / gain - wanted[i]));
        best = std::min(best, worst);
    }
    return best;
}

class MusicModule : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicModule, PlayersFindTheSamplesThatWereWritten) {
    const auto path = resolve("Musa/" + QString::fromStdString(GetParam()));
    ASSERT_TRUE(path);
    const QByteArray bytes = readAll(*path);
    const auto samples = media::moduleSamples();

    openmpt::module mod(bytes.constData(), std::size_t(bytes.size()));
    const auto names = mod.get_sample_names();
    ASSERT_GE(names.size(), samples.size());
    std::size_t named = 0;
    for (const auto& n : names) named += !n.empty();
    EXPECT_EQ(named, samples.size());

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto& s = samples[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(names[i], s.name);
        // Long enough to hear the whole sample, and a loop come round twice or a one-shot end.
        const std::size_t frames = s.data.size() + std::size_t(std::max(2 * s.loopLength, 256));
        const auto heard = rendered(bytes, int(i), frames + 4);
        ASSERT_GE(heard.size(), frames + 4);
        EXPECT_LE(worstMismatch(heard, struck(s, frames)), 1.0);
    }
}

std::vector<std::string> musicFiles() {
    std::vector<std::string> out;
    for (const QString& m : kMusic) out.push_back(m.toStdString());
    return out;
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Musa, MusicModule, ::testing::ValuesIn(musicFiles()), nameOf);

TEST(MusicModules, FilesHoldNothingBeyondTheSamples) {
    // Header, order table, the patterns the order uses, the samples: nothing else, so a
    // player that counts patterns from the order table lands on the first sample byte.
    std::size_t sampleBytes = 0;
    for (const auto& s : media::moduleSamples()) sampleBytes += s.data.size();
    for (const auto& m : media::musicModules()) {
        SCOPED_TRACE(m.file.toStdString());
        const QByteArray& b = m.bytes;
        ASSERT_GT(b.size(), 1084);
        const int length = std::uint8_t(b[950]);
        int highest = 0;
        for (int i = 0; i < 128; ++i) highest = std::max(highest, int(std::uint8_t(b[952 + i])));
        std::vector<bool> used(std::size_t(highest) + 1);
        for (int i = 0; i < length; ++i) used[std::uint8_t(b[952 + i])] = true;
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0)
            << "a stored pattern is never played";
        EXPECT_EQ(std::size_t(b.size()), 1084 + std::size_t(highest + 1) * 1024 + sampleBytes);
        EXPECT_EQ(readAll(kGame + "/" + m.file), b) << "the pack holds what the generator writes";
    }
}

}  // namespace
