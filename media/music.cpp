// Background music: small four-channel ProTracker modules composed from a few rules per
// track. Any module libopenmpt plays can replace them under the same names.
#include "music.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "pack.h"

namespace media {
namespace {


// ProTracker periods, C-1 .. B-3, finetune 0.
const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                          428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                          214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// Instrument numbers as pattern cells store them. They count from 1 because 0 in a cell names no
// instrument. The order has to match the name table in makeSamples, and SampleCount has to equal
// the last real entry.
enum Sample {
    Kick = 1,
    Snare,
    Hat,
    Bass,
    Square,
    Saw,
    Pad,
    Guitar,
    Organ,
    Pluck,
    SampleCount = Pluck
};

using SampleData = ModuleSample;

// Clips before scaling, so a wave that overshoots is flattened instead of wrapping round in eight
// bits: 0.5 gives 60, and 1.2 gives 120.
std::int8_t s8(double v) { return std::int8_t(std::lround(std::clamp(v, -1.0, 1.0) * 120)); }

// One looped cycle repeated a few times; 64 bytes per cycle, so C-2 sounds an octave below middle
// C.
SampleData looped(const std::function<double(double)>& wave, int cycles = 4) {
    // The phase runs from 0 to 63/64, so no point is doubled where two cycles meet. Four cycles
    // make 256 bytes that loop as a whole, and both loop values stay even, as moduleBytes demands.
    SampleData s;
    for (int c = 0; c < cycles; ++c)
        for (int i = 0; i < 64; ++i) s.data.push_back(s8(wave(i / 64.0)));
    s.loopStart = 0;
    s.loopLength = int(s.data.size());
    return s;
}

// Calls f in rising time with one generator carried through, so a wave may keep state from one
// call to the next. The loop fields stay 0, which marks a sample that plays once.
SampleData oneShot(double seconds, double rate, const std::function<double(double, Rng&)>& f,
                   std::uint32_t seed) {
    SampleData s;
    Rng rng(seed);
    // Clearing the lowest bit keeps the length even: 0.06 s at 16726 Hz gives 1003, stored as 1002
    // bytes.
    const int n = int(seconds * rate) & ~1;
    s.data.push_back(0);
    s.data.push_back(0);  // trackers expect two silent bytes first
    // The last 64 bytes fade out, so the sample stops at rest instead of with a click.
    for (int i = 2; i < n; ++i)
        s.data.push_back(s8(f(i / rate, rng) * std::min(1.0, (n - 1 - i) / 64.0)));
    return s;
}

// Fills the slots by enum value, leaving slot 0 empty until the end. The seeds are fixed, so
// repeated calls give the same bytes.
std::vector<SampleData> makeSamples() {
    std::vector<SampleData> v(SampleCount + 1);
    static const char* names[] = {"kick", "snare", "hat",    "bass",  "square",
                                  "saw",  "pad",   "guitar", "organ", "pluck"};
    const double drumRate = 16726;  // played at C-3
    v[Kick] = oneShot(
        0.25, drumRate,
        [](double t, Rng&) {
            // The sine's argument is the integral of a falling frequency, 50 + 120 * exp(-t /
            // 0.03) Hz, so the pitch drops from 170 Hz towards 50 Hz without a phase jump.
            return std::sin(2 * kPi * (50 * t + 120 * (1 - std::exp(-t / 0.03)) * 0.03)) *
                   std::exp(-t / 0.09) * 1.2;
        },
        1);
    v[Snare] = oneShot(
        0.2, drumRate,
        [](double t, Rng& r) {
            return (0.7 * (r.unit() * 2 - 1) + 0.4 * std::sin(2 * kPi * 190 * t)) *
                   std::exp(-t / 0.05);
        },
        2);
    // Holds the previous noise value between calls of the hat's wave. Subtracting it keeps the
    // fast changes and removes the low rumble. The capture by reference is valid because oneShot
    // finishes before this function returns.
    double last = 0;
    v[Hat] = oneShot(
        0.06, drumRate,
        [&last](double t, Rng& r) {
            const double n = r.unit() * 2 - 1, hp = n - last;
            last = n;
            return 0.6 * hp * std::exp(-t / 0.015);
        },
        3);
    v[Bass] =
        looped([](double x) { return 0.9 * (2 * x - 1) * 0.7 + 0.3 * std::sin(2 * kPi * x); });
    v[Square] = looped([](double x) { return x < 0.5 ? 0.6 : -0.6; });
    v[Saw] =
        looped([](double x) { return 0.8 * (1 - 2 * x) * 0.6 + 0.25 * std::sin(4 * kPi * x); });
    v[Pad] = looped([](double x) {
        return 0.5 * std::sin(2 * kPi * x) + 0.25 * std::sin(4 * kPi * x + 0.5) +
               0.12 * std::sin(6 * kPi * x);
    });
    v[Guitar] = looped([](double x) {
        // tanh squashes a sum that peaks well above 1 after the factor 4, which flattens the tops
        // and adds the overtones of an overdriven string.
        return std::tanh(4 * (std::sin(2 * kPi * x) + 0.5 * std::sin(4 * kPi * x))) * 0.8;
    });
    v[Organ] = looped([](double x) {
        return 0.45 * std::sin(2 * kPi * x) + 0.3 * std::sin(4 * kPi * x) +
               0.2 * std::sin(8 * kPi * x);
    });
    v[Pluck] = oneShot(
        0.5, 8363 * 2,
        [](double t, Rng&) {
            // Middle C recorded at twice 8363 Hz, the rate of C-3. The looped waves give 16726 /
            // 64 = 261 Hz at that note, so both kinds are in tune with each other.
            const double f = 261.63;
            return (0.6 * std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t) +
                    0.15 * std::sin(6 * kPi * f * t)) *
                   std::exp(-t / 0.12);
        },
        4);
    for (int i = 1; i <= SampleCount; ++i) {
        v[std::size_t(i)].name = names[i - 1];
        v[std::size_t(i)].volume = i == Hat ? 40 : 64;
    }
    // Dropping the empty slot puts instrument i at index i - 1, the position moduleBytes writes it
    // to.
    v.erase(v.begin());
    return v;
}

// The recipe for one track. compose reads the harmony, instruments and rhythm choices, while
// moduleBytes reads the title, tempo, density and seed.
struct Style {
    const char* file;
    const char* title;
    // Both are written as parameters of the same tracker effect, which reads values below 32 as
    // ticks per row and the others as tempo. So speed has to stay below 32, and bpm within 32 to
    // 255.
    int bpm, speed;
    int root;                                    // 0 = C
    std::vector<int> scale;                      // semitones
    std::vector<std::vector<int>> progressions;  // scale degrees per section (4 chords)
    // A pad equal to the lead switches the arpeggio channel off in compose. A Guitar pad is struck
    // on the beat instead.
    int lead, bass, pad;                         // samples
    int drums;           // 0 four on the floor, 1 rock, 2 funk, 3 half time, 4 double kick
    int bassStyle;       // 0 eighths, 1 offbeat, 2 syncopated, 3 long
    double leadDensity;  // chance of a note on an eighth
    // Feeds both the motif and the pattern variations, so changing it gives a different tune.
    std::uint32_t seed;
};

// Seven rising offsets from the root, all below 12. noteOf relies on this to add whole octaves for
// degrees outside 0 to 6.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10}, kMajor = {0, 2, 4, 5, 7, 9, 11},
                       kDorian = {0, 2, 3, 5, 7, 9, 10}, kHarmonic = {0, 2, 3, 5, 7, 8, 11},
                       kMixo = {0, 2, 4, 5, 7, 9, 10}, kPhryg = {0, 1, 3, 5, 7, 8, 10};

std::vector<Style> styles() {
    return {
        {"tekno1.mo3",
         "Vorsti tekno 1",
         135,
         6,
         9,
         kMinor,
         {{0, 0, 5, 6}, {0, 3, 5, 4}, {5, 6, 0, 0}},
         Square,
         Bass,
         Pad,
         0,
         1,
         0.7,
         11},
        {"tekno2.mo3",
         "Vorsti tekno 2",
         140,
         6,
         4,
         kPhryg,
         {{0, 1, 0, 6}, {0, 5, 1, 0}, {3, 1, 0, 0}},
         Saw,
         Bass,
         Organ,
         0,
         0,
         0.6,
         12},
        {"teema.mo3",
         "Vorsti teema",
         120,
         6,
         0,
         kMajor,
         {{0, 4, 5, 3}, {0, 3, 4, 4}, {5, 3, 0, 4}},
         Pluck,
         Bass,
         Pad,
         1,
         0,
         0.55,
         13},
        {"punk.mo3",
         "Vorsti punk",
         180,
         6,
         4,
         kMajor,
         {{0, 3, 4, 3}, {0, 4, 3, 4}, {5, 3, 0, 4}},
         Guitar,
         Bass,
         Guitar,
         4,
         0,
         0.5,
         14},
        {"poppis.mo3",
         "Vorsti poppis",
         118,
         6,
         7,
         kMajor,
         {{0, 5, 3, 4}, {0, 4, 5, 3}, {3, 4, 0, 0}},
         Organ,
         Bass,
         Pad,
         1,
         2,
         0.5,
         15},
        {"ovela.mo3",
         "Vorsti ovela",
         100,
         6,
         2,
         kHarmonic,
         {{0, 3, 4, 0}, {0, 5, 4, 4}, {3, 0, 4, 0}},
         Pluck,
         Bass,
         Organ,
         3,
         1,
         0.45,
         16},
        {"metal.mo3",
         "Vorsti metal",
         150,
         5,
         4,
         kMinor,
         {{0, 5, 6, 0}, {0, 6, 5, 4}, {3, 5, 6, 6}},
         Guitar,
         Guitar,
         Bass,
         4,
         0,
         0.5,
         17},
        {"hamy.mo3",
         "Vorsti hamy",
         90,
         6,
         5,
         kMinor,
         {{0, 5, 3, 4}, {0, 6, 5, 6}, {3, 4, 0, 0}},
         Pad,
         Bass,
         Organ,
         3,
         3,
         0.35,
         18},
        {"funk.mo3",
         "Vorsti funk",
         105,
         6,
         9,
         kDorian,
         {{0, 3, 0, 3}, {0, 1, 3, 4}, {3, 4, 0, 0}},
         Organ,
         Bass,
         Square,
         2,
         2,
         0.45,
         19},
        {"hidas.mo3",
         "Vorsti hidas",
         78,
         6,
         2,
         kMajor,
         {{0, 5, 3, 4}, {0, 2, 3, 4}, {5, 3, 4, 0}},
         Pad,
         Bass,
         Organ,
         3,
         3,
         0.3,
         20},
        {"lyhyt.mo3",
         "Vorsti lyhyt",
         126,
         6,
         0,
         kMixo,
         {{0, 6, 3, 0}, {0, 3, 6, 0}, {3, 6, 0, 0}},
         Square,
         Bass,
         Pad,
         0,
         2,
         0.6,
         21},
        {"funk2.mo3",
         "Vorsti funk 2",
         112,
         6,
         7,
         kDorian,
         {{0, 3, 4, 3}, {1, 3, 0, 0}, {0, 6, 3, 4}},
         Saw,
         Bass,
         Organ,
         2,
         2,
         0.5,
         22},
    };
}

// note indexes kPeriods from 0 to 35, and -1 leaves the sounding note alone. Effect 0 with a
// nonzero param is an arpeggio; with param 0 it does nothing.
struct Cell {
    int sample = 0, note = -1, effect = 0, param = 0;
};
using Pattern = std::array<std::array<Cell, 4>, 64>;

int noteOf(const Style& s, int degree, int octave) {
    const int n = int(s.scale.size());
    // Floors the division for negative degrees too: with seven steps, -1 becomes step 6 one octave
    // down.
    const int d = ((degree % n) + n) % n, up = (degree - d) / n;
    // Folding by octaves keeps the result inside kPeriods and the note's name intact. In tekno1,
    // degree 2 at octave 2 is 9 + 3 + 24 = 36, which becomes 24.
    int semis = s.root + s.scale[std::size_t(d)] + 12 * (octave + up);
    while (semis < 0) semis += 12;
    while (semis > 35) semis -= 12;
    return semis;
}

Pattern compose(const Style& s, int section, int variant, const std::vector<int>& motif) {
    Pattern p{};
    // A separate seed per section and variant: seed 11, section 1, variant 2 gives 11012. Hats and
    // lead share the generator, so an extra draw for one changes the other.
    Rng rng(s.seed * 1000 + section * 10 + variant);
    const auto& prog = s.progressions[std::size_t(section) % s.progressions.size()];
    const bool sparse = variant == 0;  // the first pattern eases in
    // A row is a sixteenth note. Sixteen rows share a chord, so the four chords of a section fill
    // the pattern.
    for (int row = 0; row < 64; ++row) {
        const int chord = prog[std::size_t(row / 16)];
        const int inBar = row % 16;
        // Drums, one channel: kick, snare and hats.
        Cell& d = p[std::size_t(row)][0];
        const bool kick = s.drums == 0   ? inBar % 4 == 0
                          : s.drums == 1 ? (inBar == 0 || inBar == 6 || inBar == 10)
                          : s.drums == 2 ? (inBar == 0 || inBar == 7 || inBar == 10)
                          : s.drums == 3 ? inBar == 0
                                         : inBar % 2 == 0 && inBar != 4 && inBar != 12;
        const bool snare = s.drums == 3 ? inBar == 8 : (inBar == 4 || inBar == 12);
        // The channel sounds one hit at a time, so the snare wins over the kick and the kick over
        // the hat. In the intro the snare's rows fall through: four on the floor keeps its kick on
        // 4 and 12, and rock gets a hat there.
        if (snare && !sparse)
            d = {Snare, 24};
        else if (kick)
            d = {Kick, 24};
        else if (inBar % 2 == 0 || (s.drums == 2 && inBar % 2 == 1 && rng.unit() < 0.3))
            d = {Hat, 24, 0xC, inBar % 4 == 2 ? 40 : 25};
        // Bass.
        Cell& b = p[std::size_t(row)][1];
        const int bassRoot = noteOf(s, chord, 0);
        bool play = false;
        switch (s.bassStyle) {
            case 0:
                play = inBar % 2 == 0;
                break;
            case 1:
                play = inBar % 4 == 2 || inBar == 0;
                break;
            case 2:
                play = inBar == 0 || inBar == 3 || inBar == 6 || inBar == 10 || inBar == 11 ||
                       inBar == 14;
                break;
            default:
                play = inBar == 0 || inBar == 8;
                break;
        }
        // The syncopated bass jumps an octave on row 11, and the cap keeps that jump within the
        // period table.
        if (play)
            b = {s.bass,
                 (s.bassStyle == 2 && inBar == 11) ? std::min(35, bassRoot + 12) : bassRoot};
        // Chords: a held note with an arpeggio spelling the triad.
        Cell& c = p[std::size_t(row)][3];
        // The triad stacks scale steps 0, 2 and 4. noteOf may fold one of them down, so the
        // differences are brought back into 0 to 11. In tekno1, chord 5 gives notes 29, 33 and 24:
        // a third of 4, and a fifth of -5 that becomes 7, so the parameter is 0x47.
        const int third = noteOf(s, chord + 2, 1) - noteOf(s, chord, 1);
        const int fifth = noteOf(s, chord + 4, 1) - noteOf(s, chord, 1);
        const int t3 = ((third % 12) + 12) % 12, t5 = ((fifth % 12) + 12) % 12;
        // An arpeggio acts just on the row that carries it. The rows after the first repeat the
        // effect without a note, or the held chord would fall back to its bare root.
        if (inBar == 0 && (s.pad != s.lead))
            c = {s.pad, noteOf(s, chord, 1), 0, (t3 << 4) | t5};
        else if (s.pad != s.lead)
            c = {0, -1, 0, (t3 << 4) | t5};
        if (s.pad == Guitar && inBar % 4 == 0)
            c = {Guitar, noteOf(s, chord, 1), 0, 0x07};  // power chord: root and fifth
        // Lead: the track's motif over each chord, varied by the pattern.
        Cell& l = p[std::size_t(row)][2];
        if (!sparse || section > 0) {
            const int m = motif[std::size_t(inBar)];
            // Even variants play the whole motif and draw nothing here. Odd ones drop about 15
            // notes in a hundred.
            if (m != -100 && (variant % 2 == 0 || rng.unit() < 0.85)) {
                // Variants 2 and 3 move the motif up two scale steps, which is a third.
                const int shift = variant >= 2 ? 2 : 0;
                l = {s.lead, noteOf(s, chord + m + shift, 2), 0xC, m % 2 ? 38 : 52};
            }
        }
    }
    // This pattern opens the order table, so speed and tempo are set before anything else plays.
    // The kick and bass cells on row 0 carry no effect of their own that would be lost.
    if (section == 0 && variant == 0) {
        p[0][0].effect = 0xF, p[0][0].param = s.speed;
        p[0][1].effect = 0xF, p[0][1].param = s.bpm;
    }
    return p;
}

// Composes six patterns around one motif, picks a playing order, then writes the fixed module
// layout: title, 31 sample headers, order table, tag, patterns, sample data. Throws if the order
// or a sample breaks a limit of the format.
QByteArray moduleBytes(const Style& s, const std::vector<SampleData>& samples) {
    Rng rng(s.seed);
    // A motif of sixteen steps: scale steps from the chord root, -100 for a rest.
    std::vector<int> motif(16, -100);
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        // Up to three draws a step: 0.9 on a quarter, leadDensity on an eighth, then 0.3 of that
        // density on whatever is left. Evaluation stops at the first hit, so a changed density
        // also shifts the later draws.
        if ((i % 4 == 0 && rng.unit() < 0.9) || (i % 2 == 0 && rng.unit() < s.leadDensity) ||
            rng.unit() < s.leadDensity * 0.3) {
            // A random walk of at most two scale steps keeps the melody singable and within -2 to
            // 7.
            at = std::clamp(at + rng.below(5) - 2, -2, 7);
            motif[std::size_t(i)] = (i % 4 == 0) ? (at / 2) * 2 : at;  // chord tones on the beat
        }
    }
    // Patterns: intro, verse, verse variation, chorus, chorus variation, bridge.
    std::vector<Pattern> patterns = {compose(s, 0, 0, motif), compose(s, 0, 1, motif),
                                     compose(s, 0, 3, motif), compose(s, 1, 1, motif),
                                     compose(s, 1, 2, motif), compose(s, 2, 1, motif)};
    // A tick lasts 2.5 / bpm seconds. At speed 6 and 135 bpm a pattern takes 7.1 s, so the order
    // grows to ten entries, 71 s, before it passes 66.
    const double patternSeconds = 64.0 * s.speed * 2.5 / s.bpm;
    std::vector<int> order = {0};
    const int form[] = {1, 2, 3, 4, 1, 5, 3, 4, 2, 1, 5, 3, 4, 1, 2, 3, 4};
    for (int i = 0; patternSeconds * double(order.size()) < 66.0; ++i)
        order.push_back(form[i % std::size(form)]);

