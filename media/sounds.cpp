// Sound effects and engine loops, synthesised. Engine and turbo samples are made at
// 11025 Hz: the race plays them at 9000 to 37000 Hz, idling near their own rate.
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "pack.h"

namespace media {
namespace {

using Buffer = std::vector<double>;

// Every sound leaves the generator at one level: its RMS at kLevel (-12 dBFS),
// its peak under kCeiling. A sound too spiky for both is saturated step by step until
// its peaks fit; past a drive of 64 it keeps what it has.
constexpr double kLevel = 0.25, kCeiling = 0.89;

// An empty buffer gives 0 rather than dividing by zero, as the divisor is at least 1.
double rmsOf(const Buffer& b) {
    double sq = 0;
    for (double s : b) sq += s * s;
    return std::sqrt(sq / double(std::max<std::size_t>(b.size(), 1)));
}

// The result is never below 1e-9, so callers can divide by it even when the buffer is silent or
// empty.
double peakOf(const Buffer& b) {
    double peak = 1e-9;
    for (double s : b) peak = std::max(peak, std::abs(s));
    return peak;
}

// Subtracts the mean so the wave swings around zero. finishedLoop depends on this, because a wave
// lying wholly above zero has no crossing to start from.
void removeDc(Buffer& b) {
    double sum = 0;
    for (double s : b) sum += s;
    const double mean = sum / double(std::max<std::size_t>(b.size(), 1));
    for (double& s : b) s -= mean;
}

// Squashes the peaks with tanh while leaving quiet parts nearly linear, which raises the RMS
// relative to the peak. A sound that already passes the test is returned unchanged.
Buffer saturatedToFit(const Buffer& in) {
    Buffer out = in;
    // The test asks what RMS results once the peak is scaled to kCeiling, and accepts 80% of
    // kLevel. With peak 1 and RMS 0.1 that is 0.089, under 0.2, so it is driven harder; with RMS
    // 0.3 it is 0.267 and passes. At most 18 passes run, the last at a drive of about 55.5, so
    // silence ends the loop too.
    for (double drive = 1.25; kCeiling / peakOf(out) * rmsOf(out) < kLevel * 0.8 && drive <= 64;
         drive *= 1.25) {
        const double peak = peakOf(in);
        // Each pass starts again from the input, so drives replace one another instead of piling
        // up. Dividing by the input's peak makes a drive mean the same for loud and quiet sounds.
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = std::tanh(drive * in[i] / peak);
    }
    return out;
}

// A one-shot fades in and out over a few milliseconds, so it starts and ends at rest.
Buffer finishedOneShot(const Buffer& in, int rate) {
    Buffer b = saturatedToFit(in);
    // Saturating a lopsided wave can shift its mean, so the offset is removed after that step. It
    // must also come before the fades, or subtracting the mean would lift the ends off zero again.
    removeDc(b);
    // At 22050 Hz the fades last 22 and 110 samples. The quarter-length cap keeps them from
    // overlapping in a very short sound.
    const std::size_t in1 = std::min(b.size() / 4, std::size_t(rate / 1000)),
                      out5 = std::min(b.size() / 4, std::size_t(rate / 200));
    for (std::size_t i = 0; i < in1; ++i)
        b[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in1));
    // Counts backwards from the end, so i = 0 silences the very last sample.
    for (std::size_t i = 0; i < out5; ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(out5));
    return b;
}

// A loop is made to run on from its end into its start; it is turned to begin at its
// quietest rising zero crossing, so starting it does not click either.
Buffer finishedLoop(const Buffer& in) {
    Buffer b = saturatedToFit(in);
    removeDc(b);
    const std::size_t n = b.size();
    std::size_t best = 0;
    double quietest = 1e9;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before the modulo lets sample 0 be compared with the last one, so the seam is a
        // candidate like any other place.
        const double before = b[(i + n - 1) % n], at = b[i];
        // The smallest sum of the two neighbours marks the gentlest step through zero. If no
        // crossing is found, best stays 0 and the rotation changes nothing.
        if (before < 0 && at >= 0 && std::abs(before) + std::abs(at) < quietest) {
            quietest = std::abs(before) + std::abs(at);
            best = i;
        }
    }
    // Rotation keeps the samples in their circular order, so the join stays as smooth as the
    // generator made it. A fade here would leave a dip on each repeat.
    std::rotate(b.begin(), b.begin() + std::ptrdiff_t(best), b.end());
    return b;
}

