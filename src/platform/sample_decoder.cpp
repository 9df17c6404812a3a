/*
 * Brings sound files into memory and turns them into something playable. ReadSoundFile loads the
 * bytes under a size cap; DecodeSample then makes 16-bit samples of them with libsndfile, or
 * LoadModule makes a libopenmpt module. libsndfile reaches the bytes through the Mem callbacks,
 * which share one MemoryFile and its read position. Failure is answered with false or null.
 */
#include "platform/sample_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <sstream>

namespace vorsti {
namespace {

// libsndfile reads from memory, so paths go through std::filesystem the
// same way on every platform.
struct MemoryFile {
    // A reference, so the vector must outlive the open libsndfile handle.
    const std::vector<char>& bytes;
    sf_count_t pos = 0;
};
sf_count_t MemLength(void* user) {
    return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size());
}
// Keeps the position between 0 and the size, and leaves it alone on refusal. With 100 bytes and
// the position at 40, a move of 70 from there would reach 110 and gives -1.
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(m->bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = m->pos;
    if (whence == SEEK_END) base = size;
    // Offsets from a damaged header may be anything: no overflow on the way.
    if (offset > size || offset < -size) return -1;
    const sf_count_t to = base + offset;
    if (to < 0 || to > size) return -1;
    return m->pos = to;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    if (count <= 0) return 0;
    // Near the end only the rest is given: 16 bytes asked for at position 96 of 100 yield 4.
    const sf_count_t n = std::min(count, sf_count_t(m->bytes.size()) - m->pos);
    if (n <= 0) return 0;
    std::memcpy(ptr, m->bytes.data() + m->pos, std::size_t(n));
    m->pos += n;
    return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

constexpr sf_count_t kChunkFrames = 65536;
constexpr int kMaxRate = 384000;

}  // namespace

bool ReadSoundFile(const std::string& utf8Path, std::vector<char>& out) {
    const std::filesystem::path p(std::u8string(utf8Path.begin(), utf8Path.end()));
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    if (ec || size == 0 || size > kMaxSoundFileBytes) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.resize(std::size_t(size));
    in.read(out.data(), std::streamsize(size));
    // The file may have shrunk since its size was taken, so only the bytes really read are kept.
    out.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
    return !out.empty() && !in.bad();
}

// `pcm` is written only after the whole decode has succeeded; on failure it keeps what it held.
bool DecodeSample(const std::vector<char>& bytes, Pcm& pcm, std::int64_t maxFrames) {
    MemoryFile mem{bytes};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!f) return false;
    // The claimed length only decides whether the sample is refused at once;
    // an unknown length (SF_COUNT_MAX) or a wrong one is found out by reading.
    bool ok = (info.channels == 1 || info.channels == 2) && info.samplerate > 0 &&
              info.samplerate <= kMaxRate && info.frames > 0 &&
              (info.frames == SF_COUNT_MAX || info.frames <= maxFrames);
    std::vector<short> samples;
    if (ok) {
        // Floating-point files hold values around -1 to 1, which would turn into near silence as
        // integers without this scaling.
        sf_command(f, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        const std::size_t channels = std::size_t(info.channels);
        sf_count_t total = 0;
        // With maxFrames at 100000 the first round asks for 65536 frames and the second for 34465.
        // A sample of exactly 100000 comes up one short and ends the loop; one more frame makes
        // the total 100001 and it is refused.
        for (;;) {
            // One frame more than allowed tells a too-long sample apart.
            const sf_count_t want = std::min<sf_count_t>(kChunkFrames, maxFrames + 1 - total);
            const std::size_t at = samples.size();
            samples.resize(at + std::size_t(want) * channels);
            const sf_count_t got = sf_readf_short(f, samples.data() + at, want);
            if (got < 0 || got > want) {
                ok = false;
                break;
            }
            // Cuts off the part of the chunk that was not filled, so the next round appends right
            // after the real samples.
            samples.resize(at + std::size_t(got) * channels);
            total += got;
            if (total > maxFrames) {
                ok = false;
                break;
            }
            if (got < want) break;
        }
        ok = ok && total > 0;
    }
    // Closed on failure as well, and while `mem` still exists for the callbacks.
    sf_close(f);
    if (!ok) return false;
    pcm.samples = std::move(samples);
    pcm.channels = info.channels;
    pcm.rate = info.samplerate;
    return true;
}

std::unique_ptr<openmpt::module> LoadModule(const std::vector<char>& bytes) {
    try {
        // Takes the library's log messages, which would otherwise go to std::clog. The constructor
        // throws on bytes it cannot load, and the catch turns that into null.
        std::ostringstream quiet;
        return std::make_unique<openmpt::module>(bytes, quiet);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace vorsti
