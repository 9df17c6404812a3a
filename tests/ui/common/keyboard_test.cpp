// The keyboard alone plays the game through the scaled window: Tab reaches
// every control a mouse can use on the screen on top, the focused one wears
// a frame, and Enter or Space does what a click does.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <set>

#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/money/kiskuri.h"
#include "game/money/spon.h"
#include "game/racing/cup.h"
#include "game/racing/maailma.h"
#include "game/racing/osa.h"
#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "game/racing/slip.h"
#include "game/racing/veikkaus.h"
#include "game/shell/asetukset.h"
#include "game/shell/tilasto.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "game/tuning/lehti.h"
#include "game/tuning/machining.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "screen_fixture.h"
#include "stock_car.h"
#include "ui/common/scaled_window.h"

namespace vorsti {
namespace {

// Pictures that take a click but show no pointing hand.
const std::set<QString> kPlainPictures = {
    "Picture1", "Picture2", "Picture3", "Picture4",  "Picture5", "Picture6",
    "Picture7", "Picture8", "Picture9", "Picture10", "veto1",    "veto2",
    "veto3",    "veto4",    "veto5",    "Moottorip", "kansip",   "nokkap",
    "kaasarip", "lootap",   "Peräp",    "Turbop",    "Coolerp",  "pakosarjap",
    "putkip",   "vanteetp", "kumetp",   "Imusarjap", "Alustap",  "Stereot"};

bool InsideQtsOwn(QWidget* w, QWidget* screen) {
    for (QWidget* p = w; p && p != screen; p = p->parentWidget())
        if (p->objectName().startsWith("qt_")) return true;
    return false;
}

// What a mouse can use on a screen: buttons, boxes to type in, lists,
// sliders, and pictures that take a click. The race's "Keskeytä" is left to
// the road's own Esc.
bool MouseCanUse(QWidget* w, QWidget* screen) {
    if (!w->isVisible() || !w->isEnabled() || InsideQtsOwn(w, screen)) return false;
    if (w->objectName() == QString::fromUtf8("Keskeytä")) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSlider*>(w))
        return true;
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->focusPolicy() != Qt::NoFocus;
    if (!qobject_cast<QLabel*>(w)) return false;
    if (screen->objectName() == "veikkaus" || screen->objectName() == "Tekniikka")
        if (kPlainPictures.count(w->objectName())) return true;
    const auto shape = w->cursor().shape();
    return w->testAttribute(Qt::WA_SetCursor) &&
           (shape == Qt::PointingHandCursor || shape == Qt::WhatsThisCursor);
}

struct State {
    const char* name;
    const char* screen;  // on top
    std::function<void(Session&, test::ScriptedRandom&)> reach;
};

void Hub(Session&, test::ScriptedRandom&) {}

using test::Pick;

// An issue of the magazine draws each news item and ad once: the draws differ.
void MagazineDraws(test::ScriptedRandom& random) {
    for (double v : {Pick(2, 4), Pick(17, 30), Pick(1, 6), Pick(1, 3), Pick(23, 29), Pick(4, 6),
                     Pick(24, 29), Pick(1, 6)})
        random.push(v);
}

// Every screen of the game, put up as the game puts it up.
const std::vector<State>& States() {
    static const std::vector<State> table = {
        {"hub", "Vorsti", Hub},
        {"start screen", "Alku",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) {
                 cx.g.Vorsti.visible = false;
                 cx.g.Alku.visible = true;
             });
             StartGame(s);
         }},
        {"garage panel", "Vorsti",
         [](Session& s, test::ScriptedRandom&) { s.act(OpenGaragePanel); }},
        {"machining", "Vorsti", [](Session& s, test::ScriptedRandom&) { s.act(OpenMachining); }},
        {"loan shark", "Vorsti", [](Session& s, test::ScriptedRandom&) { s.act(OpenKiskuri); }},
        {"dealership", "Kauppa", [](Session& s, test::ScriptedRandom&) { s.act(OpenKauppa); }},
        {"parts", "Tekniikka",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) { cx.g.Tekniikka.osat = {"16-v twincam", "Paukkulaakerit"}; });
             s.act(OpenTekniikka);
         }},
        {"car settings", "Säädöt", [](Session& s, test::ScriptedRandom&) { s.act(OpenSäädöt); }},
        {"sponsors", "spon",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) { cx.g.Divisioona = "3"; });
             s.act(OpenSpon);
         }},
        {"standings", "Taulukko", [](Session& s, test::ScriptedRandom&) { s.act(OpenTaulukko); }},
        {"coupon", "veikkaus", [](Session& s, test::ScriptedRandom&) { s.act(OpenVeikkaus); }},
        {"magazine", "Lehti",
         [](Session& s, test::ScriptedRandom& random) {
             MagazineDraws(random);
             s.act([](Context& cx) { cx.g.Divisioona = "3"; });
             s.act(BuyLehti);
         }},
        {"class competitions", "Osa", [](Session& s, test::ScriptedRandom&) { s.act(OpenOsa); }},
        {"world map", "Maailma", [](Session& s, test::ScriptedRandom&) { s.act(OpenMaailma); }},
        {"saved games", "Asetukset",
         [](Session& s, test::ScriptedRandom&) { s.act(OpenAsetuksetFromHub); }},
        {"top ten", "topten", [](Session& s, test::ScriptedRandom&) { s.act(OpenTopten); }},
        {"statistics", "Tilasto",
         [](Session& s, test::ScriptedRandom&) {
             s.act(OpenGaragePanel);
             s.act(OpenTilasto);
         }},
        {"champions' cup", "cup",
         [](Session& s, test::ScriptedRandom&) { s.act(OpenChampionsCup); }},
        {"completion", "Loppu",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) { cx.g.Loppu.visible = true; });
         }},
        {"own car editor", "Edit", [](Session& s, test::ScriptedRandom&) { s.act(OpenEdit); }},
        {"race result", "tie",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) {
                 cx.g.tie.visible = true;
                 cx.g.tie.Tulos = true;
             });
         }},
        {"time slip", "tie",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) {
                 cx.g.tie.visible = true;
                 cx.g.tie.Tulos = true;
             });
             s.act(OpenQuarterMileSlip);
         }},
        {"1000 m result", "pitkä",
         [](Session& s, test::ScriptedRandom&) {
             s.act([](Context& cx) {
                 cx.g.pitkä.visible = true;
                 cx.g.pitkä.Tulos = true;
             });
         }},
    };
    return table;
}

