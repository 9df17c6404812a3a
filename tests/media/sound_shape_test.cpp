// Every sound effect of the pack measured as a mixer would meet it: it starts and ends at
// rest, a loop runs on from its end into its start, no sound carries a DC offset, and all
// play at about one loudness.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "game_folder.h"

namespace {

using namespace media_test;

constexpr double kFull = 32768.0;

struct Figures {
    double first, last, mean, rmsDb;
};

Figures measure(const Wav& w) {
    const auto& f = w.frames;
    double sum = 0, sq = 0;
    for (short s : f) sum += s, sq += double(s) * s;
    const double n = double(f.size());
    return {f.front() / kFull, f.back() / kFull, sum / n / kFull,
            10 * std::log10(sq / n / (kFull * kFull))};
}

class Sound : public ::testing::TestWithParam<std::string> {
protected:
    Wav wav() {
        const auto path = resolve("/äänet/" + QString::fromStdString(GetParam()));
        EXPECT_TRUE(path);
        auto w = readWav(path.value_or(QString()));
        EXPECT_TRUE(w && !w->frames.empty());
        return w.value_or(Wav{});
    }
};

TEST_P(Sound, StartsAndEndsAtRestWithoutOffset) {
    const Wav w = wav();
    if (w.frames.empty()) return;
    const Figures f = measure(w);
    EXPECT_LE(std::abs(f.first), 0.01) << "clicks when started";
    EXPECT_LE(std::abs(f.last), 0.01) << "clicks when it ends";
    EXPECT_LE(std::abs(f.mean), 0.002) << "DC offset";
}

TEST_P(Sound, PlaysAtTheLevelOfTheOthers) {
    std::vector<double> levels;
    for (const QString& s : kSounds)
        if (const auto w = readWav(resolve("/äänet/" + s).value_or(QString())))
            levels.push_back(measure(*w).rmsDb);
    ASSERT_EQ(levels.size(), std::size_t(kSounds.size()));
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double median = levels[levels.size() / 2];
    const Wav w = wav();
    if (w.frames.empty()) return;
    EXPECT_NEAR(measure(w).rmsDb, median, 3.0) << "RMS in dB against the median of all sounds";
}

std::vector<std::string> files(const QStringList& names) {
    std::vector<std::string> out;
    for (const QString& n : names) out.push_back(n.toStdString());
    return out;
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) {
    // Test names take ASCII letters only: ä, ö become a, o.
    std::string out;
    const QString stem = QString::fromStdString(info.param).section('.', 0, 0);
    for (const QChar c : stem.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128) out += char(c.unicode());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Aanet, Sound, ::testing::ValuesIn(files(kSounds)), nameOf);

class Loop : public Sound {};

TEST_P(Loop, JoinsWithoutAJump) {
    const Wav w = wav();
    if (w.frames.size() < 3) return;
    const auto& f = w.frames;
    const double jump = std::abs(f.back() - f.front()) / kFull;
    EXPECT_LE(jump, 0.02) << "the step from the last frame to the first";
    // The join bends no more sharply than the sound does anywhere inside.
    double sharpest = 0;
    for (std::size_t i = 1; i + 1 < f.size(); ++i)
        sharpest = std::max(sharpest, std::abs(f[i + 1] - 2.0 * f[i] + f[i - 1]));
    const double join = std::abs(f.front() - 2.0 * f.back() + f[f.size() - 2]);
    EXPECT_LE(join, sharpest);
}

INSTANTIATE_TEST_SUITE_P(Aanet, Loop, ::testing::ValuesIn(files(kLoops)), nameOf);

}  // namespace
