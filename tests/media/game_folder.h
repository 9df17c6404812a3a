// The built game folder as the game sees it, for the media pack tests.
#pragma once

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace media_test {

// Finds files in the built game folder and loads them for the tests. resolve() splits a game path
// and resolveFrom() walks it down from kGame; the result is a real path on disk that readAll() or
// readWav() can open. The lists hold bare file names, so callers add the folder, and the names in
// kLoops are also in kSounds.
inline const QString kGame = QStringLiteral(VORSTI_GAME_DIR);

// The game's own lookup: "/" or "\" separators, each component matched without regard to
// case, the exact spelling first; where "data" and "Data" both exist the rest of the path
// decides.
inline std::optional<QString> resolveFrom(const QString& at, const QStringList& parts, int i) {
    // With no parts left the walk has succeeded; an empty path therefore resolves to the start
    // folder.
    if (i == parts.size()) return at;
    QStringList entries = QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const QString& e) { return e == parts[i]; });
    // A match that leads nowhere does not end the search: if "Data" lacks the next part, the loop
    // goes on to "data".
    for (const QString& e : entries)
        if (e.compare(parts[i], Qt::CaseInsensitive) == 0)
            if (auto found = resolveFrom(at + "/" + e, parts, i + 1)) return found;
    return std::nullopt;
}

inline std::optional<QString> resolve(const QString& relative) {
    // "\Musa\punk.mo3" becomes "Musa", "punk.mo3"; leading and trailing separators vanish with the
    // empty parts.
    return resolveFrom(kGame, QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts),
                       0);
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened looks the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline const QStringList kSounds = {"ääni1.wav",  "ääni2.wav",   "ääni3.wav",     "Kassa.wav",
                                    "selaus.wav", "valo1.wav",   "valo2.wav",     "burnout2.wav",
                                    "yleisö.wav", "leikkaa.wav", "tyhjäkumi.wav", "räjähdys.wav",
                                    "ahto.wav",   "turbo.wav",   "paukku.wav",    "mopo.wav",
                                    "s4.wav",     "s6.wav",      "v8.wav"};
inline const QStringList kLoops = {"mopo.wav",  "s4.wav",      "s6.wav",       "v8.wav",
                                   "turbo.wav", "leikkaa.wav", "tyhjäkumi.wav"};
inline const QStringList kMusic = {"tekno1.mo3", "tekno2.mo3", "teema.mo3", "punk.mo3",
                                   "poppis.mo3", "ovela.mo3",  "metal.mo3", "hamy.mo3",
                                   "funk.mo3",   "hidas.mo3",  "lyhyt.mo3", "funk2.mo3"};

struct Wav {
    // libsndfile needs the format field zero before it opens a file for reading.
    SF_INFO info{};
    std::vector<short> frames;
};

inline std::optional<Wav> readWav(const QString& path) {
    Wav w;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &w.info);
    if (!f) return std::nullopt;
    // Channels are interleaved: 1000 stereo frames need 2000 shorts.
    w.frames.resize(std::size_t(w.info.frames * w.info.channels));
    const sf_count_t got = sf_readf_short(f, w.frames.data(), w.info.frames);
    sf_close(f);
    // A file that ends before its header says counts as unreadable.
    if (got != w.info.frames) return std::nullopt;
    return w;
}

}  // namespace media_test
