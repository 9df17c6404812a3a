#pragma once
// Sound files written by the tests themselves: a sine WAV and a tiny
// ProTracker module.
#include <cmath>
#include <cstdint>
#include <string>

namespace vorsti::test {

// Little-endian fields of the RIFF and module headers.
inline void Put16(std::string& s, unsigned v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}
inline void PutBe16(std::string& s, unsigned v) {
    s += char((v >> 8) & 0xff);
    s += char(v & 0xff);
}

// A sine WAV of whole periods, so looping it keeps the pitch clean.
inline std::string SineWav(int rate, int channels, int bits, double hertz, double seconds) {
    const int frames = int(std::lround(rate * seconds));
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2 * M_PI * hertz * i / rate);
        for (int ch = 0; ch < channels; ++ch) {
            if (bits == 8)
                data += char(std::lround(128 + 127 * v));
            else
                Put16(data, unsigned(std::lround(32767 * v)) & 0xffff);
        }
    }
    const int block = channels * bits / 8;
    std::string wav = "RIFF";
    Put32(wav, std::uint32_t(36 + data.size()));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);
    Put16(wav, unsigned(channels));
    Put32(wav, std::uint32_t(rate));
    Put32(wav, std::uint32_t(rate * block));
    Put16(wav, unsigned(block));
    Put16(wav, unsigned(bits));
    wav += "data";
    Put32(wav, std::uint32_t(data.size()));
    return wav + data;
}

// A four-channel ProTracker module: one looped square-wave instrument,
// notes on rows 0 and 2, and a pattern break on row 3 that ends the song
// (about half a second at the default speed).
inline std::string TinyMod() {
    std::string m(20, '\0');
    m.replace(0, 4, "tiny");
    for (int i = 0; i < 31; ++i) {
        std::string h(22, '\0');
        if (i == 0) {
            PutBe16(h, 16);  // length in words
            h += char(0);    // finetune
            h += char(64);   // volume
            PutBe16(h, 0);   // loop start
            PutBe16(h, 16);  // loop length
        } else {
            PutBe16(h, 0);
            h += char(0);
            h += char(0);
            PutBe16(h, 0);
            PutBe16(h, 1);
        }
        m += h;
    }
    m += char(1);    // song length
    m += char(127);  // restart
    m += std::string(128, '\0');
    m += "M.K.";
    std::string pattern(64 * 4 * 4, '\0');
    auto cell = [&](int row, int sample, int period, int effect, int param) {
        const std::size_t at = std::size_t(row * 16);
        pattern[at] = char((sample & 0xf0) | (period >> 8));
        pattern[at + 1] = char(period & 0xff);
        pattern[at + 2] = char(((sample & 0x0f) << 4) | effect);
        pattern[at + 3] = char(param);
    };
    cell(0, 1, 428, 0, 0);
    cell(2, 1, 214, 0, 0);
    cell(3, 0, 0, 0xd, 0);
    m += pattern;
    for (int i = 0; i < 32; ++i) m += char(i < 16 ? 100 : -100);
    return m;
}

// The 42 bytes a FLAC file starts with: the signature and a STREAMINFO block
// that claims `totalFrames` frames (36 bits) and no audio after it.
inline std::string FlacHeader(std::uint64_t totalFrames, int rate = 44100, int channels = 2) {
    std::string f = "fLaC";
    f += char(0x80);  // last metadata block, STREAMINFO
    f += char(0), f += char(0), f += char(34);
    PutBe16(f, 4096);  // block sizes
    PutBe16(f, 4096);
    f += std::string(6, '\0');  // frame sizes unknown
    // 20 bits rate, 3 bits channels - 1, 5 bits bits - 1, 36 bits frames.
    const std::uint64_t packed = (std::uint64_t(rate) << 44) | (std::uint64_t(channels - 1) << 41) |
                                 (std::uint64_t(15) << 36) | (totalFrames & 0xFFFFFFFFFull);
    for (int i = 7; i >= 0; --i) f += char((packed >> (8 * i)) & 0xff);
    f += std::string(16, '\0');  // MD5 unknown
    return f;
}

// A 16-bit PCM WAV header whose data chunk claims `dataBytes` bytes, with
// `actual` bytes of silence after it.
inline std::string WavHeader(int rate, int channels, std::uint32_t dataBytes, std::size_t actual) {
    const int block = channels * 2;
    std::string wav = "RIFF";
    Put32(wav, std::uint32_t(36 + actual));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);
    Put16(wav, unsigned(channels));
    Put32(wav, std::uint32_t(rate));
    Put32(wav, std::uint32_t(rate * block));
    Put16(wav, unsigned(block));
    Put16(wav, 16);
    wav += "data";
    Put32(wav, dataBytes);
    return wav + std::string(actual, '\0');
}

}  // namespace vorsti::test
