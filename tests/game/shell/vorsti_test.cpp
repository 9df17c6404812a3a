/*
 * Exercises the hub screen: highlights under the pointer, the manual link, the status figures, the
 * garage panel, and leaving the game by the quit button or the window's close button. Most tests
 * call a handler with the fixture's `cx` and then compare the record `g` with the calls and
 * messages kept by `host`. The quit tests also need the order of steps across sound, display and
 * file, so they use a context of their own, `qx`, whose host logs everything in one sequence and
 * passes it on to `host`.
 */
#include "game/shell/vorsti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;

// Counts the menu buttons only. `Visa` and the manual link keep their highlight in fields of their
// own and need separate checks.
int LitCount(const GameRecord& g) {
    return int(std::count(g.Vorsti.menuTag.begin(), g.Vorsti.menuTag.end(), true));
}
// The enum value doubles as the index into `menuTag`.
bool Lit(const GameRecord& g, MenuButton b) { return g.Vorsti.menuTag[std::size_t(b)]; }
// One play of the browse sound is the slot chosen, then played once.
const std::vector<std::string> kBrowse = {"soundSetSlot(Alku,5)", "soundPlaySample(Alku,once)"};

TEST_F(GameTest, LoadGivesEveryButtonItsNormalPicture) {
    // Two highlights are lit beforehand, so the load has something to put out.
    g.Vorsti.menuTag[3] = true;
    g.Vorsti.VisaLit = true;
    VorstiLoad(cx);
    EXPECT_EQ(LitCount(g), 0);
    EXPECT_FALSE(g.Vorsti.VisaLit);
    EXPECT_EQ(g.Vorsti.Visa1, "\\kuvat\\visa.jpg");
    EXPECT_EQ(g.Vorsti.Visa2, "\\kuvat\\visa2.jpg");
    EXPECT_EQ(g.Vorsti.Picture1, "\\kuvat\\kalenteri.jpg");
    EXPECT_EQ(g.Vorsti.Picture2, "\\kuvat\\rahataulu.jpg");
    EXPECT_EQ(g.Vorsti.KiskuriBackground, "\\kuvat\\kiskuri.jpg");
    EXPECT_TRUE(host.calls.empty());  // no browse sound for the reset
}

TEST_F(GameTest, MovingAcrossTheMenuPlaysOneBrowseSoundPerNewHighlight) {
    VorstiLoad(cx);
    PointerOverMenuButton(cx, MenuButton::Command1);
    EXPECT_EQ(host.calls, kBrowse);
    // Emptied after each step, so the next comparison covers a single move.
    host.calls.clear();

    // Straight onto the next button: one sound, one button lit.
    PointerOverMenuButton(cx, MenuButton::Command2);
    EXPECT_EQ(host.calls, kBrowse);
    // A count of one shows that lighting Command2 also put out Command1 in the same call, with no
    // trip over the background between them.
    EXPECT_EQ(LitCount(g), 1);
    EXPECT_TRUE(Lit(g, MenuButton::Command2));
    host.calls.clear();

    // More moves over the lit button stay quiet.
    PointerOverMenuButton(cx, MenuButton::Command2);
    PointerOverMenuButton(cx, MenuButton::Command2);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(Lit(g, MenuButton::Command2));
    EXPECT_EQ(LitCount(g), 1);

    // The background puts everything out; the same button then sounds again.
    PointerOverBackground(cx);
    EXPECT_EQ(LitCount(g), 0);
    PointerOverMenuButton(cx, MenuButton::Command2);
    EXPECT_EQ(host.calls, kBrowse);
}

