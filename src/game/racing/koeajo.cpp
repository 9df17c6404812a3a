#include "game/racing/koeajo.h"

#include <algorithm>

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

void DriveQuarterMile(Context& cx, bool stopAtTrouble) {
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
    while (t.Timer1.running() && !t.Tulos && ++ticks < kMostTicks) {
        if (stopAtTrouble && !t.Rikki.empty()) return;
        RaceTick(cx);
    }
}

namespace {

// One run on a copy of `car` with the draws of `seed`: how it ended, and
// whether it met trouble on the way.
struct Run {
    SlipResult result;
    bool trouble = false;
    std::vector<std::pair<double, double>> curve;
};

Run RunOnce(const GameRecord& car, const Folder& folder, std::uint64_t seed, bool stopAtTrouble) {
    GameRecord r = car;
    ReadyForTheRun(r);
    SeededRandom random(seed);
    SilentHost host;
    Context cx{r, random, host, folder};
    SetUpQuarterMile(cx);
    DriveQuarterMile(cx, stopAtTrouble);
    Run run;
    run.result = QuarterMileSlipResult(r);
    run.trouble = !r.tie.Rikki.empty();
    if (run.result.reached)
        run.curve = MakeSlip(r.tie.slip, SlipRace::QuarterMile, run.result).playerCurve;
    return run;
}

}  // namespace

KoeajoRun PredictQuarterMile(const GameRecord& car, const Folder& folder, int runs) {
    // Runs without trouble: one that meets some is left there (a car that
    // broke down may crawl for ages) and another is run in its place.
    KoeajoRun predicted;
    int count = 0;
    const auto add = [&](Run& run) {
        predicted.time += run.result.time;
        predicted.speed += run.result.topSpeed;
        if (count == 0) predicted.curve = std::move(run.curve);
        ++count;
    };
    int tried = 0;
    for (; tried < runs * kMostTriesPerRun && count < runs; ++tried) {
        // As many runs as asked and every one in trouble: more would be too.
        if (tried >= runs && count == 0) break;
        Run run = RunOnce(car, folder, kKoeajoSeed + static_cast<std::uint64_t>(tried), true);
        if (run.result.reached && !run.trouble) add(run);
    }
    // A car that meets trouble on every run (tyres worn through) is predicted
    // from those runs as they went, to the end; half as many, as such runs
    // are long.
    if (count == 0) {
        for (int i = 0; i < std::max(1, runs / 2); ++i) {
            Run run = RunOnce(car, folder, kKoeajoSeed + static_cast<std::uint64_t>(i), false);
            if (run.result.reached) add(run);
        }
    }
    predicted.reached = count > 0;
    if (predicted.reached) {
        predicted.time /= count;
        predicted.speed /= count;
    }
    return predicted;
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
    Look(cx, KoeajoState::Source::machining, KoeajoJobName(job), [job](Context& copy) {
        DoJobOnCopy(copy, job);
        return std::string();
    });
}

}  // namespace vorsti