class Keyboard : public test::ScreenTest {
protected:
    void SetUp() override {
        random.fallback = 0.5;
        BuildScreens(session, &stage);
        // Black bars on both sides: the pointer can rest off the stage.
        window.resize(1000, 600);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A fresh game on the hub, then the way to the state.
    void put(const State& s) {
        QTest::mouseMove(window.viewport(), QPoint(5, 5));
        // Every screen down first: each comes up afresh, at its first control.
        session.g() = GameRecord{};
        session.g().Alku.visible = false;
        session.refreshAll();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        random = test::ScriptedRandom{};
        random.fallback = 0.5;
        session.g() = GameRecord{};
        GameRecord& g = session.g();
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        test::ReadyForAQuarterMile(g);
        session.refreshAll();
        s.reach(session, random);
        // The hub's status timer would tick in the middle of one way and not
        // the other: the figures it keeps are shown once, here.
        session.act(StatusTick);
        session.act([](Context& cx) { cx.g.Vorsti.Timer1 = 0; });
        host.messages.clear();
        QApplication::processEvents();
    }

    Screen* top(const State& s) {
        Screen* screen = screenNamed(QString::fromUtf8(s.screen));
        EXPECT_NE(screen, nullptr) << s.screen;
        if (screen) {
            EXPECT_TRUE(screen->isVisible()) << s.name;
        }
        return screen;
    }

    QWidget* focused() { return stage.focusWidget(); }
    // The focus comes to `w` as Tab brings it, from another control.
    void tabTo(QWidget* w) {
        if (w->hasFocus()) w->clearFocus();
        w->setFocus(Qt::TabFocusReason);
    }
    // Where the player aims: a check box on its box.
    QPoint aimAt(QWidget* w) {
        if (!qobject_cast<QCheckBox*>(w)) return centreOf(w);
        return window.fromStage(QPointF(w->mapTo(&stage, QPoint(8, w->height() / 2))));
    }
    void key(Qt::Key k) { QTest::keyClick(&window, k); }

    QPoint centreOf(QWidget* w) {
        return window.fromStage(QPointF(w->mapTo(&stage, QPointF(w->rect().center()))));
    }

    // What the player sees: every visible text, check mark and list line on
    // the stage, and the messages shown.
    QStringList seen() {
        QStringList out;
        for (QWidget* w : stage.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QString at = w->objectName() + "=";
            if (auto* l = qobject_cast<QLabel*>(w)) out << at + l->text();
            if (auto* e = qobject_cast<QLineEdit*>(w)) out << at + e->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                out << at + b->text() + (b->isChecked() ? "*" : "") + (b->isEnabled() ? "" : "-");
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) out << at + l->item(i)->text();
        }
        for (const auto& m : host.messages) out << QString::fromStdString("box=" + m.text);
        return out;
    }