// Builds a complete mono 16-bit WAV in memory, scaling the samples on the way. Because of this
// scaling the generators can mix at whatever amplitude suits them.
QByteArray wavBytes(const Buffer& samples, int rate) {
    // The smaller gain wins, so the ceiling takes precedence over the level. RMS 0.5 and peak 1
    // give min(0.5, 0.89) = 0.5; RMS 0.1 and peak 1 give min(2.5, 0.89) = 0.89, which ends quieter
    // than kLevel.
    const double gain =
        std::min(kLevel / std::max(rmsOf(samples), 1e-9), kCeiling / peakOf(samples));
    QByteArray out;
    // WAV fields are little-endian, so the bytes are converted explicitly instead of copying the
    // host's order.
    auto u32 = [&](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.append("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(std::uint32_t(rate));
    // Bytes per second, at two bytes per mono sample; it has to change together with the block
    // size and bit depth below.
    u32(std::uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    // Rounds to a signed value first, then reinterprets it as unsigned, so negative samples keep
    // their two's complement bits for u16.
    for (double s : samples)
        u16(std::uint16_t(std::int16_t(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767))));
    return out;
}

QByteArray oneShotWav(const Buffer& samples, int rate) {
    return wavBytes(finishedOneShot(samples, rate), rate);
}

QByteArray loopWav(const Buffer& samples, int rate) {
    return wavBytes(finishedLoop(samples), rate);
}

// RBJ biquad: band-pass (constant peak) or low-pass.
struct Biquad {
    // The defaults pass the input through unchanged. The last four fields hold the two previous
    // inputs and outputs, so copying a filter copies its history as well.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Gain is 1 at f and falls to 0 at both 0 Hz and half the sample rate; a higher q narrows the
    // band. f has to stay below rate / 2.
    static Biquad bandPass(double f, double q, int rate) {
        const double w = 2 * kPi * f / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        Biquad b;
        b.b0 = alpha / a0;
        b.b1 = 0;
        b.b2 = -alpha / a0;
        b.a1 = -2 * std::cos(w) / a0;
        b.a2 = (1 - alpha) / a0;
        return b;
    }
    // Gain is 1 at 0 Hz: the b terms sum to 2(1 - c) / a0, and so does 1 + a1 + a2.
    static Biquad lowPass(double f, double q, int rate) {
        const double w = 2 * kPi * f / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w),
                     a0 = 1 + alpha;
        Biquad b;
        b.b0 = (1 - c) / 2 / a0;
        b.b1 = (1 - c) / a0;
        b.b2 = (1 - c) / 2 / a0;
        b.a1 = -2 * c / a0;
        b.a2 = (1 - alpha) / a0;
        return b;
    }
    // Advances the filter by one sample, so it must be called exactly once per sample and in
    // order.
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value is overwritten first; swapping these lines would lose a sample of
        // history.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Buffer noise(std::size_t n, std::uint32_t seed) {
    Rng rng(seed);
    Buffer b(n);
    for (auto& s : b) s = rng.unit() * 2 - 1;
    return b;
}

// Filters a loop so that its end flows into its start: run twice, keep the second pass.
Buffer filterLoop(const Buffer& in, Biquad f) {
    // The first pass is thrown away: it leaves the filter in the state it has at the loop's end,
    // which the kept pass then starts from. Without it the start would carry the filter's onset
    // from rest.
    for (double s : in) f(s);
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = f(in[i]);
    return out;
}

// Starts from the state f arrives with. As f is a copy, the caller's filter is not advanced.
Buffer filter(const Buffer& in, Biquad f) {
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = f(in[i]);
    return out;
}

// The decay runs from t = 0, not from the end of the attack, so the top is slightly under 1: an
// attack of 0.004 with a decay of 0.45 peaks at about 0.99.
double env(double t, double attack, double decay) {
    return (t < attack ? t / attack : 1.0) * std::exp(-t / decay);
}

// ---- engines --------------------------------------------------------------

struct Engine {
    int cylinders;
    // This sets the pitch at the native rate: 880 samples make 11025 / 880 = 12.5 cycles, or 25
    // revolutions, per second, about 1500 rpm.
    int cycle;                  // samples per engine cycle (two revolutions) at 11025 Hz
    // cylinders * cycles should be even, so that the half-rate rumble in engineLoop also completes
    // whole waves.
    int cycles;                 // cycles in the loop
    double formant1, formant2;  // exhaust resonances
    double decay;               // pulse length in seconds
    double noiseMix;
    double drive;  // soft clipping: rasp
    std::vector<double>
        timing;  // per-cylinder shift (fraction of firing interval) for uneven beats
    // Both lists are indexed modulo their size, so one entry serves all cylinders and two
    // alternate, but an empty list is not allowed.
    std::vector<double> weight;  // per-cylinder loudness
};

// Adds one decaying pulse per cylinder firing into a circular buffer, then mixes in rumble and
// clips the sum softly.
Buffer engineLoop(const Engine& e, std::uint32_t seed) {
    const int rate = 11025;
    const std::size_t n = std::size_t(e.cycle) * e.cycles;
    Buffer out(n, 0.0);
    // Five decay times, where the pulse has fallen to about 0.7% and can be cut off unheard. A
    // decay of 0.006 gives 330 samples.
    const int pulseLen = int(e.decay * rate * 5);
    Rng rng(seed);
    // One noise burst per cylinder, reused every cycle so each cylinder keeps its voice.
    std::vector<Buffer> bursts;
    // The factor 31 keeps the seeds of engines 1 to 4 apart: engine 1 uses 31 to 34, engine 2 uses
    // 62 to 65.
    for (int c = 0; c < e.cylinders; ++c)
        bursts.push_back(filter(noise(std::size_t(pulseLen), seed * 31 + c),
                                Biquad::bandPass(e.formant1 * 1.8, 0.9, rate)));
    const double interval = double(e.cycle) / e.cylinders;
    for (int k = 0; k < e.cycles; ++k)
        for (int c = 0; c < e.cylinders; ++c) {
            // Up to 3% of the firing interval either way, about 6 samples for the V8's interval of
            // 207, so the repeats do not sound mechanical.
            const double jitter = rng.range(-0.03, 0.03);
            const double start =
                k * e.cycle + (c + e.timing[c % e.timing.size()] + jitter) * interval;
            const double amp = e.weight[c % e.weight.size()] * rng.range(0.9, 1.1);
            for (int i = 0; i < pulseLen; ++i) {
                const double t = double(i) / rate;
                const double v =
                    std::exp(-t / e.decay) * (std::sin(2 * kPi * e.formant1 * t) +
                                              0.6 * std::sin(2 * kPi * e.formant2 * t + 1.0)) +
                    e.noiseMix * bursts[c][i] * std::exp(-t / (e.decay * 0.6));
                // Tails past the end wrap to the start, which makes the loop seamless. The first
                // pulse can start before 0 through jitter, and % keeps the sign in C++, hence the
                // added n: -7 becomes n - 7.
                const long pos = ((long(std::floor(start)) + i) % long(n) + long(n)) % long(n);
                out[std::size_t(pos)] += amp * v;
            }
        }
    // Low rumble at the firing rate and a touch of rasp.
    const double firing = double(e.cylinders * e.cycles) / n;  // cycles per sample
    // Pulses overlap and add up differently for each engine, so the sum is brought to a peak of 1
    // before the rumble and drive are applied.
    double peak = 0;
    for (double s : out) peak = std::max(peak, std::abs(s));
    for (std::size_t i = 0; i < n; ++i) {
        // Over the loop these sines complete cylinders * cycles waves and half as many: 48 and 24
        // for 4 cylinders and 12 cycles. Whole counts are what let them join.
        const double rumble =
            0.25 * std::sin(2 * kPi * firing * i) + 0.12 * std::sin(2 * kPi * firing / 2 * i);
        out[i] = std::tanh(e.drive * (out[i] / peak + rumble));
    }
    return out;
}

// ---- effects ---------------------------------------------------------------

Buffer tone(double seconds, int rate, const std::function<double(double)>& f) {
    // Samples f at times in seconds from 0; a fractional sample at the end is dropped.
    Buffer b(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = f(double(i) / rate);
    return b;
}

Buffer beep(double freq, double seconds, int rate) {
    return tone(seconds, rate, [=](double t) {
        // Rises over 5 ms and falls over the last 20 ms. Both ends being near zero lets two beeps
        // be joined without a click between them.
        const double a = std::min(1.0, t / 0.005) * std::min(1.0, (seconds - t) / 0.02);
        return a * (std::sin(2 * kPi * freq * t) + 0.3 * std::sin(6 * kPi * freq * t));
    });
}

Buffer click(int rate, double freq, double seconds, std::uint32_t seed) {
    Buffer n = filter(noise(std::size_t(seconds * rate), seed), Biquad::bandPass(freq, 1.5, rate));
    for (std::size_t i = 0; i < n.size(); ++i) {
        const double t = double(i) / rate;
        // The time constant is a fifth of the length, so the click has decayed to under 1% by its
        // end.
        n[i] = (n[i] * 2 + 0.5 * std::sin(2 * kPi * freq * t)) * std::exp(-t / (seconds / 5));
    }
    return n;
}

Buffer till(int rate) {
    // Drawer rattle, then the bell: inharmonic partials, struck twice.
    Buffer out(std::size_t(1.6 * rate), 0.0);
    const Buffer rattle =
        filter(noise(std::size_t(0.18 * rate), 501), Biquad::bandPass(2500, 1.2, rate));
    for (std::size_t i = 0; i < rattle.size(); ++i) {
        const double t = double(i) / rate;
        out[i] += rattle[i] * 0.8 * (0.5 + 0.5 * std::sin(2 * kPi * 40 * t)) * std::exp(-t / 0.08);
    }
    // The second strike is added over the first, which keeps ringing. The first also begins 20 ms
    // before the 0.18 s rattle stops.
    for (double strike : {0.16, 0.26}) {
        for (std::size_t i = std::size_t(strike * rate); i < out.size(); ++i) {
            const double t = double(i) / rate - strike;
            double v = 0;
            // Pitch ratio, loudness and decay time of each partial; the higher ones are weaker and
            // die sooner.
            for (auto [ratio, amp, d] : {std::tuple{1.0, 1.0, 0.6},
                                         {2.76, 0.5, 0.35},
                                         {5.40, 0.25, 0.2},
                                         {8.93, 0.12, 0.1}})
                v += amp * std::sin(2 * kPi * 1760 * ratio * t) * std::exp(-t / d);
            out[i] += 0.6 * v * std::min(1.0, t / 0.002);
        }
    }
    return out;
}

Buffer crowd(int rate) {
    const double seconds = 3.5;
    const std::size_t n = std::size_t(seconds * rate);
    Buffer out(n, 0.0);
    // Broad murmur.
    Buffer hush = filter(noise(n, 601), Biquad::bandPass(900, 0.6, rate));
    // Many voices shouting "wooo" and "jee" on their own pitch and timing.
    Rng rng(602);
    for (int v = 0; v < 36; ++v) {
        // The draws come from one generator in sequence, so adding or reordering one alters the
        // voices after it. The latest start plus the longest length is 3.5 s, just the length of
        // the buffer.
        const double f0 = rng.range(140, 420), vib = rng.range(4, 7), start = rng.range(0, 1.5);
        const double len = rng.range(0.8, 2.0);
        // The filters are made inside the voice loop so that no voice inherits another's ringing.
        Biquad f1 = Biquad::bandPass(rng.range(500, 900), 4, rate);
        Biquad f2 = Biquad::bandPass(rng.range(1100, 2400), 5, rate);
        double phase = 0;
        for (std::size_t i = std::size_t(start * rate);
             i < std::min(n, std::size_t((start + len) * rate)); ++i) {
            const double t = double(i) / rate - start;
            // Pitch changes during the shout, so the phase is accumulated sample by sample;
            // multiplying the current pitch by t would bend it wrongly. The pitch climbs 15% over
            // the voice, with a 6 Hz wobble either way.
            phase += (f0 * (1 + 0.15 * t / len) + 6 * std::sin(2 * kPi * vib * t)) / rate;
            const double saw = 2 * (phase - std::floor(phase)) - 1;
            // Half a sine wave, zero at both ends of the voice, so voices enter and leave without
            // clicks.
            const double a = std::sin(kPi * t / len);
            out[i] += a * (f1(saw) + 0.6 * f2(saw));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double swell = std::min(1.0, t / 0.4) * std::min(1.0, (seconds - t) / 0.8);
        out[i] = swell * (out[i] + 3.0 * hush[i] * (0.7 + 0.3 * std::sin(2 * kPi * 0.9 * t)));
    }
    return out;
}

Buffer screech(double seconds, int rate, std::uint32_t seed, bool loop) {
    // Tyre squeal: a wobbling whistle over band-limited hiss; whole wobble cycles so loops join.
    const std::size_t n = std::size_t(seconds * rate);
    Buffer hiss = noise(n, seed);
    hiss = loop ? filterLoop(hiss, Biquad::bandPass(2200, 2.0, rate))
                : filter(hiss, Biquad::bandPass(2200, 2.0, rate));
    Buffer out(n);
    // Rounds to a whole number of wobbles in the given time: 1.3 s gives 9 wobbles, or 6.92 Hz.
    const double wobble = std::round(7 * seconds) / seconds;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // This is the integral of the pitch 1900 + 120 sin(...), which therefore swings between
        // 1780 and 2020 Hz. For a loop, 1900 * seconds must also be whole, as it is at 1.0.
        const double phase = 1900 * t - 120 / (2 * kPi * wobble) * std::cos(2 * kPi * wobble * t);
        out[i] = 0.6 * std::sin(2 * kPi * phase) + 0.5 * std::sin(4 * kPi * phase + 0.3) * 0.3 +
                 2.5 * hiss[i];
    }
    return out;
}

Buffer launch(int rate) {
    // Wheelspin at the launch: the screech over a roar that rises.
    Buffer out = screech(2.0, rate, 701, false);
    Buffer roar = filter(noise(out.size(), 702), Biquad::lowPass(300, 0.8, rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The 2.0 here has to match the length passed to screech, or the fade will not end with
        // the buffer.
        const double a = std::min(1.0, t / 0.05) * std::min(1.0, (2.0 - t) / 0.5);
        // The phase (60 + 30t)t gives a pitch of 60 + 60t, so the tone climbs from 60 to 180 Hz
        // over the two seconds.
        out[i] = a * (0.6 * out[i] + 6 * roar[i] + 0.5 * std::sin(2 * kPi * (60 + 30 * t) * t));
    }
    return out;
}

Buffer grinding(int rate) {
    // A broken engine: metal grinding at a steady beat with clanks, as a loop.
    const std::size_t n = std::size_t(rate);  // one second
    Buffer grit = filterLoop(noise(n, 801), Biquad::bandPass(1400, 1.2, rate));
    Buffer out(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // Cubing narrows the 12 Hz swell into distinct strokes. 12 and 96 are whole numbers of
        // waves in the one-second loop, so both join.
        const double beat = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 12 * t), 3);
        out[i] = grit[i] * (0.3 + beat) * 3 + 0.3 * std::sin(2 * kPi * 96 * t) * beat;
    }
    Rng rng(802);
    for (int k = 0; k < 6; ++k) {
        const std::size_t at = std::size_t(rng.range(0, double(n)));
        const double f = rng.range(700, 1600);
        for (std::size_t i = 0; i < std::size_t(0.08 * rate); ++i) {
            const double t = double(i) / rate;
            // Multiplying the sines gives their difference and sum, 0.41f and 2.41f: 410 and 2410
            // Hz for f = 1000, an unharmonic clank. The modulo carries a late clank over the seam.
            out[(at + i) % n] += 1.2 * std::sin(2 * kPi * f * t) *
                                 std::sin(2 * kPi * f * 1.41 * t) * std::exp(-t / 0.02);
        }
    }
    return out;
}

Buffer explosion(int rate) {
    const double seconds = 2.2;
    Buffer raw = noise(std::size_t(seconds * rate), 901);
    Buffer out(raw.size());
    Biquad lp = Biquad::lowPass(4000, 0.7, rate);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = double(i) / rate;
        // Recomputing the coefficients each 256 samples, about 12 ms, is fine enough for a cutoff
        // that glides from 3950 Hz towards 150 Hz.
        if (i % 256 == 0) {  // the fireball's roar darkens as it dies away
            const double cut = 150 + 3800 * std::exp(-t / 0.25);
            Biquad next = Biquad::lowPass(cut, 0.7, rate);
            // The new filter takes over the old one's history; starting it from zeros would click
            // at each change.
            next.x1 = lp.x1, next.x2 = lp.x2, next.y1 = lp.y1, next.y2 = lp.y2;
            lp = next;
        }
        out[i] = lp(raw[i]) * env(t, 0.004, 0.45) * 2 +
                 std::sin(2 * kPi * (55 - 15 * t) * t) * env(t, 0.003, 0.3);
    }
    Rng rng(902);
    for (int k = 0; k < 25; ++k) {  // crackling debris
        // Each crackle is 60 samples of noise, under 3 ms, fading by a factor of e every 15.
        const std::size_t at = std::size_t(rng.range(0.05, 1.4) * rate);
        for (std::size_t i = 0; i < 60 && at + i < out.size(); ++i)
            out[at + i] += rng.range(-0.4, 0.4) * std::exp(-double(i) / 15);
    }
    return out;
}

