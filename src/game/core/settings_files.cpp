/*
 * Converts the two settings files between text lines and numbers, leaving the reading and writing
 * of the files to the caller.
 */
#include "game/core/settings_files.h"

#include "game/core/numbers.h"

namespace vorsti {

MusicSettings ParseMusicSettings(const std::vector<std::string>& lines) {
    MusicSettings s;
    // Each line is judged by its own position: a bad first line leaves values[0] empty while the
    // second and third still count, and lines past the third are ignored.
    for (std::size_t i = 0; i < 3 && i < lines.size(); ++i) {
        const auto v = ParseWhole(lines[i]);
        if (v && (*v == 0 || *v == 1)) s.values[i] = static_cast<int>(*v);
    }
    return s;
}

std::vector<std::string> WriteMusicSettings(int musiikit, int tehosteet, int reso) {
    return {std::to_string(musiikit), std::to_string(tehosteet), std::to_string(reso)};
}

std::optional<int> ParseSpeedClass(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    const auto v = ParseWhole(lines[0]);
    if (!v || *v < 0 || *v > 7) return std::nullopt;
    return static_cast<int>(*v);
}

std::vector<std::string> WriteSpeedClass(int nopeus) { return {std::to_string(nopeus)}; }

}  // namespace vorsti