    ScaledWindow window{stage};
};

// The lines one sight has and the other lacks.
std::string Differ(const QStringList& a, const QStringList& b) {
    std::string out;
    for (const QString& line : a)
        if (!b.contains(line)) out += "\n  - " + line.toStdString();
    for (const QString& line : b)
        if (!a.contains(line)) out += "\n  + " + line.toStdString();
    return out;
}

// Tab from the control in focus round the whole screen on top: every control
// the mouse can use there comes up, none from another screen, each with the
// frame over it.
TEST_F(Keyboard, TabWalksEveryScreenAndMarksEachControl) {
    for (const State& s : States()) {
        put(s);
        Screen* screen = top(s);
        if (!screen) {
            continue;
        }
        ASSERT_NE(focused(), nullptr) << s.name;
        EXPECT_TRUE(screen->isAncestorOf(focused())) << s.name << ": the focus is elsewhere";

        std::set<QWidget*> reached;
        for (int i = 0; i < 400 && reached.insert(focused()).second; ++i) {
            QWidget* w = focused();
            EXPECT_TRUE(screen->isAncestorOf(w))
                << s.name << ": Tab left the screen for " << w->objectName().toStdString();
            const auto* mark = w->findChild<QFocusFrame*>(QString(), Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(mark && mark->isVisible() && mark->geometry() == w->rect())
                << s.name << ": no mark on " << w->objectName().toStdString();
            key(Qt::Key_Tab);
        }
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (MouseCanUse(w, screen)) {
                EXPECT_TRUE(reached.count(w))
                    << s.name << ": Tab never reaches " << w->objectName().toStdString();
            }
        }

        // Shift+Tab walks back the same way.
        QWidget* from = focused();
        key(Qt::Key_Tab);
        QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), from) << s.name;
    }
}

// Each kind of control on each screen, pressed by the keyboard and clicked by
// the mouse from the same state, leaves the same game behind.
TEST_F(Keyboard, EnterOrSpaceDoesWhatAClickDoes) {
    for (const State& s : States()) {
        put(s);
        Screen* screen = top(s);
        if (!screen) continue;
        // Of each kind, the first control whose click does something here.
        std::set<std::string> done;
        std::vector<QString> candidates;
        for (QWidget* w : screen->findChildren<QWidget*>())
            if (MouseCanUse(w, screen)) candidates.push_back(w->objectName());
        for (const QString& name : candidates) {
            put(s);
            auto* w = screen->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr);
            const std::string kind = qobject_cast<QCheckBox*>(w)     ? "box"
                                     : qobject_cast<QPushButton*>(w) ? "button"
                                     : qobject_cast<QLabel*>(w)      ? "picture"
                                                                     : "";
            if (kind.empty() || done.count(kind)) continue;
            const QPoint at = aimAt(w);
            QTest::mouseMove(window.viewport(), at);
            const QStringList hovered = seen();
            // The click straight to the control: what comes up next does not
            // find the pointer over it.
            QTest::mouseClick(w, Qt::LeftButton, {},
                              w->mapFrom(&stage, window.mapToScene(at).toPoint()));
            const QStringList clicked = seen();
            if (clicked == hovered) continue;
            done.insert(kind);

            // The focus shows what the pointer shows.
            put(s);
            w = screen->findChild<QWidget*>(name);
            tabTo(w);
            EXPECT_EQ(seen(), hovered)
                << s.name << ": " << name.toStdString() << Differ(hovered, seen());
            key(kind == "button" ? Qt::Key_Return : Qt::Key_Space);
            EXPECT_EQ(seen(), clicked)
                << s.name << ": " << name.toStdString() << Differ(clicked, seen());
        }
        EXPECT_FALSE(done.empty()) << s.name << ": nothing to press";
    }
}

