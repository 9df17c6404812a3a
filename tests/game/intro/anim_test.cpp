/*
 * Plays the intro slide show on a clock fed by hand and with scripted random numbers, and checks
 * pictures, captions, fades, music and the start of the game. AnimLoad fills the state in g.Anim;
 * after that AnimFrame does whatever has fallen due by the time it is given, with Timer1 pacing
 * the slides and Timer3 the corner picture. AnimSkip, AnimUnload and AnimTrackEnded stand for the
 * player, the window and the music. A test has to load first and then pass times that move
 * forward.
 */
#include "game/intro/anim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace vorsti {
namespace {

const AnimColour kBlack{0, 0, 0};

// Random values that wander over [0, 1) so the brand picks differ.
class WanderingRandom final : public Random {
public:
    double rnd() override {
        ++draws;
        // The unsigned product may wrap, which is well defined. From 1 the state goes 10, 73, 514,
        // 3601, so the draws begin 0.010, 0.073, 0.514, 0.601.
        next_ = next_ * 7 + 3;
        return double(next_ % 1000) / 1000.0;
    }
    // Left empty so that the sequence is the same in each run, although AnimLoad asks for a seed.
    void seedFromClock() override {}
    int draws = 0;

private:
    unsigned next_ = 1;
};

class IntroTest : public test::GameTest {
protected:
    // An unscripted draw gives 0.99, which makes the corner clock take its picture down. So no
    // corner picture appears in a test that does not ask for one.
    IntroTest() { random.fallback = 0.99; }
    AnimState& a() { return g.Anim; }
    void at(std::int64_t t) { AnimFrame(cx, t); }
    // Runs one slide tick and both fades after it; returns the tick's time.
    std::int64_t slide() {
        const std::int64_t t = a().Timer1.due;
        // One millisecond early nothing may be fading yet, which proves that the tick comes
        // exactly when due.
        at(t - 1);
        EXPECT_EQ(a().fade, Fade::None);
        at(t);
        EXPECT_EQ(a().fade, Fade::Out) << "at " << t;
        // 600 ms must outlast the fade out and the fade in together; a longer kFadeStepMs may need
        // a larger figure here. It must also stay below the shortest slide time, 1870 ms.
        at(t + 600);
        EXPECT_EQ(a().fade, Fade::None);
        return t;
    }
};

TEST_F(IntroTest, LoadSwitchesTheDisplayStartsTheSlowTrackAndOpensOnTheClosingPicture) {
    AnimLoad(cx, 0);
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(host.displaySwitches, 1);
    EXPECT_TRUE(g.Resovaihdettu);
    // This is the width before the switch, kept so that the end of the show can put it back.
    EXPECT_EQ(g.Näyttötila.width, 1920);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"soundInitialise(Anim)", "musicReleaseOld(Anim)",
                                        "musicLoad(Anim,\\Musa\\hidas.mo3)", "musicPlay(Anim)"}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(a().visible);
    EXPECT_EQ(a().Kuva, "/anim/loppu.jpg");
    EXPECT_FALSE(a().Kuva2Visible);
    EXPECT_EQ(a().captionX, 250);
    EXPECT_EQ(a().captionY, 300);
    EXPECT_EQ(a().Timer1.Interval, 2000);
    EXPECT_EQ(a().Timer1.due, 2000);
    // An interval of 0 means the clock stands still: the corner pictures wait until the second
    // slide tick.
    EXPECT_EQ(a().Timer3.Interval, 0);
    EXPECT_EQ(a().Timer3.Tag, 0);
}