Buffer blowOff(int rate) {
    const double seconds = 0.7;
    Buffer hiss =
        filter(noise(std::size_t(seconds * rate), 1001), Biquad::bandPass(4200, 0.8, rate));
    Buffer out(hiss.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double flutter = 0.6 + 0.4 * std::sin(2 * kPi * 28 * t);
        // The tone's phase gives a pitch of 1100 - 1800t, which reaches 0 at about 0.61 s, long
        // after its 0.08 s decay has silenced it.
        out[i] = 3 * hiss[i] * env(t, 0.008, 0.18) * flutter +
                 0.3 * std::sin(2 * kPi * (1100 - 900 * t) * t) * env(t, 0.01, 0.08);
    }
    return out;
}

Buffer whistle(int rate) {
    // Turbo whistle loop at 11025 Hz: whole cycles of each partial in one second.
    const std::size_t n = std::size_t(rate);
    Buffer hiss = filterLoop(noise(n, 1101), Biquad::bandPass(2600, 3, rate));
    Buffer out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // The inner sine sways the pitch by 0.4 * 5 = 2 Hz either way. Its rate must be whole as
        // well for the loop to join.
        out[i] = std::sin(2 * kPi * 1300 * t + 0.4 * std::sin(2 * kPi * 5 * t)) +
                 0.25 * std::sin(2 * kPi * 2600 * t) + 0.8 * hiss[i];
    }
    return out;
}

