#include "game/shell/topten.h"

#include <fstream>
#include <system_error>

#include "game/core/codepage.h"
#include "game/core/merkkisiirto.h"
#include "game/core/numbers.h"
#include "game/core/sound.h"

namespace vorsti {
namespace {

// No table the game writes comes near this; a bigger file is read this far.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// A score longer than this is no score the game wrote.
constexpr std::size_t kMaxScoreLength = 20;

bool IsControl(unsigned char b) { return b < 0x20 || b == 0x7F; }

// The name without control characters (which no name box lets in and the
// file cannot hold); true when something was taken out.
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

std::int64_t ScoreValue(std::string_view score) { return Int(NumberOr0(score)); }

}  // namespace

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

int RankFor(const ToptenState& t, std::string_view score) {
    const std::int64_t s = ScoreValue(score);
    for (std::size_t k = 0; k < t.p.size(); ++k) {
        if (s > ScoreValue(t.p[k])) return static_cast<int>(k) + 1;
    }
    return 0;
}

void OpenTopten(Context& cx) {
    ToptenState& t = cx.g.topten;
    t.visible = true;
    t.Pisteesi.assign(1, '0');  // GCC 12 warns falsely of an overlap for = "0"
    t.Nimesi.clear();
    ReadTopten(cx);
}

void ReadTopten(Context& cx) {
    switch (LoadTopten(cx)) {
        case ToptenRead::Read:
        case ToptenRead::Missing:
            break;
        case ToptenRead::Unreadable:
            cx.host.message(std::string(kToptenUnreadable));
            break;
        case ToptenRead::Damaged:
            cx.host.message(std::string(kToptenDamaged));
            break;
    }
}

ToptenRead LoadTopten(Context& cx) {
    const std::optional<std::filesystem::path> path = cx.folder.Find(kToptenFile);
    if (!path) return ToptenRead::Missing;
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open() || !in) return ToptenRead::Unreadable;
    std::string bytes(kMaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return ToptenRead::Unreadable;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ToptenFile f = ParseTopten(bytes);
    cx.g.topten.n = std::move(f.n);
    cx.g.topten.p = std::move(f.p);
    return f.damaged ? ToptenRead::Damaged : ToptenRead::Read;
}

void MarkCheaterName(GameRecord& g) {
    std::string& kuski = g.Vorsti.Kuski;
    const bool marked = kuski.size() >= 2 && kuski.compare(kuski.size() - 2, 2, " *") == 0;
    if (g.Vorsti.Huijari && !marked) kuski += " *";
}

void InsertResult(Context& cx, const std::string& name, const std::string& score) {
    ToptenState& t = cx.g.topten;
    t.p0 = score;
    t.Text1 = name;
    const int rank = RankFor(t, score);
    t.p0Tag = std::to_string(rank);
    if (rank == 0) {
        cx.host.message(std::string(kNotOnTheList));
        return;
    }
    std::string listed = name;
    DropControls(listed);
    const auto r = static_cast<std::size_t>(rank - 1);
    for (std::size_t k = t.n.size() - 1; k > r; --k) {
        t.n[k] = t.n[k - 1];
        t.p[k] = t.p[k - 1];
    }
    t.n[r] = std::move(listed);
    t.p[r] = score;
}

void EnterCareerResult(Context& cx) {
    GameRecord& g = cx.g;
    g.topten.visible = true;
    ReadTopten(cx);
    g.topten.Nimesi = g.Vorsti.Kuski;
    g.topten.Pisteesi = FormatNumber(static_cast<std::int64_t>(g.Pisteet));
    MarkCheaterName(g);
    InsertResult(cx, g.Vorsti.Kuski, g.topten.Pisteesi);
}

void ClearTopten(Context& cx) {
    PlayMenuSound(cx, 3);
    if (cx.host.message(std::string(kClearQuestion), std::string(kClearTitle), Buttons::YesNo) !=
        Answer::Yes)
        return;
    ToptenState& t = cx.g.topten;
    for (std::string& s : t.n) s.clear();
    for (std::string& s : t.p) s.clear();
}

void CloseTopten(Context& cx) {
    PlayMenuSound(cx, 1);
    cx.g.topten.visible = false;
    if (!cx.folder.WriteBytes(kToptenFile, EncodeTopten(cx.g.topten))) {
        cx.host.message(std::string(kToptenNotStored));
    }
}

}  // namespace vorsti