// The hub's whole menu column by the keyboard: each button lights up as the
// focus comes to it, as under the pointer, and Enter opens what a click opens.
TEST_F(Keyboard, EveryMenuButtonOfTheHubPressesByTheKeyboard) {
    // With last season's cup on offer, the whole column shows.
    const State hub{"hub", "Vorsti", [](Session& s, test::ScriptedRandom& random) {
                        s.act([](Context& cx) {
                            cx.g.Vorsti.Cuppi = true;
                            cx.g.Divisioona = "3";
                        });
                        MagazineDraws(random);
                    }};
    for (std::size_t i = 0; i < kMenuButtonCount; ++i) {
        put(hub);
        const auto button = [&] {
            // The menu's buttons are the hub's first fifteen.
            return screenNamed("Vorsti")->findChildren<QPushButton*>(
                QString(), Qt::FindDirectChildrenOnly)[qsizetype(i)];
        };
        QWidget* b = button();
        QTest::mouseMove(window.viewport(), centreOf(b));
        ASSERT_TRUE(session.g().Vorsti.menuTag[i]) << i;
        const QStringList lit = seen();
        QTest::mouseClick(b, Qt::LeftButton);
        const QStringList clicked = seen();

        put(hub);
        b = button();
        tabTo(b);
        EXPECT_TRUE(b->hasFocus()) << b->objectName().toStdString();
        EXPECT_TRUE(session.g().Vorsti.menuTag[i]) << b->objectName().toStdString();
        EXPECT_EQ(seen(), lit) << b->objectName().toStdString() << Differ(lit, seen());
        key(Qt::Key_Return);
        EXPECT_EQ(seen(), clicked) << b->objectName().toStdString() << Differ(clicked, seen());
        EXPECT_NE(clicked, lit) << b->objectName().toStdString() << " did nothing";
    }
}

// Down and Up walk the menu column and go round at its ends; the quit
// button is not in it.
TEST_F(Keyboard, TheArrowsWalkTheHubsMenuColumn) {
    put(States().front());
    Screen* hub = screenNamed("Vorsti");
    auto* first = control<QPushButton>(hub, "Command22");
    auto* second = control<QPushButton>(hub, "Command1");
    auto* last = control<QPushButton>(hub, "Cuppi");
    auto* beforeLast = control<QPushButton>(hub, "Command5");
    first->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), second);
    EXPECT_TRUE(session.g().Vorsti.menuTag[static_cast<int>(MenuButton::Command1)]);
    EXPECT_FALSE(session.g().Vorsti.menuTag[static_cast<int>(MenuButton::Command22)]);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    // The champions' cup is hidden until there is one: the column goes round past it.
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(focused(), beforeLast);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), first);
}

// The focus goes back where the player left it: to the menu button once the
// screen it opened closes, though that screen covered the hub whole; and a
// window coming back after a message box hands it to the screen on top, not
// to the control that had it before the box.
TEST_F(Keyboard, TheFocusComesBackWhereThePlayerLeftIt) {
    put(States().front());
    Screen* hub = screenNamed("Vorsti");
    auto* dealership = control<QPushButton>(hub, "Command1");
    tabTo(dealership);
    key(Qt::Key_Return);
    ASSERT_TRUE(session.g().Kauppa.visible);
    Screen* kauppa = screenNamed("Kauppa");
    ASSERT_NE(kauppa, nullptr);
    EXPECT_TRUE(kauppa->isAncestorOf(focused()));
    session.act(CloseKauppa);
    QApplication::processEvents();
    EXPECT_EQ(focused(), dealership);

    session.act(OpenKauppa);
    QApplication::processEvents();
    ASSERT_TRUE(kauppa->isAncestorOf(focused()));
    // As the window's return after a box does: back to the hub's button.
    hub->show();
    dealership->setFocus(Qt::ActiveWindowFocusReason);
    hub->hide();
    kauppa->raise();
    QApplication::processEvents();
    EXPECT_TRUE(kauppa->isAncestorOf(focused()))
        << (focused() ? focused()->objectName().toStdString() : "nothing");
}