TEST_F(GameTest, HighlightsWorkSilentlyWithEffectsOff) {
    // The setting silences the sound only; all three kinds of highlight must still change.
    g.Alku.Tehosteet = 0;
    PointerOverMenuButton(cx, MenuButton::Lopeta);
    PointerOverVisa(cx);
    PointerOverOhjeet(cx);
    EXPECT_TRUE(Lit(g, MenuButton::Lopeta));
    EXPECT_TRUE(g.Vorsti.VisaLit);
    // The link shows its highlight by point size: 11 when lit, 10 otherwise.
    EXPECT_EQ(g.Vorsti.OhjeetPointSize, 11);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(GameTest, VisaAndManualLinkLightOnceAndGoOutWithTheMenu) {
    PointerOverVisa(cx);
    // The second call finds `Visa` already lit and must add nothing, so the list below still holds
    // one sound.
    PointerOverVisa(cx);
    EXPECT_TRUE(g.Vorsti.VisaLit);
    EXPECT_EQ(host.calls, kBrowse);
    host.calls.clear();

    PointerOverOhjeet(cx);
    PointerOverOhjeet(cx);
    EXPECT_EQ(g.Vorsti.OhjeetPointSize, 11);
    EXPECT_EQ(host.calls, kBrowse);
    host.calls.clear();

    // A menu button puts out `Visa` but leaves the link's size alone.
    PointerOverMenuButton(cx, MenuButton::Command5);
    EXPECT_FALSE(g.Vorsti.VisaLit);
    EXPECT_EQ(g.Vorsti.OhjeetPointSize, 11);
    // The background shrinks the link back.
    PointerOverBackground(cx);
    EXPECT_EQ(g.Vorsti.OhjeetPointSize, 10);
    EXPECT_EQ(LitCount(g), 0);
}

TEST_F(GameTest, ManualLinkOpensTheManualOrExplains) {
    const std::string missing =
        "Ohjekirjaa ei löydetty. Avaa ohjekirja manualisesti pelin pää kansiosta.";
    const std::string cannotOpen =
        "Ohjekirjaa ei voitu avata, koska koneelta ei löytynyt ohjelmaa, joka avaa sen. "
        "Ohjekirja on tiedostossa ";
    // `says` points at one of the two texts above, so the loop can tell the cases apart by
    // address.
    struct Case {
        bool present;
        bool opens;
        const std::string* says;  // nullptr: no message
    };
    // With no file there is nothing to open, so `opens` makes no difference in the last two cases
    // and both give the same text.
    for (const Case c : {Case{true, true, nullptr}, Case{true, false, &cannotOpen},
                         Case{false, true, &missing}, Case{false, false, &missing}}) {
        // A new host and folder for each case: a manual or a message left from the previous round
        // would upset the counts.
        test::RecordingHost h;
        h.openSucceeds = c.opens;
        test::TempFolder d;
        // Spelt as the player's copy may spell it: the message names the
        // file as it is.
        if (c.present) d.write("ohjekirja.HTM", "<html></html>");
        const Folder f(d.path());
        Context x{g, random, h, f};
        OhjeetClicked(x);
        // The click sound comes first in every case, even when the manual turns out to be missing.
        EXPECT_EQ(h.calls,
                  (std::vector<std::string>{"soundSetSlot(Alku,1)", "soundPlaySample(Alku,once)"}));
        // The host gets the game's own spelling of the name, although the file on disk is spelt
        // differently.
        EXPECT_EQ(h.openedDocuments, c.present ? std::vector<std::string>{"/Ohjekirja.htm"}
                                               : std::vector<std::string>{});
        if (!c.says) {
            EXPECT_TRUE(h.messages.empty());
            continue;
        }
        ASSERT_EQ(h.messages.size(), 1u);
        if (c.says == &missing) {
            EXPECT_EQ(h.messages[0].text, missing);
        } else {
            // In C++20 `u8string` returns `char8_t` text, which does not convert to `std::string`;
            // copying through iterators works with either return type.
            const auto where = std::filesystem::absolute(d.path() / "ohjekirja.HTM").u8string();
            EXPECT_EQ(h.messages[0].text,
                      cannotOpen + std::string(where.begin(), where.end()) + ".");
        }
        EXPECT_EQ(h.messages[0].title, "");
    }
}

TEST_F(GameTest, TrophyHeadingExplainsTheGoal) {
    Label8Clicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Kun kaikki 9 pokaalia on voitettu pääsee pelin läpi.");
    EXPECT_EQ(host.messages[0].title, "");
}

// Logs every call to the outside world in one sequence, noting the moment the
// speed-class file appears.
class OrderHost final : public Host {
public:
    // Keeps references only, so the inner host and the folder must outlive this object.
    OrderHost(test::RecordingHost& inner, const Folder& folder) : inner_(inner), folder_(folder) {}
    std::vector<std::string> log;

    // Logged before it is passed on, so a file found at this point was written before the question
    // was asked.
    Answer message(const std::string& t, const std::string& title, Buttons b, Icon i) override {
        note("message");
        return inner_.message(t, title, b, i);
    }
    bool soundInitialise(SoundControl c) override {
        return fwd([&] { return inner_.soundInitialise(c); });
    }
    bool soundSetSlot(SoundControl c, int s) override {
        return fwd([&] { return inner_.soundSetSlot(c, s); });
    }
    bool soundLoadSample(SoundControl c, const std::string& p) override {
        return fwd([&] { return inner_.soundLoadSample(c, p); });
    }
    bool soundPlaySample(SoundControl c, bool l) override {
        return fwd([&] { return inner_.soundPlaySample(c, l); });
    }
    bool soundStopSample(SoundControl c) override {
        return fwd([&] { return inner_.soundStopSample(c); });
    }
    bool soundReleaseSample(SoundControl c) override {
        return fwd([&] { return inner_.soundReleaseSample(c); });
    }
    bool soundSetFrequency(SoundControl c, int hz) override {
        return fwd([&] { return inner_.soundSetFrequency(c, hz); });
    }
    bool musicLoad(SoundControl c, const std::string& p) override {
        return fwd([&] { return inner_.musicLoad(c, p); });
    }
    bool musicPlay(SoundControl c) override {
        return fwd([&] { return inner_.musicPlay(c); });
    }
    bool musicStop(SoundControl c) override {
        return fwd([&] { return inner_.musicStop(c); });
    }
    bool musicReleaseOld(SoundControl c) override {
        return fwd([&] { return inner_.musicReleaseOld(c); });
    }
    bool musicRelease(SoundControl c) override {
        return fwd([&] { return inner_.musicRelease(c); });
    }
    bool openDocument(const std::string& p) override {
        note("openDocument");
        return inner_.openDocument(p);
    }
    bool startProgram(const std::string& p) override {
        note("startProgram");
        return inner_.startProgram(p);
    }
    void quit() override {
        note("quit");
        inner_.quit();
    }
    // Only a query, so it passes through without an entry in the log.
    DisplayMode displayMode() override { return inner_.displayMode(); }
    DisplaySwitch switchDisplay() override {
        note("switchDisplay");
        return inner_.switchDisplay();
    }
    void restoreDisplay(const DisplayMode& before) override {
        note("restoreDisplay");
        inner_.restoreDisplay(before);
    }

private:
    // Looks for the file before logging the call, so "mhz.dat written" lands between the last call
    // before the write and the first one after it. If the file is written after musicRelease, the
    // entry comes just ahead of soundSetSlot(Alku,1). The flag keeps it to one entry.
    void note(const std::string& what) {
        if (!fileSeen_ && folder_.Exists("/data/mhz.dat")) {
            fileSeen_ = true;
            log.push_back("mhz.dat written");
        }
        log.push_back(what);
    }
    // Makes the call first, because the log text is the entry the inner host has just added to its
    // own `calls`, arguments included. This relies on the inner host recording each forwarded
    // call: `back()` on an empty list is undefined. The result goes back to the caller unchanged,
    // so failures set on the inner host still reach the game.
    template <typename F>
    bool fwd(F call) {
        const bool ok = call();
        note(inner_.calls.back());
        return ok;
    }
    test::RecordingHost& inner_;
    const Folder& folder_;
    bool fileSeen_ = false;
};

// The full log of a confirmed quit with music, effects and a changed display. Releasing names only
// the control, so each slot has to be chosen first. That makes two entries for each of the 5 + 11
// slots, 32 in all, and 38 with the four steps before them and the two after.
std::vector<std::string> QuitSequence() {
    std::vector<std::string> s = {"message", "musicStop(Alku)", "musicRelease(Alku)",
                                  "mhz.dat written"};
    for (int slot = 1; slot <= 5; ++slot) {
        s.push_back("soundSetSlot(Alku," + std::to_string(slot) + ")");
        s.push_back("soundReleaseSample(Alku)");
    }
    for (int slot = 1; slot <= 11; ++slot) {
        s.push_back("soundSetSlot(tie," + std::to_string(slot) + ")");
        s.push_back("soundReleaseSample(tie)");
    }
    s.push_back("restoreDisplay");
    s.push_back("quit");
    return s;
}

// Starts from a game in full swing, with each optional step of quitting switched on, so that a
// test can turn off what it does not want.
class QuitTest : public GameTest {
protected:
    void SetUp() override {
        g.Alku.Musiikit = 1;
        g.Alku.Tehosteet = 1;
        g.Resovaihdettu = true;
        // This value is what the quit writes to mhz.dat, as "5" and a line end.
        g.Säädöt.Nopeus = 5;
        g.tie.visible = true;
        g.pitkä.visible = true;
        g.Raha = 1234;
        g.Vorsti.Kuski = "Kalle - Racing team";
    }
    // Declared before `qx`, which takes a reference to it; members are built in the order they are
    // declared.
    OrderHost order{host, folder};
    Context qx{g, random, order, folder};
};

TEST_F(QuitTest, NoLeavesEverythingAsItWas) {
    host.answers = {Answer::No};
    LopetaClicked(qx);
    // One entry is enough to rule out sound, display and quit calls, since each of them would have
    // been logged.
    EXPECT_EQ(order.log, std::vector<std::string>{"message"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Sulje Vorstipeli");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_FALSE(host.quitCalled);
    EXPECT_FALSE(folder.Exists("/data/mhz.dat"));
    EXPECT_TRUE(g.tie.visible);
    EXPECT_TRUE(g.pitkä.visible);
    EXPECT_TRUE(g.Resovaihdettu);
    EXPECT_EQ(g.Raha, 1234);
    EXPECT_EQ(g.Vorsti.Kuski, "Kalle - Racing team");
}

TEST_F(QuitTest, YesDoesEveryStepInOrderAndEnds) {
    host.answers = {Answer::Yes};
    LopetaClicked(qx);
    EXPECT_EQ(order.log, QuitSequence());
    EXPECT_EQ(dir.read("data/mhz.dat"), "5\r\n");
    EXPECT_FALSE(g.tie.visible);
    EXPECT_FALSE(g.pitkä.visible);
    EXPECT_TRUE(host.quitCalled);
}

TEST_F(QuitTest, FailingStepsDoNotStopTheQuit) {
    host.failing = {"musicStop", "musicRelease", "soundSetSlot", "soundReleaseSample"};
    // A plain file named `data` stands where the folder belongs, so mhz.dat cannot be created
    // inside it.
    dir.write("data", "a file where the folder should be");
    // No answer is queued here, so the quit goes ahead on the recording host's default answer.
    LopetaClicked(qx);
    EXPECT_EQ(host.displayRestores, 1);
    EXPECT_TRUE(host.quitCalled);
    EXPECT_EQ(host.messages.size(), 1u);  // only the question: failures pass silently
}

TEST_F(QuitTest, SoundAndDisplayStepsFollowTheSettings) {
    g.Alku.Musiikit = 0;
    g.Alku.Tehosteet = 0;
    g.Resovaihdettu = false;
    LopetaClicked(qx);
    // The speed class is stored whatever the sound and display settings are; only the steps tied
    // to those settings drop out.
    EXPECT_EQ(order.log, (std::vector<std::string>{"message", "mhz.dat written", "quit"}));
}

TEST_F(GameTest, StatusTickShowsMoneyDateAndHorsepower) {
    // A debt keeps its minus sign in the text.
    g.Raha = -2500;
    g.Vuosi = 1990;
    g.Kuukausi = 1;
    g.Viikko = 1;
    g.Hevosvoimat = 153;
    StatusTick(cx);
    EXPECT_EQ(g.Vorsti.Rahatilanne, "-2500");
    // Year, month and week are joined by four blanks and not padded, so the text grows by one
    // character when the month reaches 12.
    EXPECT_EQ(g.Vorsti.Päivämäärä, "1990    1    1");
    EXPECT_EQ(g.Vorsti.HPp, "153");

    g.Raha = 0;
    g.Kuukausi = 12;
    g.Viikko = 4;
    g.Hevosvoimat = 0;
    StatusTick(cx);
    EXPECT_EQ(g.Vorsti.Rahatilanne, "0");
    EXPECT_EQ(g.Vorsti.Päivämäärä, "1990    12    4");
    EXPECT_EQ(g.Vorsti.HPp, "0");
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameTest, StatusTickFillsAnEmptyMoneyBoardEvenAtZero) {
    // An empty board with no money is the awkward start: a tick that compared amounts only, and
    // not the text shown, could take 0 for unchanged and leave the board blank.
    g.Vorsti.Rahatilanne.clear();
    g.Raha = 0;
    StatusTick(cx);
    EXPECT_EQ(g.Vorsti.Rahatilanne, "0");
}

TEST_F(GameTest, GaragePanelCoversTheOtherScreensAndAsksForFigures) {
    // Everything the panel should cover is opened first, so that each false below is a real
    // change.
    g.Kauppa.visible = g.Tekniikka.visible = g.Säädöt.visible = g.spon.visible = true;
    g.Taulukko.visible = g.veikkaus.visible = g.Asetukset.visible = g.Osa.visible = true;
    g.Lehti.visible = true;
    g.Vorsti.työstö = true;
    g.Vorsti.Kiskuri = true;
    g.Vorsti.tpokaali.tag = "1";  // won but not yet on the shelf
    // Kept for comparison: opening the panel must change this counter, by whatever amount.
    const int laskuri = g.Vorsti.laskuri;

    OpenGaragePanel(cx);
    EXPECT_TRUE(g.Vorsti.talli2);
    // The braces copy the flags after the call, so the loop sees the state the panel left behind.
    for (bool shown : {g.Kauppa.visible, g.Tekniikka.visible, g.Säädöt.visible, g.spon.visible,
                       g.Taulukko.visible, g.veikkaus.visible, g.Asetukset.visible, g.Osa.visible,
                       g.Lehti.visible, g.Vorsti.työstö})
        EXPECT_FALSE(shown);
    EXPECT_TRUE(g.Vorsti.Kiskuri);  // the loan shark is not among the covers
    // The trophy whose tag was set comes onto the shelf, while the one without a tag stays hidden.
    EXPECT_TRUE(g.Vorsti.tpokaali.visible);
    EXPECT_FALSE(g.Vorsti.smpokaali.visible);
    EXPECT_NE(g.Vorsti.laskuri, laskuri);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"soundSetSlot(Alku,1)", "soundPlaySample(Alku,once)"}));

    CloseGaragePanel(cx);
    EXPECT_FALSE(g.Vorsti.talli2);
}

}  // namespace
}  // namespace vorsti