Buffer backfire(int rate) {
    const double seconds = 0.45;
    Buffer raw = filter(noise(std::size_t(seconds * rate), 1201), Biquad::lowPass(2500, 0.7, rate));
    Buffer out(raw.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        double v =
            raw[i] * 4 * env(t, 0.001, 0.03) + std::sin(2 * kPi * 70 * t) * env(t, 0.001, 0.06);
        if (t > 0.12) {  // the second, smaller pop
            const double u = t - 0.12;
            // Reuses the noise at the same position but restarts the envelopes from u, so this pop
            // rises from zero while the first one's tail is still sounding.
            v += 0.5 * (raw[i] * 4 * env(u, 0.001, 0.02) +
                        std::sin(2 * kPi * 90 * u) * env(u, 0.001, 0.04));
        }
        out[i] = v;
    }
    return out;
}

}  // namespace

// Appends four jobs. Each builds its own buffers and writes paths that none of the others write,
// so they do not rely on one another's order.
void addSoundJobs(std::vector<Job>& jobs) {
    // Being constexpr and passed by value, these can be used in the lambdas without capture;
    // ordinary variables would have to be captured.
    constexpr int fx = 22050, engineRate = 11025;
    jobs.push_back([](const Pack& pack) {
        pack.writeBytes("äänet/ääni1.wav", oneShotWav(click(fx, 1800, 0.05, 1), fx));
        pack.writeBytes("äänet/ääni2.wav",
                        oneShotWav(tone(0.07, fx,
                                        [](double t) {
                                            // The pitch is 1200 + 8000t, a chirp from 1200 to 1760
                                            // Hz over 0.07 s.
                                            return std::sin(2 * kPi * (1200 + 4000 * t) * t) *
                                                   env(t, 0.002, 0.02);
                                        }),
                                   fx));
        // The beeps are joined before finishing, so they share one gain and the outer fades touch
        // just the start of the first and the end of the second.
        Buffer two = beep(660, 0.08, fx);
        const Buffer hi = beep(990, 0.1, fx);
        two.insert(two.end(), hi.begin(), hi.end());
        pack.writeBytes("äänet/ääni3.wav", oneShotWav(two, fx));
        pack.writeBytes("äänet/Kassa.wav", oneShotWav(till(fx), fx));
        pack.writeBytes("äänet/selaus.wav", oneShotWav(click(fx, 4200, 0.02, 2), fx));
        pack.writeBytes("äänet/valo1.wav", oneShotWav(beep(880, 0.22, fx), fx));
        pack.writeBytes("äänet/valo2.wav", oneShotWav(beep(1760, 0.6, fx), fx));
        pack.writeBytes("äänet/ahto.wav", oneShotWav(blowOff(fx), fx));
        pack.writeBytes("äänet/paukku.wav", oneShotWav(backfire(fx), fx));
        pack.writeBytes("äänet/turbo.wav", loopWav(whistle(engineRate), engineRate));
    });
    jobs.push_back([](const Pack& pack) {
        pack.writeBytes("äänet/burnout2.wav", oneShotWav(launch(fx), fx));
        pack.writeBytes("äänet/yleisö.wav", oneShotWav(crowd(fx), fx));
    });
    jobs.push_back([](const Pack& pack) {
        pack.writeBytes("äänet/leikkaa.wav", loopWav(grinding(fx), fx));
        pack.writeBytes("äänet/tyhjäkumi.wav", loopWav(screech(1.0, fx, 1301, true), fx));
        pack.writeBytes("äänet/räjähdys.wav", oneShotWav(explosion(fx), fx));
    });
    // engineLoop always works at 11025 Hz, so the WAV header must carry engineRate or the pitch
    // shifts. At that rate the four engines turn at about 1500, 1200, 1000 and 800 rpm.
    jobs.push_back([](const Pack& pack) {
        // Small four: light and buzzy. Bigger four: deeper, more bark.
        pack.writeBytes(
            "äänet/mopo.wav",
            loopWav(engineLoop({4, 880, 12, 900, 1700, 0.006, 0.5, 2.2, {0}, {1}}, 1), engineRate));
        // The values fill Engine by position, so reordering its fields would silently change the
        // sounds. The weights {1, 0.9} make every second cylinder a little quieter.
        pack.writeBytes(
            "äänet/s4.wav",
            loopWav(engineLoop({4, 1100, 10, 420, 1100, 0.010, 0.6, 2.6, {0}, {1, 0.9}}, 2),
                    engineRate));
        // Six: smooth and even, a higher note for its revs.
        pack.writeBytes(
            "äänet/s6.wav",
            loopWav(engineLoop({6, 1320, 8, 330, 900, 0.012, 0.35, 1.6, {0}, {1}}, 3), engineRate));
        // V8: uneven bank firing gives the burble.
        pack.writeBytes("äänet/v8.wav",
                        loopWav(engineLoop({8,
                                            1656,
                                            7,
                                            180,
                                            520,
                                            0.020,
                                            0.45,
                                            2.4,
                                            {0, 0.18, -0.10, 0.12, 0, -0.16, 0.10, -0.08},
                                            {1.3, 0.8, 1.0, 0.7, 1.2, 0.75, 1.1, 0.8}},
                                           4),
                                engineRate));
    });
}

}  // namespace media
