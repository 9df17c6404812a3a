// The test drive: the car before and after a part or a machining job, a
// quarter mile predicted from the race's own rules on copies, and nothing of
// the game touched by looking.
#include "game/racing/koeajo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/numbers.h"
#include "game/core/quiet_run.h"
#include "game/core/recalculation.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/slip.h"
#include "game/saves/saved_game.h"
#include "game/tuning/koeajo.h"
#include "game/tuning/tekniikka.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using test::GameTest;

// One name for the turbo used throughout, so the choice on screen, the fitted part and the panel's
// subject can be compared directly.
constexpr const char* kTurbo = "Garret 1";

// The choice of a part on offer: text2Tag is "0" here and "1" for a spare. It leaves osat and
// osatIndex alone, and ThePanelGoesWhenItsChoiceDoes calls it a second time to put the same choice
// back.
void ChooseOfferedTurbo(GameRecord& g) {
    g.Tekniikka.text2 = kTurbo;
    g.Tekniikka.text2Tag = "0";
    g.Tekniikka.hinta = "3000";
}
// The choice of a spare. osatIndex counts from 0, so 1 picks the second entry of osat, which has
// to be the same turbo that text2 names.
void ChooseSpareTurbo(GameRecord& g) {
    g.Tekniikka.osat = {"Kisa TwinTurbo", kTurbo};
    g.Tekniikka.osatIndex = 1;
    g.Tekniikka.text2 = kTurbo;
    g.Tekniikka.text2Tag = "1";
    g.Tekniikka.hinta = "2050";
}

class KoeajoTest : public GameTest {
protected:
    // Starts from an empty record because the tests with a table of cases call this again for each
    // case. Recalculate comes last, since the car's figures follow from what is set above it. The
    // host and the random source are not reset here, so their counts run on from case to case.
    void SetUp() override {
        g = GameRecord{};
        test::ReadyForAQuarterMile(g);
        g.Vorsti.visible = true;
        g.Tekniikka.visible = true;
        g.Raha = 500;  // too little for the turbo: looking costs nothing anyway
        Recalculate(g);
    }

    // Everything the game keeps of itself, as its saved-game writer sees it,
    // and the screens' working state that a race or a purchase would change.
    struct Snapshot {
        std::string saved;
        std::string tie, tekniikka;
        // Counts, not contents: a single random number drawn, message shown or host call made
        // while looking changes one of them.
        int draws;
        std::size_t messages, calls;
    };
    // Joins the screen fields into text with a "|" between them, so that neighbouring numbers
    // cannot run together: 1 and 23 would otherwise read the same as 12 and 3.
    Snapshot Take() {
        const TieState& t = g.tie;
        const TekniikkaState& k = g.Tekniikka;
        std::string tie = t.Loppuaika + "|" + std::to_string(t.sinäBox.Top) + "|" +
                          std::to_string(t.maksu) + "|" + std::to_string(t.Timer1.interval) + "|" +
                          std::to_string(t.Timer2.interval) + "|" + t.tausta + "|" +
                          std::to_string(t.slip.player.points.size()) + "|" +
                          std::to_string(g.race.Lähtölaskuri);
        std::string tekniikka = k.text2 + "|" + k.text2Tag + "|" + k.hinta + "|" +
                                std::to_string(k.osatIndex) + "|" + std::to_string(k.automaatti) +
                                "|" + k.automaattiTag;
        for (const std::string& s : k.osat) tekniikka += "|" + s;
        // Filled by position, in the order Snapshot declares its members. The last two have the
        // same type, so swapping them would still compile.
        return {EncodeSavedGame(SavedGameOf(g)),
                tie,
                tekniikka,
                random.draws,
                host.messages.size(),
                host.calls.size()};
    }
    static void ExpectSame(const Snapshot& a, const Snapshot& b) {
        EXPECT_EQ(a.saved, b.saved);
        EXPECT_EQ(a.tie, b.tie);
        EXPECT_EQ(a.tekniikka, b.tekniikka);
        EXPECT_EQ(a.draws, b.draws);
        EXPECT_EQ(a.messages, b.messages);
        EXPECT_EQ(a.calls, b.calls);
    }
};