TEST_F(IntroTest, ADisplayThatCannotSwitchIsToldOnceAndTheShowGoesOn) {
    struct Case {
        DisplaySwitch result;
        const char* text;
    };
    for (const Case& c :
         {Case{DisplaySwitch::NeedsRestart,
               "Käynnistä tietokone uudestaan jotta 800 x 600 näyttötila toimii"},
          Case{DisplaySwitch::NotSupported, "Tietokoneesi ei tue 800 x 600 näyttötilaa."},
          Case{DisplaySwitch::Failed, "Tietokoneesi ei tue 800 x 600 näyttötilaa."}}) {
        // The record and the host start afresh in each row, or an earlier message would spoil the
        // count below.
        g = GameRecord{};
        host = test::RecordingHost{};
        host.displayResult = c.result;
        AnimLoad(cx, 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.text);
        EXPECT_FALSE(g.Resovaihdettu);
        EXPECT_EQ(a().Timer1.Interval, 2000);
        // Nothing to put back at the end.
        AnimSkip(cx, 10);
        at(1010);
        // The skip at 10 still starts the game a second later, but as no switch took place there
        // is no restore.
        EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/vorsti"});
        EXPECT_EQ(host.displayRestores, 0);
    }
}

TEST_F(IntroTest, TheTrackStartsAgainAtItsEndUntilThePlayerGoesOn) {
    AnimLoad(cx, 0);
    host.calls.clear();
    AnimTrackEnded(cx);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"musicReleaseOld(Anim)",
                                        "musicLoad(Anim,\\Musa\\hidas.mo3)", "musicPlay(Anim)"}));
    AnimSkip(cx, 100);
    EXPECT_EQ(host.callsStarting("musicStop").size(), 1u);
    // The bracket is part of the search text so that musicReleaseOld is not counted.
    EXPECT_EQ(host.callsStarting("musicRelease(").size(), 1u);
    host.calls.clear();
    // An end reported after the skip must not load the track again, or music would play on after
    // the player has left the show.
    AnimTrackEnded(cx);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(IntroTest, AControlThatFailsLeavesTheShowSilent) {
    host.failing = {"soundInitialise"};
    AnimLoad(cx, 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"soundInitialise(Anim)"});
    EXPECT_TRUE(host.messages.empty());
    host.calls.clear();
    AnimTrackEnded(cx);
    EXPECT_TRUE(host.calls.empty());

    g = GameRecord{};
    host = test::RecordingHost{};
    // This time the control works but the track is missing: nothing is played and musicOn stays
    // false, while the slide clock is set as usual.
    host.missingFiles = {"\\Musa\\hidas.mo3"};
    AnimLoad(cx, 0);
    EXPECT_TRUE(host.callsStarting("musicPlay").empty());
    EXPECT_FALSE(a().musicOn);
    EXPECT_EQ(a().Timer1.Interval, 2000);
}

TEST(IntroFade, StepsTwoUnitsAtATimeAndEndsExactlyOnItsColour) {
    struct Case {
        AnimColour from, to;
        int steps;
        AnimColour after;
    };
    const AnimColour yellow{255, 204, 0};
    // Each colour channel moves by 2 and stops at its own target. After 102 steps from yellow, red
    // is at 255 - 204 = 51 while green has just reached 0. Red needs 127 full steps and a last one
    // of a single unit, 128 in all.
    const Case cases[] = {
        {yellow, kBlack, 1, {253, 202, 0}},
        {yellow, kBlack, 102, {51, 0, 0}},
        {yellow, kBlack, 127, {1, 0, 0}},
        {yellow, kBlack, 128, kBlack},
        {yellow, kBlack, 500, kBlack},
        {kBlack, yellow, 1, {2, 2, 0}},
        {kBlack, yellow, 102, {204, 204, 0}},
        {kBlack, yellow, 128, yellow},
        // An odd distance: the last unit is a step of its own.
        {{5, 3, 1}, kBlack, 2, {1, 0, 0}},
        {{5, 3, 1}, kBlack, 3, kBlack},
        {kBlack, kBlack, 1, kBlack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FadeColour(c.from, c.to, c.steps), c.after) << c.steps;
    }
    // The channel with the longest way decides: half its distance, rounded up. 255 gives 128, 5
    // gives 3, and equal colours need no step.
    EXPECT_EQ(FadeSteps(yellow, kBlack), 128);
    EXPECT_EQ(FadeSteps(kBlack, yellow), 128);
    EXPECT_EQ(FadeSteps({5, 3, 1}, kBlack), 3);
    EXPECT_EQ(FadeSteps(kBlack, kBlack), 0);
}

