// The window's close button on every main screen: while a game is on it asks
// the hub's quit question, and No leaves the game as it was, a running race
// included; on the start screen the program ends at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "game/cars/kauppa.h"
#include "game/core/news.h"
#include "game/racing/koeajo.h"
#include "game/racing/maailma.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_keys.h"
#include "game/racing/season.h"
#include "game/shell/vorsti.h"
#include "game/tuning/lehti.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "screen_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

// What a close answered No must not change.
struct KeptOnNo {
    // The struct is an aggregate that seen() fills by position, so the order here and the order
    // there must be the same. Two swapped flags would still compile.
    bool alku, hub, kauppa, spon, tekniikka, säädöt, taulukko, asetukset, topten, race, stageShown;
    std::int32_t raha;
    // Race values that a timer tick could move while the question is open. The countdown, for one,
    // must read the same after No as before the close.
    int lähtölaskuri, kierrokset, sinäTop, vastusTop;
    // The timer flags come from the QTimer objects of the race screen, while the result flag comes
    // from the game record.
    bool timer1, timer2, result;
    bool thousand;
    double thousandOpponentTop;
    // The defaulted comparison takes in each member, so a new field is compared without further
    // work. It must also be added to seen(), or it would be zero on both sides and match whatever
    // the game does.
    bool operator==(const KeptOnNo&) const = default;
};

struct CloseCase {
    // Becomes the last part of the test's name in googletest, so it must be unique within its
    // table and hold only letters, digits and underscores.
    const char* name;
    // Brings the screen up, as the player would.
    std::function<void(Session&, Stage&)> show;
    const char* screen;  // the form that must still be up after No
    // False means the close must end the program without a question, and the test then returns
    // before the checks on No.
    bool asks;
};

// googletest finds this through the type's namespace and prints the case by name in failures,
// instead of dumping the struct's bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// The hub up, the start screen gone, as after a new game.
void ShowHub(Session& s) {
    s.act([](Context& cx) {
        cx.g.Alku.visible = false;
        cx.g.Vorsti.visible = true;
    });
}

// The hub's "Varttimailin kilpailu".
void ClickRace(Stage& stage) {
    // The button is looked up under the hub and not under the whole stage, since findChild settles
    // for a match by name and another screen could have a button called the same.
    QWidget* hub = stage.findChild<QWidget*>("Vorsti");
    QTest::mouseClick(hub->findChild<QPushButton*>("Command5"), Qt::LeftButton);
}

// Serves the parameterised test and the plain TEST_F ones alike. GetParam may be called only from
// the former, so SetUp keeps clear of it.
class CloseButton : public test::ScreenTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        // Ties the window's close to the session, so that stage.close() in the tests leads to the
        // host's messages and answers.
        CloseThroughGame(stage, session);
        // Done before a case runs its show function, because several of them go straight to a
        // race.
        test::ReadyForAQuarterMile(session.g());
        // A child widget counts as visible only while its window is shown, so without this each
        // screen flag in seen() would be false.
        stage.show();
    }

    KeptOnNo seen() {
        const GameRecord& g = session.g();
        // A name that finds no screen gives false instead of failing, so a misspelt name here
        // would read as down both before and after.
        auto up = [this](const char* name) {
            const Screen* s = screenNamed(name);
            return s && s->isVisible();
        };
        // A timer that is not found reads as stopped, through the null check where the flags are
        // filled in below.
        const auto* timer1 = screenNamed("tie")->findChild<QTimer*>("Timer1");
        const auto* timer2 = screenNamed("tie")->findChild<QTimer*>("Timer2");
        return {up("Alku"),
                up("Vorsti"),
                up("Kauppa"),
                up("spon"),
                up("Tekniikka"),
                up("Säädöt"),
                up("Taulukko"),
                up("Asetukset"),
                up("topten"),
                up("tie"),
                stage.isVisible(),
                g.Raha,
                g.race.Lähtölaskuri,
                g.tie.Kierrokset,
                g.tie.sinäBox.Top,
                g.tie.vastusBox.Top,
                timer1 && timer1->isActive(),
                timer2 && timer2->isActive(),
                g.tie.Tulos,
                up("pitkä"),
                g.pitkä.vastusBox.Top};
    }
};