    // Players count the stored patterns from the highest number in the order table and
    // read the samples right after them, so store exactly the patterns the order uses,
    // numbered in order of first use.
    std::map<int, int> renumbered;
    // The map's size is read before the insertion, so a new pattern gets the next free number. At
    // 78 bpm the order is 0 1 2 3 4 1: the bridge is left out and five patterns are stored.
    for (int& o : order) {
        const auto [it, added] = renumbered.try_emplace(o, int(renumbered.size()));
        o = it->second;
    }
    // Points into patterns, which therefore must not be resized from here on.
    std::vector<const Pattern*> stored(renumbered.size());
    for (const auto& [from, to] : renumbered)
        stored[std::size_t(to)] = &patterns[std::size_t(from)];
    if (order.size() > 128) throw std::runtime_error(std::string(s.file) + ": order too long");

    QByteArray out;
    QByteArray title = QByteArray(s.title).left(20);
    title.resize(20, '\0');
    out += title;
    for (int i = 0; i < 31; ++i) {
        QByteArray header(30, '\0');
        if (std::size_t(i) < samples.size()) {
            const SampleData& d = samples[std::size_t(i)];
            // Lengths are counted in words: an odd byte would shift every later sample.
            if (d.data.size() % 2 || d.data.size() > 2 * 0xFFFF || d.loopStart % 2 ||
                d.loopLength % 2 || d.name.size() > 22)
                throw std::runtime_error(std::string(s.file) + ": sample " + d.name +
                                         " does not fit a module");
            std::copy(d.name.begin(), d.name.end(), header.begin());
            // Numbers are stored high byte first: the kick's 4180 bytes are 2090 words, written as
            // 08 2A.
            const int words = int(d.data.size() / 2);
            header[22] = char(words >> 8), header[23] = char(words & 0xff);
            header[24] = 0;  // finetune
            header[25] = char(d.volume);
            // A loop of one word at the start means no loop. For one-shots it covers the two
            // silent bytes there.
            const int ls = d.loopLength ? d.loopStart / 2 : 0,
                      ll = d.loopLength ? d.loopLength / 2 : 1;
            header[26] = char(ls >> 8), header[27] = char(ls & 0xff);
            header[28] = char(ll >> 8), header[29] = char(ll & 0xff);
        } else {
            header[29] = 1;
        }
        out += header;
    }
    out += char(order.size());
    out += char(127);
    QByteArray table(128, '\0');
    for (std::size_t i = 0; i < order.size(); ++i) table[int(i)] = char(order[i]);
    out += table;
    out += "M.K.";
    for (const Pattern* p : stored)
        for (const auto& row : *p)
            for (const Cell& c : row) {
                // A cell takes four bytes, with the sample number split between the first and
                // third. A hat at C-3 with volume 40 becomes 00 D6 3C 28.
                const int period = c.note >= 0 ? kPeriods[c.note] : 0;
                out += char((c.sample & 0xF0) | (period >> 8));
                out += char(period & 0xFF);
                out += char(((c.sample & 0x0F) << 4) | (c.effect & 0xF));
                out += char(c.param);
            }
    // The data carries no offsets. A player finds each sample by adding up the header lengths, so
    // this order has to equal the header order.
    for (const SampleData& d : samples)
        out += QByteArray(reinterpret_cast<const char*>(d.data.data()), qsizetype(d.data.size()));
    return out;
}

}  // namespace

std::vector<ModuleSample> moduleSamples() { return makeSamples(); }

// Shares the folder prefix, samples and moduleBytes with addMusicJobs, so its names and bytes
// equal those the jobs write.
std::vector<Module> musicModules() {
    const auto samples = makeSamples();
    std::vector<Module> out;
    for (const Style& s : styles())
        out.push_back({QString("Musa/") + s.file, moduleBytes(s, samples)});
    return out;
}

void addMusicJobs(std::vector<Job>& jobs) {
    // Two jobs take the even and the odd tracks, so they never write the same file. half is
    // captured by value because a job may run after the loop has ended, and building samples and
    // styles inside avoids sharing them between threads.
    for (int half = 0; half < 2; ++half)
        jobs.push_back([half](const Pack& pack) {
            const auto samples = makeSamples();
            const auto all = styles();
            for (std::size_t i = std::size_t(half); i < all.size(); i += 2)
                pack.writeBytes(QString("Musa/") + all[i].file, moduleBytes(all[i], samples));
        });
}

}  // namespace media