TEST_F(IntroTest, ASlideFadesTheOldCaptionOutAndTheNewOneInOnTheClock) {
    AnimLoad(cx, 0);
    const AnimColour caption = a().drawn;
    const int steps = FadeSteps(caption, kBlack);
    slide();  // "Täydellinen kokemus" is up
    const std::int64_t t = a().Timer1.due;
    at(t);
    EXPECT_EQ(a().fade, Fade::Out);
    EXPECT_EQ(a().shown, "Täydellinen kokemus");
    // The tick itself takes the first step of the fade. That is why k step times later the colour
    // is k + 1 steps along.
    EXPECT_EQ(a().drawn, FadeColour(caption, kBlack, 1));
    for (int k = 1; k < steps; k += 17) {
        at(t + std::int64_t(k) * kFadeStepMs);
        EXPECT_EQ(a().drawn, FadeColour(caption, kBlack, k + 1)) << k;
        EXPECT_EQ(a().Timer1.Tag, 1);
    }
    // The new slide comes up the moment the old caption is gone.
    const std::int64_t outEnd = t + std::int64_t(steps) * kFadeStepMs;
    // The old picture stays up to the last millisecond of the fade, so picture and caption change
    // together.
    at(outEnd - 1);
    EXPECT_EQ(a().Kuva, "/anim/loppu.jpg");
    at(outEnd);
    EXPECT_EQ(a().Timer1.Tag, 2);
    EXPECT_EQ(a().Kuva, "/anim/alku.jpg");
    EXPECT_EQ(a().fade, Fade::In);
    EXPECT_EQ(a().shown, "Lähtöviivalla");
    // The first step of the fade in falls on the same frame that ends the fade out, so no frame is
    // spent on plain black.
    EXPECT_EQ(a().drawn, FadeColour(kBlack, caption, 1));
    at(outEnd + std::int64_t(steps) * kFadeStepMs);
    EXPECT_EQ(a().fade, Fade::None);
    EXPECT_EQ(a().drawn, caption);
}