// The race's road keeps the keyboard: Tab leaves it where it is, no frame
// sits on it, and Space is the race's own. Once the result is up, its
// buttons take the focus and Tab moves between them.
TEST_F(Keyboard, TheRoadKeepsTheKeysUntilTheResultIsUp) {
    put(States().front());
    session.act(LaunchQuarterMile);
    Screen* tie = screenNamed("tie");
    ASSERT_TRUE(tie->isVisible());
    QWidget* road = control<QWidget>(tie, "katu");
    EXPECT_EQ(focused(), road);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), road);
    EXPECT_EQ(road->findChild<QFocusFrame*>(), nullptr);
    key(Qt::Key_Space);
    EXPECT_EQ(control<QLabel>(tie, "Voittaja")->text(), QString::fromUtf8("Varaslähtö"));

    session.act([](Context& cx) { cx.g.tie.Tulos = true; });
    auto* close = control<QPushButton>(tie, "Command1");
    EXPECT_EQ(focused(), close);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), control<QPushButton>(tie, "Aikakortti"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), control<QPushButton>(tie, "Uusinta"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), close);
}

// A panel that opens inside the hub takes the focus to its first control and
// gives it back to the menu button when it closes.
TEST_F(Keyboard, APanelTakesTheFocusAndGivesItBack) {
    put(States().front());
    Screen* hub = screenNamed("Vorsti");
    auto* talli = control<QPushButton>(hub, "Command7");
    tabTo(talli);
    key(Qt::Key_Return);
    ASSERT_TRUE(session.g().Vorsti.talli2);
    QWidget* panel = control<QWidget>(hub, "talli2");
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(panel->isAncestorOf(focused())) << focused()->objectName().toStdString();
    auto* close = control<QPushButton>(panel, "Command8");
    tabTo(close);
    key(Qt::Key_Return);
    ASSERT_FALSE(session.g().Vorsti.talli2);
    EXPECT_EQ(focused(), talli);
}

// "Keskeytä" comes up on the road once the opponent is home; the road keeps
// the keyboard, so Enter presses it: a player need not wait for a slow car.
TEST_F(Keyboard, EnterOnTheRoadPressesKeskeyta) {
    put(States().front());
    session.act(LaunchQuarterMile);
    Screen* tie = screenNamed("tie");
    QWidget* road = control<QWidget>(tie, "katu");
    ASSERT_EQ(focused(), road);
    key(Qt::Key_Return);
    EXPECT_FALSE(session.g().tie.Tulos) << "Enter did something before the button was up";
    session.act([](Context& cx) { cx.g.tie.Keskeytä = true; });
    ASSERT_EQ(focused(), road);
    key(Qt::Key_Return);
    EXPECT_TRUE(session.g().tie.Tulos);
    EXPECT_EQ(control<QLabel>(tie, "Voittaja")->text(), QString::fromUtf8("Keskeytit kilpailun"));

    put(States().front());
    session.act(LaunchThousand);
    Screen* pitka = screenNamed("pitkä");
    ASSERT_TRUE(pitka && pitka->isVisible());
    session.act([](Context& cx) { cx.g.pitkä.Keskeytä = true; });
    ASSERT_EQ(focused(), control<QWidget>(pitka, "tie"));
    key(Qt::Key_Return);
    EXPECT_TRUE(session.g().pitkä.Tulos);
}

// F11 switches full screen and back; Esc leaves it where nothing else takes
// Esc, never in a race, whose road takes it for itself.
TEST_F(Keyboard, F11SwitchesFullScreenAndEscLeavesIt) {
    put(States().front());
    key(Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }, 1000));
    key(Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }, 1000));
    key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }, 1000));
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }, 1000));

    session.act(LaunchQuarterMile);
    key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }, 1000));
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
}

}  // namespace
}  // namespace vorsti
