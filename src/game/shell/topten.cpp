/*
 * Keeps the high-score table in memory, in order, while its screen is up. Opening the screen or
 * finishing a career first reads the file into the table; a career result is then ranked by number
 * and inserted, pushing the rows below it down. Inserting and clearing change only the table in
 * memory, and closing the screen is what writes it back.
 */
#include "game/shell/topten.h"

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/saves/topten_file.h"

namespace vorsti {
namespace {

// Scores are kept as text but must be compared as numbers, since as text "9" would beat "10".
std::int64_t ScoreValue(std::string_view score) { return Int(NumberOr0(score)); }

}  // namespace

int RankFor(const ToptenState& t, std::string_view score) {
    const std::int64_t s = ScoreValue(score);
    for (std::size_t k = 0; k < t.p.size(); ++k) {
        // Stopping at the first beaten score is right only while the table runs from highest to
        // lowest; `InsertResult` keeps it so by inserting at this very rank.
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

void MarkCheaterName(GameRecord& g) {
    std::string& kuski = g.Vorsti.Kuski;
    // The length test comes first because `size() - 2` would wrap round for a shorter name and
    // make `compare` throw.
    const bool marked = kuski.size() >= 2 && kuski.compare(kuski.size() - 2, 2, " *") == 0;
    if (g.Vorsti.Huijari && !marked) kuski += " *";
}

// `score` is read again after the rows have moved, so it must not refer to a row of `t.p`. The
// result's own line (`p0`, `Text1`, `p0Tag`) is filled even when it misses the table, with rank
// "0".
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
    // Only the listed copy goes through `DropControls`; `Text1` keeps the name as passed.
    std::string listed = name;
    DropControls(listed);
    const auto r = static_cast<std::size_t>(rank - 1);
    // Moves from the bottom up so that each row is copied before it is overwritten, and the last
    // row drops out. With ten rows and rank 8, row 9 takes row 8, row 8 takes row 7, and index 7
    // is free for the result.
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
    // Taken before the mark is added, so `Nimesi` holds the name as it was while the table gets
    // the marked one.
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
    // The screen is already hidden here; a failed write only brings a message, and the table in
    // memory stays as it is.
    if (!StoreTopten(cx.folder, cx.g.topten)) {
        cx.host.message(std::string(kToptenNotStored));
    }
}

}  // namespace vorsti
