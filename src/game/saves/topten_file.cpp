/*
 * Turns the top-ten file into the game's table and back. Loading finds the file, reads a bounded
 * number of bytes and hands them to the parser, which unscrambles the lines, clears out what
 * cannot be used and marks the result damaged. Only then is the table in the game record replaced,
 * so a missing or unreadable file leaves it alone. Storing runs the other way: names, then scores,
 * joined, scrambled and written.
 */
#include "game/saves/topten_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "game/core/codepage.h"
#include "game/core/merkkisiirto.h"
#include "game/core/numbers.h"

namespace vorsti {
namespace {

// No table the game writes comes near this; a bigger file is read this far.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// A score longer than this is no score the game wrote.
constexpr std::size_t kMaxScoreLength = 20;

// Bytes from 0x80 up do not count as controls, so the multi-byte letters of UTF-8 stay whole.
bool IsControl(unsigned char b) { return b < 0x20 || b == 0x7F; }

}  // namespace

bool DropControls(std::string& name) {
    std::string kept;
    kept.reserve(name.size());
    for (const char c : name) {
        if (!IsControl(static_cast<unsigned char>(c))) kept += c;
    }
    const bool dropped = kept.size() != name.size();
    name = std::move(kept);
    return dropped;
}

ToptenFile ParseTopten(std::string_view bytes) {
    ToptenFile f;
    if (bytes.size() > kMaxFileBytes) {
        bytes = bytes.substr(0, kMaxFileBytes);
        f.damaged = true;
    }
    const std::vector<std::string> lines = ShiftDownLines(bytes);
    if (lines.size() != 20) f.damaged = true;
    const auto line = [&lines](std::size_t i) {
        return i < lines.size() ? lines[i] : std::string();
    };
    for (std::size_t i = 0; i < 10; ++i) {
        std::string name = line(i);
        if (DropControls(name)) f.damaged = true;
        if (Utf8Length(name) > kToptenNameLimit) {
            name = Utf8Left(name, kToptenNameLimit);
            f.damaged = true;
        }
        f.n[i] = std::move(name);

        // Scores follow all ten names: row 3 has its name at index 3 and its score at 13.
        std::string score = line(10 + i);
        if (DropControls(score)) f.damaged = true;  // a tab beside the digits
        if (score.size() > kMaxScoreLength || !ParseNumber(score)) {
            score.clear();
            f.damaged = true;
        }
        f.p[i] = std::move(score);
    }
    return f;
}

std::string EncodeTopten(const ToptenState& t) {
    std::vector<std::string> lines(t.n.begin(), t.n.end());
    lines.insert(lines.end(), t.p.begin(), t.p.end());
    return ShiftUpLines(lines);
}

ToptenRead LoadTopten(Context& cx) {
    const std::optional<std::filesystem::path> path = cx.folder.Find(kToptenFile);
    if (!path) return ToptenRead::Missing;
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open() || !in) return ToptenRead::Unreadable;
    // One byte over the limit lets ParseTopten notice a longer file: 65,537 bytes are cut and
    // marked damaged, exactly 65,536 are not.
    std::string bytes(kMaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Running into the end of a short file does not set the bad bit; gcount below gives the real
    // length.
    if (in.bad()) return ToptenRead::Unreadable;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ToptenFile f = ParseTopten(bytes);
    cx.g.topten.n = std::move(f.n);
    cx.g.topten.p = std::move(f.p);
    return f.damaged ? ToptenRead::Damaged : ToptenRead::Read;
}

bool StoreTopten(const Folder& folder, const ToptenState& t) {
    return folder.WriteBytes(kToptenFile, EncodeTopten(t));
}

}  // namespace vorsti