TEST_F(KoeajoTest, LookingTouchesNothingOfTheGame) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        void (*look)(Context&);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // in Case.
    const Case cases[] = {
        {"offered turbo", [](GameRecord& r) { ChooseOfferedTurbo(r); }, OpenPartKoeajo},
        {"spare turbo over a fitted one",
         [](GameRecord& r) {
             // A turbo is already on the car, so the look has to deal with a replacement.
             // Recalculate runs again because SetUp worked out the figures before these parts were
             // fitted.
             ChooseSpareTurbo(r);
             r.Turbo = "Japanilainen pikkuturbo";
             r.Pakosarja = "Turbon pakosarja";
             Recalculate(r);
         },
         OpenPartKoeajo},
        {"machining job",
         [](GameRecord& r) {
             r.Vorsti.työstö = true;
             r.Koeajo.job = static_cast<int>(MachiningJob::kori);
         },
         OpenJobKoeajo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange(g);
        // With the panel known to be shut, the check after the look can pass only if the look
        // itself opened it.
        g.Koeajo.open = false;
        // Taken after arrange, so that only what the look does can make a difference.
        const Snapshot before = Take();
        c.look(cx);
        ASSERT_TRUE(g.Koeajo.open);
        // Shows that a quarter mile really was run; a look that gave up early would leave the game
        // untouched too.
        ASSERT_TRUE(g.Koeajo.afterRun.reached);
        ExpectSame(before, Take());
    }
}

TEST_F(KoeajoTest, ATurboShowsMorePowerAndAFasterQuarterMile) {
    ChooseOfferedTurbo(g);
    OpenPartKoeajo(cx);
    // A reference into the game's own record, not a copy: the comparisons after BuyPart read the
    // figures the panel still holds then.
    const KoeajoState& k = g.Koeajo;
    EXPECT_EQ(k.source, KoeajoState::Source::part);
    EXPECT_EQ(k.subject, kTurbo);
    EXPECT_TRUE(k.refusal.empty());
    EXPECT_EQ(k.before.Hevosvoimat, FormatNumber(g.Hevosvoimat));
    EXPECT_EQ(k.before.Paino, g.Vorsti.Paino);
    // The panel keeps its figures as text, so they are turned back into numbers before being
    // ordered. As text, "90" would sort after "100".
    EXPECT_GT(NumberOr0(k.after.Hevosvoimat), NumberOr0(k.before.Hevosvoimat));
    ASSERT_TRUE(k.beforeRun.reached);
    ASSERT_TRUE(k.afterRun.reached);
    EXPECT_LT(k.afterRun.time, k.beforeRun.time);
    EXPECT_GT(k.afterRun.speed, k.beforeRun.speed);
    // The charts run from the line to the finish.
    for (const KoeajoRun* run : {&k.beforeRun, &k.afterRun}) {
        // Checked with ASSERT because front() and back() need a curve that is not empty. The first
        // value of a point is the distance in feet, and the small allowance at the finish is for
        // rounding.
        ASSERT_GE(run->curve.size(), 2u);
        EXPECT_EQ(run->curve.front().first, 0);
        EXPECT_GE(run->curve.back().first, kQuarterMileFeet - 1e-6);
    }

    // What the panel showed is what buying and fitting the turbo gives.
    g.Raha = 5000;
    // With this set the purchase also fits the turbo, as the check on g.Turbo confirms. The 5000
    // covers the price of 3000, which the 500 from SetUp would not.
    g.Tekniikka.automaatti = 1;
    BuyPart(cx);
    Recalculate(g);
    EXPECT_EQ(g.Turbo, kTurbo);
    EXPECT_EQ(FormatNumber(g.Hevosvoimat), k.after.Hevosvoimat);
    EXPECT_EQ(g.Vorsti.Väli, k.after.Väli);
    EXPECT_EQ(g.Vorsti.Pito, k.after.Pito);
    EXPECT_EQ(g.Vorsti.Kulutus, k.after.Kulutus);
}

// A refusal still opens the panel: the car as it stands gets its run, the figures after equal
// those before, and only the second run is missing.
TEST_F(KoeajoTest, APartTheCarCannotTakeSaysWhy) {
    g.Pakosarja = "Amis Peltisarja";
    Recalculate(g);
    ChooseOfferedTurbo(g);
    OpenPartKoeajo(cx);
    const KoeajoState& k = g.Koeajo;
    ASSERT_TRUE(k.open);
    EXPECT_EQ(k.refusal, "Et voi asentaa turboa peltisarjan kanssa!!");
    EXPECT_EQ(k.after.Hevosvoimat, k.before.Hevosvoimat);
    EXPECT_TRUE(k.beforeRun.reached);
    EXPECT_FALSE(k.afterRun.reached);
}

