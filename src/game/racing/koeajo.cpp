#include "game/racing/koeajo.h"

#include "game/core/quiet_run.h"
#include "game/core/recalculation.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/racing/slip.h"
#include "game/tuning/koeajo.h"

namespace vorsti {

namespace {

// Safety limits on a run: the race always ends far sooner.
constexpr int kMostTicks = 20000;
// Runs that never reach the line (the opponent's false start) or meet
// trouble on the way are run again with the next seed, up to this many times the runs asked.
constexpr int kMostTriesPerRun = 4;

// The copy a run starts from: no sabotage ordered, no cup heat, no race
// under way, a tank to race on and a harmless opponent that crawls.
void ReadyForTheRun(GameRecord& r) {
    r.Taulukko.SaboTag = "0";
    r.cup.visible = false;
    r.pitkä.visible = false;
    r.tie.Timer1.stop();
    r.tie.Timer2.stop();
    r.tie.Tulos = false;
    r.tie.Hp2 = "1";
    r.tie.Väli2 = "1";
    if (r.spon.Bensa >= 2220) r.spon.Bensa = 0;
    r.Koeajo = {};
}

void HoldRevs(Context& cx) {
    const GameRecord& g = cx.g;
    if (g.Säädöt.Check3) return;  // the revs are held for the driver
    const int step = std::max(g.race.Kierrosaskel, 1);
    while (g.tie.Kierrokset + step <= kKoeajoLaunchRevs) RaceKeyDown(cx, RaceKey::Up);
}

}  // namespace

void DriveQuarterMile(Context& cx) {
    TieState& t = cx.g.tie;
    int ticks = 0;
    while (t.Timer2.running() && !t.Tulos && ++ticks < kMostTicks) {
        HoldRevs(cx);
        if (t.valo1 == StartLight::vihree && cx.g.race.Lähtölaskuri > 64) {
            RaceKeyDown(cx, RaceKey::Space);
            break;
        }
        PreStartTick(cx);
    }
    while (t.Timer1.running() && !t.Tulos && ++ticks < kMostTicks) RaceTick(cx);
}

KoeajoRun PredictQuarterMile(const GameRecord& car, const Folder& folder, int runs) {
    // Runs without trouble first; a car that meets trouble on every run
    // (tyres worn through) is predicted from the runs it finished all the same.
    KoeajoRun clean, troubled;
    int cleanRuns = 0, troubledRuns = 0;
    SilentHost host;
    for (int i = 0; i < runs * kMostTriesPerRun && cleanRuns < runs; ++i) {
        GameRecord r = car;
        ReadyForTheRun(r);
        SeededRandom random(kKoeajoSeed + static_cast<std::uint64_t>(i));
        Context cx{r, random, host, folder};
        SetUpQuarterMile(cx);
        DriveQuarterMile(cx);
        const SlipResult result = QuarterMileSlipResult(r);
        if (!result.reached) continue;
        const bool trouble = !r.tie.Rikki.empty();
        KoeajoRun& run = trouble ? troubled : clean;
        int& count = trouble ? troubledRuns : cleanRuns;
        run.time += result.time;
        run.speed += result.topSpeed;
        if (count == 0) run.curve = MakeSlip(r.tie.slip, SlipRace::QuarterMile, result).playerCurve;
        ++count;
    }
    KoeajoRun& run = cleanRuns > 0 ? clean : troubled;
    const int count = cleanRuns > 0 ? cleanRuns : troubledRuns;
    run.reached = count > 0;
    if (run.reached) {
        run.time /= count;
        run.speed /= count;
    }
    return std::move(run);
}

namespace {

// Looks at `change` done to a copy of the record and keeps what it saw.
template <typename Change>
void Look(Context& cx, KoeajoState::Source source, std::string subject, Change change) {
    GameRecord before = cx.g;
    before.Koeajo = {};
    Recalculate(before);
    GameRecord after = before;
    SilentHost host;
    SeededRandom random(kKoeajoSeed);
    Context copy{after, random, host, cx.folder};
    const std::string refusal = change(copy);

    KoeajoState& k = cx.g.Koeajo;
    const int job = k.job;
    k = {};
    k.job = job;
    k.open = true;
    k.source = source;
    k.subject = std::move(subject);
    k.refusal = refusal;
    k.before = FiguresOf(before);
    k.beforeRun = PredictQuarterMile(before, cx.folder);
    if (refusal.empty()) {
        k.after = FiguresOf(after);
        k.afterRun = PredictQuarterMile(after, cx.folder);
    } else {
        k.after = k.before;
    }
}

}  // namespace

void OpenPartKoeajo(Context& cx) {
    if (!KoeajoPartChosen(cx.g)) return;
    Look(cx, KoeajoState::Source::part, cx.g.Tekniikka.text2, FitChosenPart);
}

void OpenJobKoeajo(Context& cx) {
    const int index = cx.g.Koeajo.job;
    if (index < 0 || index >= kMachiningJobCount) return;
    const MachiningJob job = static_cast<MachiningJob>(index);
    if (!KoeajoJobOffered(cx.g, job)) return;
    Look(cx, KoeajoState::Source::machining, std::string(JobInfo(job).caption),
         [job](Context& copy) {
             DoJobOnCopy(copy, job);
             return std::string();
         });
}

}  // namespace vorsti