TEST_F(IntroTest, TheShowRunsTwiceFasterEachSlideThenWaitsOnTheClosingPicture) {
    // The fixture's fallback would give the same brand for every slide, so this test uses its own
    // random source. The context still refers to g, which keeps a() valid.
    WanderingRandom wandering;
    Context c{g, wandering, host, folder};
    AnimLoad(c, 0);
    struct Seen {
        int tick;
        const char* picture;
        const char* caption;
    };
    // Slides as they come up in the first pass.
    const Seen firstPass[] = {{1, "/anim/loppu.jpg", "Täydellinen kokemus"},
                              {2, "/anim/alku.jpg", "Lähtöviivalla"},
                              {3, "/anim/alku2.jpg", "Reaktioaika 0,5 sek"},
                              {5, "/anim/alku3.jpg", "    Osta autoja"},
                              {8, "/anim/alku6.jpg", "Säädätä alusta"},
                              {29, "/anim/kuva21.jpg", "Tule Suomenmestariksi"},
                              {30, "/anim/kuva23.jpg", "Voita Funnycarit"},
                              {32, "/anim/kuva22.jpg", "Voita TopFuelit"},
                              {33, "/anim/kuva24.jpg", "Ole voittamaton"}};
    std::vector<std::string> slogans;
    for (const Seen& s : firstPass) slogans.push_back(s.caption);
    std::vector<std::string> secondPass;
    std::int64_t last = 0;
    // The first pass takes 34 ticks and the second 33, because tick 34 already counts as the
    // second pass's first slide: tick 35 is back at alku.jpg, as tick 2 was. Tick 67 brings up the
    // closing text.
    for (int tick = 1; tick <= 67; ++tick) {
        const std::int64_t t = a().Timer1.due;
        AnimFrame(c, t - 1);
        ASSERT_EQ(a().fade, Fade::None);
        AnimFrame(c, t);
        ASSERT_EQ(a().fade, Fade::Out) << "tick " << tick;
        AnimFrame(c, t + 600);
        // The slide time: 2000 ms after the first tick, 2 ms less at each.
        if (tick > 1) {
            EXPECT_EQ(t - last, 2000 - 2 * (tick - 2)) << "tick " << tick;
        }
        last = t;
        if (tick < 67) {
            // The interval set at one tick paces the next: tick 2 sets 1998, and tick 3 follows
            // 1998 ms later. Tick 67 is left out because the clock stops there.
            EXPECT_EQ(a().Timer1.Interval, 2000 - 2 * (tick - 1)) << "tick " << tick;
        }
        EXPECT_EQ(a().Timer3.Interval, tick >= 2 ? 1000 : 0);
        for (const Seen& s : firstPass)
            if (s.tick == tick) {
                EXPECT_EQ(a().Kuva, s.picture) << "tick " << tick;
                EXPECT_EQ(a().Text1, s.caption) << "tick " << tick;
                EXPECT_EQ(a().shown, s.caption);
            }
        if (tick >= 34 && tick < 67) secondPass.push_back(a().Text1);
        if (tick < 34) {
            EXPECT_EQ(a().Timer3.Tag, 0);
        }
        if (tick == 35) {
            EXPECT_EQ(a().Kuva, "/anim/alku.jpg");
        }
    }
    // Every caption after the first pass is a brand name, never a slogan,
    // and the brands differ as the draws do.
    std::sort(secondPass.begin(), secondPass.end());
    for (const std::string& s : secondPass) {
        EXPECT_EQ(std::find(slogans.begin(), slogans.end(), s), slogans.end()) << s;
        EXPECT_EQ(s.rfind("  ", 0), 0u) << s;  // the brands all stand indented
    }
    // std::unique drops equal neighbours only, so this count of different captions relies on the
    // sort above.
    EXPECT_GT(std::unique(secondPass.begin(), secondPass.end()) - secondPass.begin(), 10);

    EXPECT_EQ(a().Text1, "Paina välilyöntiä");
    EXPECT_EQ(a().shown, "Paina välilyöntiä");
    EXPECT_EQ(a().Kuva, "/anim/loppu.jpg");
    EXPECT_EQ(a().Timer1.Interval, 0);
    EXPECT_EQ(a().Timer1.Tag, 35);
    EXPECT_EQ(a().Timer3.Tag, 2);
    // The corner clock goes on; nothing else happens until the player acts.
    const std::int64_t corner = a().Timer3.due;
    // A single late frame catches up on the missed corner ticks: 60 of them, from corner to corner
    // + 59000, which puts the next at corner + 60000.
    AnimFrame(c, corner + 59999);
    EXPECT_EQ(a().Timer3.due, corner + 60000);
    EXPECT_GE(wandering.draws, 60);
    EXPECT_EQ(a().Text1, "Paina välilyöntiä");
    EXPECT_TRUE(host.startedPrograms.empty());
}

TEST_F(IntroTest, TheSecondPassDrawsItsCaptionFromTheBrandList) {
    struct Case {
        double r;
        const char* brand;
    };
    // The draws are written as parts of 43 and pick the entry r * 43 rounded down, counted from 0.
    // 24.5 / 43 falls in the middle of entry 24, and 0.999999 reaches the last, 42. The added 1e-9
    // keeps 2 / 43 from slipping to entry 1 through rounding.
    const Case cases[] = {{0.0, "    BMW"},
                          {2.0 / 43 + 1e-9, "  Mercedes Benz"},
                          {24.5 / 43, "  Motorsport"},
                          {0.999999, "   Getrac"}};
    for (const Case& k : cases) {
        g = GameRecord{};
        random = test::ScriptedRandom{};
        AnimLoad(cx, 0);
        // Into the second pass, the corner clock stopped so only the brand draws.
        a().Timer3 = {0, 1, 0};
        // From Tag 10 the next tick shows slide 11.
        a().Timer1.Tag = 10;
        random.push(k.r);
        slide();
        EXPECT_EQ(a().Timer1.Tag, 11);
        EXPECT_EQ(a().Kuva, "/anim/kuva3.jpg");
        EXPECT_EQ(a().Text1, k.brand);
        EXPECT_EQ(random.left(), 0u);
    }
}