TEST_F(KoeajoTest, NothingToLookAtOpensNothing) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
        void (*look)(Context&);
    };
    const Case cases[] = {
        {"no part chosen", [](GameRecord&) {}, OpenPartKoeajo},
        {"no car",
         [](GameRecord& r) {
             // A part is chosen here, so the missing car is the only thing left to stop the panel.
             r.Tekniikka.text2 = kTurbo;
             r.Vorsti.Auto.clear();
         },
         OpenPartKoeajo},
        {"spare index gone",
         [](GameRecord& r) {
             r.Tekniikka.text2 = kTurbo;
             r.Tekniikka.text2Tag = "1";
             r.Tekniikka.osatIndex = 3;
         },
         OpenPartKoeajo},
        {"no job chosen", [](GameRecord&) {}, OpenJobKoeajo},
        {"job already done",
         [](GameRecord& r) {
             r.Koeajo.job = static_cast<int>(MachiningJob::kori);
             // A value of 1 in the box marks the job as done, so there is nothing left to try even
             // though the job is chosen.
             r.Vorsti.kori = CheckBox{1, false};
         },
         OpenJobKoeajo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fresh record also shuts the panel, so one case cannot pass or fail on what the last
        // one left.
        SetUp();
        c.arrange(g);
        c.look(cx);
        EXPECT_FALSE(g.Koeajo.open);
    }
}

TEST_F(KoeajoTest, TheJobChooserTakesOnlyJobsOnOffer) {
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kori));
    EXPECT_EQ(g.Koeajo.job, static_cast<int>(MachiningJob::kori));
    g.Vorsti.kori = CheckBox{1, false};  // bought
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kori));
    // A job that is not on offer clears the earlier choice instead of leaving it standing: job was
    // kori before this call.
    EXPECT_EQ(g.Koeajo.job, -1);
    // Jobs are numbered from 0, so the count itself is the first number past the last job.
    ChooseKoeajoJob(cx, kMachiningJobCount);
    EXPECT_EQ(g.Koeajo.job, -1);
    g.Vorsti.ahtoVisible = false;
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::ahto));
    EXPECT_EQ(g.Koeajo.job, -1);
}

TEST_F(KoeajoTest, AJobShowsItsFiguresAndCloses) {
    g.Koeajo.job = static_cast<int>(MachiningJob::kori);
    OpenJobKoeajo(cx);
    const KoeajoState& k = g.Koeajo;
    EXPECT_EQ(k.source, KoeajoState::Source::machining);
    EXPECT_LT(NumberOr0(k.after.Paino), NumberOr0(k.before.Paino));
    // The job was tried but not bought, so its box stays empty.
    EXPECT_EQ(g.Vorsti.kori.value, 0);
    CloseKoeajo(cx);
    EXPECT_FALSE(g.Koeajo.open);
    // Closing shuts the panel but keeps the job chosen.
    EXPECT_EQ(g.Koeajo.job, static_cast<int>(MachiningJob::kori));
}

// The panel shows only while what it looked at is still chosen: buying the
// part, choosing another or buying the job leaves its figures behind.
TEST_F(KoeajoTest, ThePanelGoesWhenItsChoiceDoes) {
    using S = KoeajoState::Source;
    ChooseOfferedTurbo(g);
    OpenPartKoeajo(cx);
    EXPECT_TRUE(KoeajoShown(g, S::part));
    EXPECT_FALSE(KoeajoShown(g, S::machining));
    g.Tekniikka.text2 = "Saksalainen turbo";
    EXPECT_FALSE(KoeajoShown(g, S::part));
    // The same choice brings the panel back without opening it again, so a changed choice only
    // hides the figures and does not discard them.
    ChooseOfferedTurbo(g);
    EXPECT_TRUE(KoeajoShown(g, S::part));
    g.Tekniikka.visible = false;
    EXPECT_FALSE(KoeajoShown(g, S::part));
    g.Tekniikka.visible = true;
    g.Raha = 5000;
    g.Tekniikka.automaatti = 1;
    random.fallback = 0.5;
    BuyPart(cx);
    ASSERT_EQ(g.Turbo, kTurbo);
    EXPECT_FALSE(KoeajoShown(g, S::part));

    // The machining panel is checked with its own screen state on, as the part panel was with
    // Tekniikka visible.
    g.Vorsti.työstö = true;
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kori));
    OpenJobKoeajo(cx);
    EXPECT_TRUE(KoeajoShown(g, S::machining));
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kytkin));
    EXPECT_FALSE(KoeajoShown(g, S::machining));
    // Going back to kori shows the earlier figures again, with no second OpenJobKoeajo.
    ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kori));
    EXPECT_TRUE(KoeajoShown(g, S::machining));
    MachiningPressed(cx, MachiningJob::kori);
    EXPECT_FALSE(KoeajoShown(g, S::machining));
}