TEST_P(CloseButton, AsksWhileAGameIsOnAndNoKeepsEverything) {
    const CloseCase& c = GetParam();
    c.show(session, stage);
    // An ASSERT that fails inside show leaves only that function and not the test, so the screen
    // is checked again here before anything is closed.
    ASSERT_TRUE(screenNamed(c.screen)->isVisible());
    // Nothing in this test runs the event loop between this reading and the close. Ticks that
    // could upset the values therefore come while the question is open.
    const KeptOnNo before = seen();
    // Bringing the screen up may have left messages of its own; the count of one below must cover
    // the quit question alone.
    host.messages.clear();

    // The question stays open for a while, as a player would take: timers
    // fire meanwhile.
    host.answers = {Answer::No};
    // qWait keeps the event loop running for 150 ms, so a race timer that was still active would
    // fire and change the countdown or the cars' places. Without the wait the comparison after No
    // would prove little.
    host.whileOpen = [] { QTest::qWait(150); };
    stage.close();

    if (!c.asks) {
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(host.quitCalled);
        return;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(host.messages[0].title, "Sulje Vorstipeli");
    EXPECT_FALSE(host.quitCalled);
    EXPECT_TRUE(stage.isVisible());
    EXPECT_TRUE(before == seen());

    // And the game goes on from there: a running race counts on.
    if (before.timer2) {
        // Equal values alone would also fit a race that stays frozen after No. The count is
        // therefore read again and must rise; qWaitFor returns as soon as it does and gives up
        // after 5 seconds.
        const int count = session.g().race.Lähtölaskuri;
        EXPECT_TRUE(QTest::qWaitFor([&] { return session.g().race.Lähtölaskuri > count; }, 5000));
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainScreens, CloseButton,
    ::testing::Values(
        CloseCase{"StartScreen", [](Session& s, Stage&) { StartGame(s); }, "Alku", false},
        CloseCase{"Hub", [](Session& s, Stage&) { ShowHub(s); }, "Vorsti", true},
        CloseCase{"Dealership",
                  [](Session& s, Stage&) {
                      s.act([](Context& cx) { cx.g.Alku.visible = false; });
                      s.act(OpenKauppa);
                  },
                  "Kauppa", true},
        CloseCase{"OwnCarEditor",
                  [](Session& s, Stage& stage) {
                      s.act([](Context& cx) { cx.g.Alku.visible = false; });
                      s.act(OpenKauppa);
                      QWidget* kauppa = stage.findChild<QWidget*>("Kauppa");
                      QTest::mouseClick(kauppa->findChild<QPushButton*>("Command36"),
                                        Qt::LeftButton);
                  },
                  "Edit", true},
        CloseCase{"Sponsors",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Command4"), Qt::LeftButton);
                  },
                  "spon", true},
        CloseCase{"PartsScreen",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      s.act(OpenTekniikka);
                  },
                  "Tekniikka", true},
        // The test drive of a turbo open over the parts screen.
        CloseCase{"TestDrive",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      // The car, the money, the tyres and the list of offers are all in place
                      // before the parts screen opens, and the offer is chosen before the test
                      // drive starts.
                      s.act([](Context& cx) {
                          test::FitStockMosse(cx.g);
                          cx.g.Raha = 5000;
                          cx.g.Rengaskunto = 10;
                          cx.g.Tekniikka.Combo[7].items = {"Japanilainen pikkuturbo", "Garret 1"};
                      });
                      s.act(OpenTekniikka);
                      s.act([](Context& cx) { ChooseOffer(cx, PartCategory::Turbo, 1); });
                      s.act(OpenPartKoeajo);
                      // The parts screen is up with or without the test drive, so the name checked
                      // by the test cannot tell them apart. These checks on the record and the
                      // panel do.
                      ASSERT_TRUE(s.g().Koeajo.open);
                      QWidget* panel = stage.findChild<QWidget*>("Tekniikka")
                                           ->findChild<QWidget*>("KoeajoPaneeli");
                      ASSERT_NE(panel, nullptr);
                      ASSERT_FALSE(panel->isHidden());
                  },
                  "Tekniikka", true},
        CloseCase{"Standings",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      s.act(OpenTaulukko);
                  },
                  "Taulukko", true},
        CloseCase{"BettingCoupon",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Command29"), Qt::LeftButton);
                  },
                  "veikkaus", true},
        CloseCase{"SavedGames",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Command22"), Qt::LeftButton);
                  },
                  "Asetukset", true},
        CloseCase{"TopTen",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      s.act(OpenGaragePanel);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Command17"), Qt::LeftButton);
                  },
                  "topten", true},
        CloseCase{"Statistics",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      s.act(OpenGaragePanel);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Tilastot"), Qt::LeftButton);
                  },
                  "Tilasto", true},
        CloseCase{"ChampionsCup",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      s.act([](Context& cx) { cx.g.Vorsti.Cuppi = true; });
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Cuppi"), Qt::LeftButton);
                  },
                  "cup", true},
        CloseCase{"ClassCompetitions",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("command"), Qt::LeftButton);
                  },
                  "Osa", true},
        CloseCase{"WorldMap",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      s.act([](Context& cx) {
                          VorstiState& v = cx.g.Vorsti;
                          for (TaggedPicture* t : {&v.Pikkupokaali, &v.Tunepokaali,
                                                   &v.Historicpokaali, &v.Etupokaali,
                                                   &v.Takapokaali})
                              t->set(true, "1");
                      });
                      // Opened by its own rule once the five trophies above are set, unlike the
                      // end screen in the next case, which comes up from a status tick.
                      s.act(OpenMaailma);
                  },
                  "Maailma", true},
        CloseCase{"Completion",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      s.act([](Context& cx) {
                          // The pointers lead into the record itself, so set() changes the game's
                          // own trophies and not copies.
                          for (TaggedPicture* t : cx.g.Vorsti.trophies()) t->set(true, "1");
                      });
                      // No call opens the end screen directly: the tick is run with the trophies
                      // set, and the screen must come up from that.
                      s.act(StatusTick);
                  },
                  "Loppu", true},
        CloseCase{"CarSettings",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      s.act(OpenSäädöt);
                  },
                  "Säädöt", true},
        CloseCase{"Magazine",
                  [](Session& s, Stage&) {
                      ShowHub(s);
                      // Takes the record and not the context, hence the wrapper. Publishing the
                      // rumour is what brings the magazine up.
                      s.act([](Context& cx) { PublishRumour(cx.g, "Huhu"); });
                  },
                  "Lehti", true},
        CloseCase{"RaceAtTheLights",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      ClickRace(stage);
                      // The wait lets the real timer run the countdown, so the close falls in the
                      // middle of it. The replay case below counts up to 80 before it drives, so
                      // at 30 the count still has some way to go, which the check after No relies
                      // on.
                      ASSERT_TRUE(
                          QTest::qWaitFor([&] { return s.g().race.Lähtölaskuri >= 30; }, 5000));
                  },
                  "tie", true},
        CloseCase{"RaceResultPanel",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      ClickRace(stage);
                      QWidget* road = stage.findChild<QWidget*>("katu");
                      // Escape ends the race at once and puts up its result. The screen is the
                      // same as at the lights, so the next check is what shows that the result is
                      // there.
                      QTest::keyPress(road, Qt::Key_Escape);
                      ASSERT_TRUE(s.g().tie.Tulos);
                  },
                  "tie", true},
        CloseCase{"ThousandAtTheGreen",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      QWidget* hub = stage.findChild<QWidget*>("Vorsti");
                      QTest::mouseClick(hub->findChild<QPushButton*>("Command23"), Qt::LeftButton);
                      // This countdown is waited for only up to 6, far less than the 30 of the
                      // other race.
                      ASSERT_TRUE(
                          QTest::qWaitFor([&] { return s.g().race.Lähtölaskuri >= 6; }, 5000));
                  },
                  "pitkä", true},
        // The replay over a race's result, playing.
        CloseCase{"RaceReplay",
                  [](Session& s, Stage& stage) {
                      ShowHub(s);
                      ClickRace(stage);
                      // Held as a reference, so the loop conditions below read what each tick has
                      // just changed.
                      GameRecord& g = s.g();
                      // The ticks are called by hand, which takes no real time and does not depend
                      // on the event loop. The check on the timer ends the loop if the countdown
                      // stops before 80, where the count alone could loop for ever.
                      while (g.race.Lähtölaskuri < 80 && g.tie.Timer2.running())
                          s.act(PreStartTick);
                      // The keys go straight to the race's key rule, so no widget needs the
                      // keyboard focus.
                      for (int i = 0; i < 20; ++i)
                          s.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Up); });
                      s.act([](Context& cx) { RaceKeyDown(cx, RaceKey::Space); });
                      // The limit of 5000 ticks makes a race that never finishes fail at the check
                      // below instead of hanging the test run.
                      for (int i = 0; i < 5000 && !g.tie.Tulos && g.tie.Timer1.running(); ++i)
                          s.act(RaceTick);
                      ASSERT_TRUE(g.tie.Tulos);
                      QWidget* race = stage.findChild<QWidget*>("tie");
                      QTest::mouseClick(race->findChild<QPushButton*>("Uusinta"), Qt::LeftButton);
                      // The result is already up by now, so without this check the case could pass
                      // as a second RaceResultPanel.
                      ASSERT_TRUE(g.tie.slip.replay.playing);
                  },
                  "tie", true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(CloseButton, YesFromTheDealershipEndsTheGame) {
    GameRecord& g = session.g();
    g.Alku.visible = false;
    session.act(OpenKauppa);
    // Must be set before the close, which asks its question and takes the answer within the one
    // call.
    host.answers = {Answer::Yes};
    stage.close();
    EXPECT_TRUE(host.quitCalled);
    // The quit flag alone would not show that this file is there once the game has ended.
    EXPECT_TRUE(folder.Exists("/data/mhz.dat"));
}

