/*
 * Tries out a part or a machining job on the record in `cx.g`, which the caller has made a copy,
 * by running the ordinary buying, fitting and machining code with ample money. Each trial ends
 * with a recalculation, so `FiguresOf` taken before and after shows the difference. The remaining
 * functions decide what may be tried and whether an open result still matches the current choice.
 */
#include "game/tuning/koeajo.h"

#include <algorithm>
#include <limits>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/tuning/tekniikka.h"

namespace vorsti {

namespace {

// Enough money on the copy that no price or credit question stops the look.
constexpr std::int32_t kNoObject = std::numeric_limits<std::int32_t>::max() / 4;

// `text2Tag` tells where the chosen name came from: "1" for the spare parts, "0" for an offer
// list. The index has to be checked as well, because `FitChosenPart` uses it directly.
bool SpareChosen(const TekniikkaState& t) {
    return t.text2Tag == "1" && t.osatIndex >= 0 &&
           static_cast<std::size_t>(t.osatIndex) < t.osat.size();
}

bool Shown(const GameRecord& g, MachiningJob job) {
    return g.Vuosi >= JobInfo(job).fromYear && JobBoxShown(g, job);
}

}  // namespace

KoeajoFigures FiguresOf(const GameRecord& g) {
    const VorstiState& v = g.Vorsti;
    return {FormatNumber(g.Hevosvoimat), v.Väli, v.Paino, v.Pito, v.Kulutus};
}

bool KoeajoPartChosen(const GameRecord& g) {
    const TekniikkaState& t = g.Tekniikka;
    if (!HasCar(g) || t.text2.empty()) return false;
    return t.text2Tag == "0" || SpareChosen(t);
}

std::string FitChosenPart(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    if (!KoeajoPartChosen(g)) return {};
    const std::string name = t.text2Tag == "0" ? t.text2 : t.osat[std::size_t(t.osatIndex)];
    // Asked before anything is changed, so a refusal leaves the copy untouched.
    if (const auto refusal = CompatibilityRefusal(g, name)) return std::string(*refusal);
    // Raises the money to 536870911, a quarter of the 32-bit maximum, and never lowers it; the
    // distance to the maximum leaves room for sums.
    g.Raha = std::max(g.Raha, kNoObject);
    if (t.text2Tag == "0") {
        t.automaatti = 1;
        BuyPart(cx);
    } else {
        // Fitting from the store asks for the slot to be emptied first.
        if (const Part* p = FindPart(name)) {
            std::string& slot = Slot(g, p->category);
            if (!slot.empty()) {
                // The old part goes to the end of the list, so `osatIndex` still points at the
                // chosen one: with three spares and index 1, the old part becomes index 3.
                t.osat.push_back(slot);
                slot.clear();
            }
        }
        FitSpare(cx);
    }
    Recalculate(g);
    return {};
}

bool KoeajoJobOffered(const GameRecord& g, MachiningJob job) {
    if (!HasCar(g) || g.Moottori.empty() || !Shown(g, job)) return false;
    const CheckBox& box = JobBox(g, job);
    // A ticked job is offered again only if it toggles; any other job needs an unticked box.
    return box.enabled && (JobInfo(job).toggles || !box.value);
}

// Does not ask `KoeajoJobOffered` itself. Jobs bought by pressing and jobs bought by ticking have
// separate entry points, so the job's `purchase` kind has to pick the right one.
void DoJobOnCopy(Context& cx, MachiningJob job) {
    GameRecord& g = cx.g;
    g.Raha = std::max(g.Raha, kNoObject);
    if (JobInfo(job).purchase == Purchase::pressing)
        MachiningPressed(cx, job);
    else
        MachiningTicked(cx, job);
    Recalculate(g);
}

void ChooseKoeajoJob(Context& cx, int job) {
    // The range is tested before the cast to `MachiningJob`. A number that fails either test also
    // clears an earlier choice.
    const bool valid = job >= 0 && job < kMachiningJobCount &&
                       KoeajoJobOffered(cx.g, static_cast<MachiningJob>(job));
    cx.g.Koeajo.job = valid ? job : -1;
}

bool KoeajoShown(const GameRecord& g, KoeajoState::Source source) {
    const KoeajoState& k = g.Koeajo;
    if (!k.open || k.source != source) return false;
    // The name is compared as well as the state, since another part may have been chosen while the
    // panel stayed open.
    if (source == KoeajoState::Source::part)
        return g.Tekniikka.visible && KoeajoPartChosen(g) && g.Tekniikka.text2 == k.subject;
    if (k.job < 0 || k.job >= kMachiningJobCount) return false;
    const MachiningJob job = static_cast<MachiningJob>(k.job);
    return g.Vorsti.työstö && KoeajoJobOffered(g, job) && KoeajoJobName(job) == k.subject;
}

// `KoeajoShown` compares this text with the stored `subject`, so a job's subject must be exactly
// this caption.
std::string KoeajoJobName(MachiningJob job) { return std::string(JobInfo(job).caption); }

void CloseKoeajo(Context& cx) { cx.g.Koeajo.open = false; }

}  // namespace vorsti