// Tyres worn through burst on every run: the prediction is still made, from
// the runs as they went, and it is slower than with tyres that hold.
TEST_F(KoeajoTest, ACarThatAlwaysMeetsTroubleIsStillPredicted) {
    // Predicted before the tyres are worn down, so the two runs differ only in Rengaskunto.
    const KoeajoRun fresh = PredictQuarterMile(g, folder);
    g.Rengaskunto = 0;
    const KoeajoRun worn = PredictQuarterMile(g, folder);
    ASSERT_TRUE(fresh.reached);
    ASSERT_TRUE(worn.reached);
    EXPECT_GT(worn.time, fresh.time);
}

// The prediction against real races of the same car: the game's own launch
// and race with a random source of their own, driven the same way.
TEST_F(KoeajoTest, ThePredictionLandsOnWhatRealRacesRun) {
    struct Case {
        const char* what;
        void (*arrange)(GameRecord&);
    };
    const Case cases[] = {
        {"stock Mosse", [](GameRecord&) {}},
        {"with a turbo",
         [](GameRecord& r) {
             r.Turbo = kTurbo;
             r.Pakosarja = "Turbon pakosarja";
         }},
        {"sound effects on: the gears change",
         [](GameRecord& r) {
             r.Alku.Tehosteet = 1;
             r.Turbo = kTurbo;
         }},
        {"revs held by the settings", [](GameRecord& r) { r.Säädöt.Check3 = true; }},
    };
    constexpr int kRaces = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange(g);
        // The cases set parts and settings straight on the record, so the figures have to be
        // worked out again before both the prediction and the races use them.
        Recalculate(g);
        const KoeajoRun predicted = PredictQuarterMile(g, folder);
        ASSERT_TRUE(predicted.reached);

        // Races without trouble on the way, which is what the prediction is
        // of, and all of them.
        double cleanSum = 0, cleanWorst = 0, allSum = 0, allWorst = 0;
        int clean = 0, finished = 0;
        for (int i = 0; i < kRaces; ++i) {
            // Each race gets its own copy, so wear, money or damage from one never reaches the
            // next, and all start from the car that was predicted.
            GameRecord real = g;
            // Fixed seeds, 1000 to 1039, give the same forty races on each run and for each case.
            SeededRandom draws(1000 + static_cast<std::uint64_t>(i));
            test::RecordingHost quiet;
            // Built on the copy, its own draws and its own host; passing cx instead would race the
            // fixture's game.
            Context rc{real, draws, quiet, folder};
            LaunchQuarterMile(rc);
            ASSERT_TRUE(real.tie.visible);
            DriveQuarterMile(rc);
            const SlipResult result = QuarterMileSlipResult(real);
            if (!result.reached) continue;
            // The sign is kept for the mean and dropped for the worst. Differences of +0.4 and
            // -0.4 give a mean of 0, no lean either way, but a worst of 0.4.
            const double diff = result.time - predicted.time;
            allSum += diff;
            allWorst = std::max(allWorst, std::abs(diff));
            ++finished;
            // A race with something in Rikki met trouble: it counts among all the finished ones
            // but not among the clean.
            if (!real.tie.Rikki.empty()) continue;
            cleanSum += diff;
            cleanWorst = std::max(cleanWorst, std::abs(diff));
            ++clean;
        }
        // At least 21 of the 40 must be clean, which keeps the mean meaningful and both divisions
        // below away from zero, as finished is never less than clean.
        ASSERT_GT(clean, kRaces / 2);
        const double mean = cleanSum / clean;
        // The figures for all finished races are only printed; the limits below apply to the clean
        // ones.
        std::printf(
            "[koeajo] %s: predicted %.2f s; %d clean races: mean difference %+.3f s, worst "
            "%.2f s; all %d finished: mean %+.3f s, worst %.2f s\n",
            c.what, predicted.time, clean, mean, cleanWorst, finished, allSum / finished, allWorst);
        // Within half a race tick on average, and a tick and a bit at worst.
        EXPECT_LT(std::abs(mean), 0.33);
        EXPECT_LT(cleanWorst, 1.0);
    }
}

}  // namespace
}  // namespace vorsti