TEST_F(IntroTest, TheCornerClockPopsAPictureUpAndTakesItDown) {
    struct Case {
        bool shownBefore;
        std::vector<double> draws;
        bool shownAfter;
        int left, top;
        const char* picture;
    };
    // The first draw times 8, rounded down, plus 1 gives the action: 0.12 gives 1, 0.374 gives 3
    // and 0.375 gives 4. Action 1 shows a hidden picture with two more draws: the second picks one
    // of four corners by quarters, and the third one of 28 pictures, so 0.5 gives 28 * 0.5 + 1 =
    // 15.
    const Case cases[] = {
        {false, {0.0, 0.0, 0.0}, true, 1200, 850, "/anim/pikku1.jpg"},
        {false, {0.12, 0.3, 0.999}, true, 8760, 850, "/anim/pikku28.jpg"},
        {false, {0.05, 0.6, 0.5}, true, 8760, 6100, "/anim/pikku15.jpg"},
        {false, {0.05, 0.9, 0.1}, true, 1200, 6100, "/anim/pikku3.jpg"},
        // Already up: a low draw leaves it where it is.
        {true, {0.0}, true, 8760, 850, "/anim/pikku7.jpg"},
        // 2 and 3 leave it as it is, 4 to 8 take it down.
        {true, {0.125}, true, 8760, 850, "/anim/pikku7.jpg"},
        {true, {0.374}, true, 8760, 850, "/anim/pikku7.jpg"},
        {false, {0.3}, false, 8760, 850, "/anim/pikku7.jpg"},
        {true, {0.375}, false, 8760, 850, "/anim/pikku7.jpg"},
        {true, {0.99}, false, 8760, 850, "/anim/pikku7.jpg"},
    };
    for (const Case& c : cases) {
        g = GameRecord{};
        random = test::ScriptedRandom{};
        AnimLoad(cx, 0);
        // The slide clock is stopped so that the corner clock alone uses the scripted draws.
        a().Timer1.Interval = 0;
        a().Timer3 = {1000, 0, 5000};
        a().Kuva2 = "/anim/pikku7.jpg";
        a().Kuva2Left = 8760;
        a().Kuva2Top = 850;
        a().Kuva2Visible = c.shownBefore;
        for (double d : c.draws) random.push(d);
        at(4999);
        EXPECT_EQ(random.draws, 0);
        at(5000);
        // Nothing may be left over: a hidden picture that comes up takes three draws, the other
        // rows take one.
        EXPECT_EQ(random.left(), 0u) << c.draws[0];
        EXPECT_EQ(a().Kuva2Visible, c.shownAfter) << c.draws[0];
        EXPECT_EQ(a().Kuva2Left, c.left) << c.draws[0];
        EXPECT_EQ(a().Kuva2Top, c.top) << c.draws[0];
        EXPECT_EQ(a().Kuva2, c.picture) << c.draws[0];
        EXPECT_EQ(a().Timer3.due, 6000);
    }
}

TEST_F(IntroTest, ANewSlideTakesTheCornerPictureDownButTheClosingOneDoesNot) {
    AnimLoad(cx, 0);
    a().Kuva2Visible = true;
    slide();
    EXPECT_FALSE(a().Kuva2Visible);
    // Slide 34 of the first pass turns to the brands.
    a().Timer1.Tag = 33;
    a().Kuva2Visible = true;
    slide();
    EXPECT_EQ(a().Timer3.Tag, 1);
    // The fallback draw of 0.99 lands on the last brand in the list.
    EXPECT_EQ(a().Text1, "   Getrac");
    EXPECT_FALSE(a().Kuva2Visible);
    // Slide 34 of the second pass: the closing picture.
    a().Timer3.Interval = 0;
    a().Timer1.Tag = 33;
    a().Kuva2Visible = true;
    // With the corner clock stopped, an unchanged count shows that the closing slide draws no
    // brand.
    const int draws = random.draws;
    slide();
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(a().Text1, "Paina välilyöntiä");
    EXPECT_TRUE(a().Kuva2Visible);
}