namespace vorsti {
namespace {

// What decides is whether the start screen is up: closing there ends the game at once, even with
// the saved games on top of it. On any other screen listed here the question comes first.
TEST_F(QuitTest, TheWindowsCloseButtonAsksWhileAGameIsOnWhateverShows) {
    struct Case {
        const char* showing;
        std::function<void(GameRecord&)> show;
        bool asks;
    };
    // The cases that quit stand last. The folder is shared by all rounds, so a file they wrote
    // would fail the check that No leaves no mhz.dat behind.
    const Case cases[] = {
        {"hub", [](GameRecord& g) { g.Vorsti.visible = true; }, true},
        {"dealership", [](GameRecord& g) { g.Kauppa.visible = true; }, true},
        {"race", [](GameRecord& g) { g.tie.visible = true; }, true},
        {"standings", [](GameRecord& g) { g.Taulukko.visible = true; }, true},
        {"garage panel on the hub",
         [](GameRecord& g) {
             g.Vorsti.visible = true;
             g.Vorsti.talli2 = true;
         },
         true},
        {"start screen", [](GameRecord& g) { g.Alku.visible = true; }, false},
        {"saved games over the start screen",
         [](GameRecord& g) {
             g.Alku.visible = true;
             g.Asetukset.visible = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showing);
        g = GameRecord{};
        // Called by hand because the new record has lost the fixture's settings. It also opens
        // `tie`, which is closed again below so that `show` alone decides what is on screen.
        SetUp();
        g.tie.visible = false;
        g.Alku.visible = false;
        c.show(g);
        // Assigned in place, not replaced by another object, because `order` holds a reference to
        // it.
        host = test::RecordingHost{};
        host.answers = {Answer::No};
        CloseRequested(qx);
        ASSERT_EQ(host.messages.size(), c.asks ? 1u : 0u);
        // A case that asks is answered No and stays in the game; one that does not ask must have
        // ended it already.
        EXPECT_EQ(host.quitCalled, !c.asks);
        if (c.asks) {
            EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
            // No: nothing happened.
            EXPECT_TRUE(host.calls.empty());
            EXPECT_EQ(host.displayRestores, 0);
            EXPECT_FALSE(folder.Exists("/data/mhz.dat"));
        } else {
            // `SetUp` marked the display as changed, so ending without a question must still put
            // it back, once.
            EXPECT_EQ(host.displayRestores, 1);
        }
    }
}

}  // namespace
}  // namespace vorsti