// The keys panel over the car settings, from its button there.
void ShowKeysPanel(Session& s, Stage& stage) {
    // Has the same signature as CloseCase::show, so the table below takes it as it stands and the
    // last test can call it too.
    ShowHub(s);
    s.act(OpenSäädöt);
    QWidget* säädöt = stage.findChild<QWidget*>(QString::fromUtf8("Säädöt"));
    // The case table has a screen of the same name, so the lookup asks for a push button.
    QTest::mouseClick(säädöt->findChild<QPushButton*>(QString::fromUtf8("Näppäimet")),
                      Qt::LeftButton);
}

// A second table for the same test body. Its prefix must differ from MainScreens, as googletest
// needs a separate name for each table of a fixture.
INSTANTIATE_TEST_SUITE_P(
    KeysPanel, CloseButton,
    ::testing::Values(CloseCase{"KeysPanel", ShowKeysPanel, "Näppäimet", true},
                      CloseCase{"KeysPanelWaitingForAKey",
                                [](Session& s, Stage& stage) {
                                    ShowKeysPanel(s, stage);
                                    QWidget* panel =
                                        stage.findChild<QWidget*>(QString::fromUtf8("Näppäimet"));
                                    QTest::mouseClick(panel->findChild<QPushButton*>("Vaihda"),
                                                      Qt::LeftButton);
                                    // Both cases name the same screen, so this check is what sets
                                    // the waiting panel apart from the idle one.
                                    ASSERT_TRUE(s.g().Näppäimet.odottaa);
                                },
                                "Näppäimet", true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(CloseButton, NoWhileTheKeysPanelWaitsKeepsItWaiting) {
    // Qt reports a focus widget only while one of the program's windows is active, and the focus
    // check near the end needs one.
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    ShowKeysPanel(session, stage);
    session.act(BeginKeyChange);
    host.answers = {Answer::No};
    stage.close();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(session.g().Näppäimet.odottaa);
    // Still the default keys, so neither the question nor its answer was taken for the new key.
    EXPECT_EQ(session.g().näppäimet, RaceKeys{});
    // The key pressed next is still the new one.
    QWidget* waiting = stage.findChild<QWidget*>("Odotus");
    // keyClick delivers to the widget it is given whether or not that has the focus. A player's
    // key goes to the focus widget, so the focus has to be checked on its own.
    ASSERT_EQ(QApplication::focusWidget(), waiting);
    QTest::keyClick(waiting, Qt::Key_Return);
    // The first key after the No ends up as the launch key, with Qt's Key_Return stored as the
    // game's Enter.
    EXPECT_EQ(session.g().näppäimet.of(RaceAction::Launch), KeyCode::Enter);
}

}  // namespace
}  // namespace vorsti