// A click or key at any moment: the clocks and the music stop, and a second
// later the game starts, once, and the display mode goes back.
TEST_F(IntroTest, SkippingAtAnyPointStartsTheGameOnceASecondLater) {
    // The moments fall before the first tick, on it at 2000, shortly after it, and in both passes.
    // The last tick comes at 129710 ms, which is 2000 plus 66 gaps shrinking from 2000 to 1870, so
    // 133000 and 200000 meet the waiting closing picture.
    const std::int64_t moments[] = {0, 500, 2000, 2100, 2300, 9000, 70000, 133000, 200000};
    for (std::int64_t t : moments) {
        g = GameRecord{};
        host = test::RecordingHost{};
        random = test::ScriptedRandom{};
        random.fallback = 0.3;
        AnimLoad(cx, 0);
        at(t);
        // Kept to show, ten seconds after the skip, that neither clock has moved on.
        const int tag = a().Timer1.Tag;
        const std::string text = a().Text1;
        const int draws = random.draws;
        host.calls.clear();
        AnimSkip(cx, t);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"musicStop(Anim)", "musicRelease(Anim)"}))
            << t;
        AnimSkip(cx, t + 500);  // a second key changes nothing
        at(t + 999);
        EXPECT_TRUE(host.startedPrograms.empty()) << t;
        EXPECT_FALSE(host.quitCalled);
        // The second is counted from the first key: the one at t + 500 does not push the start
        // back.
        at(t + 1000);
        EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/vorsti"}) << t;
        EXPECT_TRUE(host.quitCalled);
        EXPECT_EQ(host.displayRestores, 1);
        EXPECT_EQ(host.restoredTo.width, 1920);
        EXPECT_EQ(host.restoredTo.height, 1080);
        // Nothing more happens, whatever comes after.
        AnimSkip(cx, t + 2000);
        AnimUnload(cx, t + 2000);
        at(t + 10000);
        EXPECT_EQ(host.startedPrograms.size(), 1u) << t;
        EXPECT_EQ(host.displayRestores, 1);
        EXPECT_EQ(a().Timer1.Tag, tag) << t;
        EXPECT_EQ(a().Text1, text);
        EXPECT_EQ(random.draws, draws) << t;
        EXPECT_EQ(host.calls.size(), 2u);
    }
}

TEST_F(IntroTest, ClosingTheWindowPutsTheDisplayBackAndStartsNoGame) {
    AnimLoad(cx, 0);
    at(5000);
    AnimUnload(cx, 5000);
    EXPECT_TRUE(host.quitCalled);
    EXPECT_EQ(host.displayRestores, 1);
    EXPECT_TRUE(host.startedPrograms.empty());
    at(60000);
    EXPECT_TRUE(host.startedPrograms.empty());
    // Ticks at 2000 and 4000 ran before the window closed at 5000; the frame at 60000 adds none.
    EXPECT_EQ(a().Timer1.Tag, 2);

    // Closed in the pause after a key: the game the player asked for starts
    // at once, and only once.
    g = GameRecord{};
    host = test::RecordingHost{};
    AnimLoad(cx, 0);
    AnimSkip(cx, 300);
    AnimUnload(cx, 400);
    EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/vorsti"});
    EXPECT_EQ(host.displayRestores, 1);
    // This is when the pause after the key would have run out, so a start left pending would show
    // here.
    at(1300);
    EXPECT_EQ(host.startedPrograms.size(), 1u);
}

}  // namespace
}  // namespace vorsti
