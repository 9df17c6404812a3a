// Builds every screen of the game, as the program does, and checks that each
// one stands up with its named controls, each of them readable by a screen
// reader: a label is heard as the text it shows, its tip as its description.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/money/kiskuri.h"
#include "game/racing/cup.h"
#include "game/racing/koeajo.h"
#include "game/tuning/koeajo.h"
#include "game/racing/maailma.h"
#include "game/racing/osa.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_keys.h"
#include "game/shell/tilasto.h"
#include "game/tuning/lehti.h"
#include "game/tuning/machining.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/money/spon.h"
#include "game/racing/season.h"
#include "game/racing/slip.h"
#include "game/racing/replay.h"
#include "game/racing/veikkaus.h"
#include "game/shell/alku.h"
#include "game/shell/asetukset.h"
#include "game/shell/loppu.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "stock_car.h"
#include "temp_folder.h"
#include "ui/common/accessible.h"
#include "ui/common/screen.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace vorsti {
namespace {

// The controls each screen must have, by name.
const std::map<QString, QStringList>& ExpectedControls() {
    // The table is built on the first call and handed out by reference, so an iterator from find
    // stays good for the whole run. Screen and control names must match objectName to the letter,
    // case and ä included. The same control name, such as Command1, stands in many screens, so a
    // name means something only together with its screen. Long numbered rows are given by their
    // ends: Paikka1 and Paikka10 stand for the row between them.
    static const std::map<QString, QStringList> table = {
        {"Alku", {"Nimi",       "Label2",   "Label1",    "Taso",     "Vaikeus",  "Label3",
                  "Vuosilista", "Label4",   "Vuosiluku", "Label5",   "Musiikit", "Tehosteet",
                  "Reso",       "Command1", "Command2",  "Command3", "Command4", "Lataa",
                  "Palkki",     "text",     "text1",     "Label6"}},
        {"Kauppa",
         {"Picture1", "Picture42", "Picture102", "Mopo", "Mopoauto", "Murre", "Traktori", "Oma",
          "Auto", "Label1", "text1", "maksaa", "Label2", "txt_raha", "Command19", "Command36",
          "Command6"}},
        {"Edit", {"Command2", "Moottori", "Command3", "Kansi",     "Command4",  "Kaasutin",
                  "Command5", "Loota",    "Command6", "Turbo",     "Command7",  "Cooler",
                  "Command8", "Veto",     "Command9", "Paino",     "Label1",    "Hinta",
                  "Label2",   "File1",    "omaauto",  "Command10", "Command11", "Command1"}},
        {"spon", {"Label1",    "Picture39", "Picture40", "Picture1", "Picture53", "Picture3",
                  "yksi",      "logo",      "Logokuva",  "Label8",   "maksu",     "Command18",
                  "Command17", "Tankkaa",   "Picture6",  "Bensa",    "Label3",    "Bensasopimus",
                  "Command2",  "NOS",       "Label4",    "Picture8", "Command16"}},
        {"tie",
         {"tausta", "katu", "Keskeytä", "Tulos", "Voittaja", "Loppuaika", "Palkinto", "Reaktio",
          "Huippunopeus2", "Ennätysaika", "Ennätysnopeus", "Rikki", "Command1", "Aikakortti",
          "AikakorttiPaneeli", "Nopeuskäyrä", "TallennaKuvana", "SuljeAikakortti"}},
        {"pitkä",
         {"tie",
          "valo1",
          "valo2",
          "valo3",
          "matka",
          "Kaasua",
          "Keskeytä",
          "Tulos",
          "Voittaja",
          "Loppuaika",
          "Palkinto",
          "Reaktio",
          "Huippunopeus",
          "Ennätysaika",
          "Ennätysnopeus",
          "Rikki",
          "Command1",
          "Aikakortti",
          "AikakorttiPaneeli",
          "Nopeuskäyrä",
          "TallennaKuvana",
          "SuljeAikakortti"}},
        {"Taulukko",
         {"Label5", "divisioona", "aika", "Label9", "divisioonat", "aikat", "Paikka1", "Paikka10",
          "Taikka1", "Taikka10", "vastus", "Vastus2", "vastusnimi", "Command16", "Sabo",
          "Command13"}},
        {"veikkaus",
         {"Label1", "Picture1", "Picture2", "Picture10", "k1", "k10", "veto1", "veto5", "Veto",
          "Command2", "Command3", "voitto", "Command5", "Command4", "Command1", "Command6"}},
        {"cup",
         {"Otsikko", "Label1", "Label2", "Label16", "Label17", "Label24", "Label25", "Label29",
          "Label30", "Label31", "Label32", "ajo", "palkinto", "commandbox", "Command2", "Command1",
          "Command3"}},
        {"Osa",
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command7", "Text1", "Label1",
          "Maksaa", "Label2", "HPRaja", "Osallistu", "Command8", "Command6", "kaara"}},
        {"Maailma",
         {"Englanti", "USA", "Saksa", "Ranska", "Venäjä", "Maailmacup", "Nimi", "Label1", "HPRaja",
          "Label3", "Maksaa", "Lippu", "Command1"}},
        {"Asetukset",
         {"Command2", "Label1", "savenimi", "Command1", "Label2", "File1", "nimesi", "car",
          "rahasi", "Label3", "hpsi", "Label5", "divari", "Command5", "Command4", "Command6",
          "Command3", "Tyhjä"}},
        {"Loppu", {"Lopputext", "Command21", "Command20"}},
        {"Tilasto",
         {"Label1", "Label4", "Label5", "parasReaktio", "keskiReaktio", "varaslähdöt", "Label2",
          "tulos1", "tulos5", "Label3", "aika1", "aika10", "muut", "Command2", "Command1"}},
        {"topten",
         {"Label3", "Label9", "Label10", "Label16", "Label1", "Label2", "n1", "n10", "p1", "p10",
          "Label7", "Nimesi", "Pisteesi", "Label4", "Command2", "Command1"}},
        {"Säädöt",
         {"säätö1",     "säätö2",     "maavara1",   "maavara2",      "Tausta",         "Picture38",
          "bsäätö",     "bar",        "jakaja",     "teksti",        "Nopeus",         "Etupaine",
          "Takapaine",  "Eturengas",  "Takarengas", "Etupainesäätö", "Takapainesäätö", "Label9",
          "Check1",     "Check2",     "Check3",     "Text1",         "Seos",           "Suutin",
          "Ilovarmuus", "Välitykset", "Välitys",    "Command30",     "Command1"}},
        {"Tekniikka",
         {"Label1",    "Moottorip", "kansip",     "nokkap",   "kaasarip",   "lootap",   "Peräp",
          "Turbop",    "Coolerp",   "pakosarjap", "putkip",   "vanteetp",   "kumetp",   "Imusarjap",
          "Alustap",   "Stereot",   "Combo1",     "Combo2",   "Combo3",     "Combo4",   "Combo5",
          "Combo6",    "Combo7",    "Combo8",     "Combo9",   "Combo10",    "Combo11",  "Combo12",
          "Combo13",   "Combo14",   "Kuva",       "osat",     "automaatti", "Command6", "Command28",
          "Kysymys",   "Label2",    "Label3",     "Hinnalla", "Command30",  "text2",    "hinta",
          "Command10", "Command25", "Command9"}},
        {"Vorsti",
         {"Command22",      "Command1",   "Command2",    "Command3",     "Command26",
          "Command4",       "Command7",   "Command12",   "Command29",    "Command19",
          "command",        "Command23",  "Command5",    "Cuppi",        "Lopeta",
          "Picture1",       "Päivämäärä", "Visa",        "Picture2",     "Rahatilanne",
          "Ohjeet",         "talli2",     "työstö",      "Kiskuri",      "Kuski",
          "Auto",           "HPp",        "Väli",        "Paino",        "Pito",
          "Kulutus",        "tarra",      "Sponsori",    "voitto",       "tappio",
          "Taso",           "Huijari",    "kirja",       "smpokaali",    "tpokaali",
          "topfuelpokaali", "cuppokaali", "MMPokaali",   "Pikkupokaali", "Historicpokaali",
          "Takapokaali",    "Etupokaali", "Tunepokaali", "Label8",       "Command8",
          "Label6",         "talli",      "Label7",      "valittu",      "Command27",
          "Command18",      "tasapaino",  "avarrettu",   "putsari",      "venttiilit",
          "laskettu",       "männät",     "ahto",        "sips",         "lukko",
          "kartaani",       "kori",       "kytkin",      "vauhtipyörä",  "rajoitin",
          "Välitys",        "ilokaasu",   "Command11",   "Label13",      "laina1",
          "laina2",         "laina3",     "Laina",       "Command37",    "Command31",
          "editoi",         "valittu2",   "File1",       "autokuva",     "Command32",
          "Command33",      "Command34",  "Command35",   "Tilastot"}},
        {"Lehti",
         {"Text1", "kuva", "Command5", "Command2", "Command1", "Myyntipalsta", "Myynti", "Osa",
          "Hinta", "Postimaksu", "Yhteensä", "Command3", "Ostopalsta", "Osat", "Yhteishinta",
          "Command4"}},
    };
    // A control that a screen has but the table leaves out causes no failure; a name listed here
    // that the screen lacks does.
    return table;
}

// Sorts out the widgets the player reads or works from panels and plain containers. A label counts
// only while it has text, so the answer for the same label can change as the game changes its
// text. Scroll bars are sliders to Qt and pass too, which is why ExpectOnTheBus also asks
// PartOfAQtControl.
bool PlayerFacing(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QListWidget*>(w) ||
           (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty());
}

// When the screens are built: all before the start (as these tests mostly
// do), each at its first opening, or each at its opening unless the game
// prepared it first while the player looked at the hub (as the program does).
enum class Built { UpFront, AtOpening, OnTheHub };

// Gives googletest the ending of each parameterised test's name. The endings must differ from one
// another and hold only letters, digits and underscores, so a new way of building needs its own
// case here.
std::string BuiltName(const ::testing::TestParamInfo<Built>& info) {
    switch (info.param) {
        case Built::UpFront: return "UpFront";
        case Built::AtOpening: return "AtOpening";
        case Built::OnTheHub: return "OnTheHub";
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of a function that must return a string.
    return "Unknown";
}

// Every screen built on one stage, the game started.
class AllScreens : public ::testing::Test {
protected:
    // The members below are constructed before this body runs, so the stage and the session are
    // ready to use here. The screens are built or offered before StartGame, so the start already
    // has them to show.
    explicit AllScreens(Built built = Built::UpFront) : built_(built) {
        random.fallback = 0.5;
        if (built == Built::UpFront)
            BuildScreens(session, &stage);
        else
            OfferScreens(session, &stage);
        StartGame(session);
    }
    // The hub is up: the game builds the rest of its screens, if it does.
    void atTheHub() {
        // In the other two ways the call does nothing, so a shared test body can call it at the
        // hub without asking which way it runs.
        if (built_ != Built::OnTheHub) return;
        // The call itself does the work and tells by its result whether to go on, hence the empty
        // body. The check after the loop catches a loop that ended with screens still unbuilt.
        while (session.buildNextScreen()) {
        }
        EXPECT_TRUE(session.everyScreenBuilt());
    }
    // The order of the members matters, as they are initialised from the top down: folder reads
    // the path of dir, and session takes folder, host and random. They are destroyed from the
    // bottom up, so the stage goes while the session is still there.
    const Built built_;
    test::TempFolder dir;
    const Folder folder{dir.path()};
    test::RecordingHost host;
    test::ScriptedRandom random;
    Session session{folder, host, random};
    Stage stage;
};

// Runs with the fixture's default, all screens built before the start, and looks at them straight
// after StartGame. A control must therefore exist and have its name before its screen is opened
// for the first time.
TEST_F(AllScreens, EveryScreenBuildsWithItsNamedControls) {
    QStringList built;
    for (Screen* s : session.screens()) built << s->objectName();
    for (const auto& [name, controls] : ExpectedControls()) {
        // A missing screen ends the test here, since the control checks below walk the built
        // screens and would pass over it in silence.
        ASSERT_TRUE(built.contains(name)) << "screen " << name.toStdString() << " is not built";
    }
    EXPECT_EQ(built.size(), static_cast<qsizetype>(session.screens().size()));

    for (Screen* s : session.screens()) {
        const auto it = ExpectedControls().find(s->objectName());
        // A screen without an entry in the table is not an error; its controls still go through
        // the name check below.
        if (it != ExpectedControls().end()) {
            for (const QString& control : it->second)
                EXPECT_NE(s->findChild<QWidget*>(control), nullptr)
                    << s->objectName().toStdString() << "." << control.toStdString();
        }
        // The search goes down through all levels of children. Widgets without an object name and
        // Qt's inner parts, whose names begin with qt_, are passed over, as the screens did not
        // name them.
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !PlayerFacing(w))
                continue;
            EXPECT_FALSE(SpokenName(w).isEmpty())
                << s->objectName().toStdString() << "." << w->objectName().toStdString()
                << " has no accessible name";
        }
    }
}

// What a screen reader hears on every screen, in the state the game is in:
// each label with text is named by that text and described by its tip, each
// text box hands over its text, and everything that takes a click is named.
void ExpectOnTheBus(const Session& session, QWidget& stage, const char* state);

// Checks the window from two sides: ExpectOnTheBus looks at what can be seen now, then the loops
// here go through every built screen, the hidden ones as well, because findChildren takes no
// notice of visibility. A screen not yet built is not covered, so a test must open it first. The
// state text goes into the failure messages, since the same control is checked in many states.
void ExpectReadable(const Session& session, QWidget& stage, const char* state) {
    ExpectOnTheBus(session, stage, state);
    for (Screen* s : session.screens()) {
        const std::string where = std::string(state) + ": " + s->objectName().toStdString() + ".";
        for (QLabel* l : s->findChildren<QLabel*>()) {
            // An empty label shows nothing to read, so it may go without a name; it comes under
            // the check as soon as the game gives it text.
            if (l->text().isEmpty()) continue;
            EXPECT_EQ(SpokenName(l), l->text()) << where << l->objectName().toStdString();
            // Holds in both directions: a label without a tip must have an empty description too.
            EXPECT_EQ(SpokenDescription(l), l->toolTip()) << where << l->objectName().toStdString();
        }
        for (QLineEdit* e : s->findChildren<QLineEdit*>()) {
            // A text box has two separate things to say, what it is for and what is in it. The
            // content may be empty, the name may not.
            EXPECT_EQ(SpokenText(e), e->text()) << where << e->objectName().toStdString();
            EXPECT_FALSE(SpokenName(e).isEmpty()) << where << e->objectName().toStdString();
        }
        for (QWidget* w : s->findChildren<QWidget*>()) {
            // Besides buttons, a widget with the pointing hand as its cursor counts as clickable,
            // such as a picture label. WA_SetCursor must be asked first: a widget without a cursor
            // of its own reports its parent's, so the plain children of a clickable panel would
            // otherwise be taken for clickable.
            const bool clickable = qobject_cast<QAbstractButton*>(w) ||
                                   (w->testAttribute(Qt::WA_SetCursor) &&
                                    w->cursor().shape() == Qt::PointingHandCursor);
            if (clickable) {
                EXPECT_FALSE(SpokenName(w).isEmpty())
                    << where << w->objectName().toStdString() << " takes a click but has no name";
            }
        }
    }
}

// Looks for the control inside one screen, as names repeat between screens. The result is null
// both when the screen is not built yet and when it has no such control, so with screens built at
// their openings the call belongs after the opening. The names are read as UTF-8 because many
// contain ä or ö. The widget stays the screen's.
QWidget* Find(const Session& session, const char* screen, const char* control) {
    for (Screen* s : session.screens())
        if (s->objectName() == QString::fromUtf8(screen))
            return s->findChild<QWidget*>(QString::fromUtf8(control));
    return nullptr;
}

// The tree a screen reader walks: from the window's interface down by
// child(i), as the accessibility bus hands it out.
void Walk(QAccessibleInterface* i, std::vector<QAccessibleInterface*>& out, int depth = 0) {
    // Adds an interface before its children, so out lists the tree from the top down. A null or
    // invalid interface ends its branch, and the depth limit ends a walk over a tree that leads
    // back into itself. The interfaces belong to Qt: they are not to be deleted, and they serve
    // only as long as their widgets live.
    if (!i || !i->isValid() || depth > 64) return;
    out.push_back(i);
    for (int c = 0; c < i->childCount(); ++c) Walk(i->child(c), out, depth + 1);
}

// The widget an interface stands for, or for an item of a list the list.
QWidget* WidgetOf(QAccessibleInterface* i) {
    // An item of a list may have no object of its own, so the search climbs through the parents
    // until one is a widget. The cast gives null for a null object, and an interface with no
    // widget above it gives null in the end.
    for (; i; i = i->parent())
        if (auto* w = qobject_cast<QWidget*>(i->object())) return w;
    return nullptr;
}

// A list's own scroll bar, a box's own buttons: a reader goes through the
// control they belong to.
bool PartOfAQtControl(QWidget* w, QWidget* screen) {
    // Begins with the widget itself and stops before the screen, so the screen's own name plays no
    // part. A scroll bar inside a container named qt_scrollarea_hcontainer is caught by its
    // parent's name.
    for (; w && w != screen; w = w->parentWidget())
        if (w->objectName().startsWith("qt_")) return true;
    return false;
}

// Shown, and not on a screen that lies whole under another one shown over it.
bool Seen(QWidget* w, QWidget& stage) {
    // Qt calls a widget visible only when its parents up to the window are shown too. Until
    // stage.show() has been called nothing counts as seen, and ExpectOnTheBus would have no
    // control to check.
    if (!w->isVisible()) return false;
    // Climbs to the ancestor that is a direct child of the stage, for only those are stacked
    // against each other as screens.
    QWidget* screen = w;
    while (screen->parentWidget() && screen->parentWidget() != &stage)
        screen = screen->parentWidget();
    // Qt keeps the children of a widget in stacking order, the later above the earlier, so only
    // those after the screen can cover it. With the screen at index 3 of 5 the loop looks at index
    // 4 alone. A widget outside the stage gives index -1, the loop starts at 0, and the test i > 0
    // leaves it uncovered.
    const QObjectList& stack = stage.children();
    for (qsizetype i = stack.indexOf(screen) + 1; i > 0 && i < stack.size(); ++i) {
        auto* over = qobject_cast<QWidget*>(stack[i]);
        // Both rectangles are in the stage's coordinates. Only a full cover hides: a screen of the
        // same size and place does, a smaller panel over the middle does not, and the controls
        // beside or beneath that panel still count as seen.
        if (over && over->isVisible() && over->geometry().contains(screen->geometry()))
            return false;
    }
    return true;
}

// Every control the player can see is reached from the window with its
// place inside the window, and nothing the player cannot see says it shows.
void ExpectOnTheBus(const Session& session, QWidget& stage, const char* state) {
    // The tree is collected once and used in both directions: first from the widgets to the tree,
    // then from the tree back to the widgets.
    std::vector<QAccessibleInterface*> tree;
    Walk(QAccessible::queryAccessibleInterface(&stage), tree);
    std::set<QObject*> reached;
    // Interfaces without an object put a null into the set, which matches no widget.
    for (QAccessibleInterface* i : tree) reached.insert(i->object());
    // An interface gives its place in coordinates of the whole desktop, so the window's rectangle
    // has to be moved there before the two can be compared.
    const QRect window(stage.mapToGlobal(QPoint(0, 0)), stage.size());
    for (Screen* s : session.screens()) {
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (!Seen(w, stage) || PartOfAQtControl(w, s) || !PlayerFacing(w)) continue;
            // The class and the spoken name are part of the message because a widget found here
            // may have no object name to tell it by.
            const std::string where = std::string(state) + ": " + s->objectName().toStdString() +
                                      "." + w->objectName().toStdString() + " (" +
                                      w->metaObject()->className() + " " +
                                      SpokenName(w).toStdString() + ")";
            // Being in the tree is checked apart from having an interface: Qt makes an interface
            // for a widget when asked directly, even if no path of children leads a reader to it.
            EXPECT_TRUE(reached.count(w)) << where << " is not on the bus";
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            // A failure here leaves only this function; the caller goes on with its own checks.
            ASSERT_NE(i, nullptr) << where;
            const QRect at = i->rect();
            // A control that hangs even partly over the edge of the window fails, as contains
            // wants the whole rectangle inside.
            EXPECT_TRUE(at.isValid() && !at.isEmpty() && window.contains(at))
                << where << " stands at " << at.x() << "," << at.y() << " " << at.width() << "x"
                << at.height();
            EXPECT_FALSE(i->state().invisible) << where << " says it is hidden";
        }
    }
    // The way back: whatever the tree holds for a widget out of sight must say so. That includes
    // the controls of a screen covered by another, which Qt itself still calls visible, and the
    // rows of a list, which are judged by their list. The stage and interfaces with no widget are
    // left out.
    for (QAccessibleInterface* i : tree) {
        QWidget* w = WidgetOf(i);
        if (!w || w == &stage || Seen(w, stage)) continue;
        EXPECT_TRUE(i->state().invisible)
            << state << ": " << w->objectName().toStdString() << " / "
            << i->text(QAccessible::Name).toStdString() << " says it is showing";
    }
}

// Joins the ready fixture with googletest's parameter interface, so the same test body runs once
// for each way of building the screens.
class EveryWay : public AllScreens, public ::testing::WithParamInterface<Built> {
protected:
    // GetParam is static and googletest sets the value before it creates the fixture, so it can be
    // read already while the base class is being constructed.
    EveryWay() : AllScreens(GetParam()) {}
};

// Makes three runs of each TEST_P on EveryWay, with names ending in /UpFront, /AtOpening and
// /OnTheHub.
INSTANTIATE_TEST_SUITE_P(AllScreens, EveryWay,
                         ::testing::Values(Built::UpFront, Built::AtOpening, Built::OnTheHub),
                         BuiltName);

// Plays through one game and stops at screen after screen: an operation opens it, ExpectReadable
// goes over the window, a few names are compared with fixed words, and the screen is closed before
// the next opens. Later steps build on the record left by earlier ones, so a step cannot be moved
// without looking at what it needs.
TEST_P(EveryWay, AScreenReaderHearsWhatEachScreenShows) {
    stage.show();
    ExpectReadable(session, stage, "start screen");

    session.act(NewGame);
    ASSERT_TRUE(session.g().Alku.Lataa);
    ExpectReadable(session, stage, "loading");
    // Twice the number of loading ticks is the limit: a loading that never ends fails at the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 2 * kLoadingTicks && !session.g().Vorsti.visible; ++i)
        session.act(LoadingTick);
    ASSERT_TRUE(session.g().Vorsti.visible);
    session.act(StatusTick);  // as the hub's status timer does
    ExpectReadable(session, stage, "hub");
    // Called after the hub has been read once, so that first reading is made with the later
    // screens still unbuilt in two of the three ways.
    atTheHub();
    QWidget* money = Find(session, "Vorsti", "Rahatilanne");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(SpokenName(money), QStringLiteral("4000"));
    EXPECT_EQ(SpokenDescription(money), QStringLiteral("Rahatilanteesi"));
    QWidget* date = Find(session, "Vorsti", "Päivämäärä");
    ASSERT_NE(date, nullptr);
    // Compared with the record and not with a fixed date, so the check is that the label and the
    // record agree.
    EXPECT_EQ(SpokenName(date).toStdString(), session.g().Vorsti.Päivämäärä);

    session.act(OpenGaragePanel);
    ExpectReadable(session, stage, "garage panel");
    EXPECT_EQ(SpokenName(Find(session, "Vorsti", "voitto")), QStringLiteral("0"));
    session.act(CloseGaragePanel);

    session.act(OpenKauppa);
    // The vehicle's key does two jobs: PointAtVehicle takes it, and the vehicle's picture on the
    // dealership screen has it as its object name.
    const Vehicle& first = Vehicles().front();
    session.act([&first](Context& cx) { PointAtVehicle(cx, first.key); });
    ExpectReadable(session, stage, "dealership");
    // Copied into a string of its own to get the null-terminated text that Find takes.
    const std::string key(first.key);
    QWidget* car = Find(session, "Kauppa", key.c_str());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(SpokenName(car).toStdString(), std::string(first.name));
    QWidget* price = Find(session, "Kauppa", "maksaa");
    ASSERT_NE(price, nullptr);
    // Asked before the comparison, because an empty name would also equal an empty price in the
    // record.
    EXPECT_FALSE(SpokenName(price).isEmpty());
    EXPECT_EQ(SpokenName(price).toStdString(), session.g().Kauppa.maksaa);
    session.act(CloseKauppa);

    // The car is written straight into the record, with no purchase played, so that the settings
    // open with one chosen.
    session.act([](Context& cx) { cx.g.Vorsti.Auto = "Picture2"; });
    session.act(OpenSäädöt);
    ExpectReadable(session, stage, "car settings");
    session.act(CloseSäädöt);
    session.act([](Context& cx) {
        cx.g.Vorsti.Auto = "Picture2";
        cx.g.Divisioona = "3";
    });
    session.act(OpenSpon);
    session.act([](Context& cx) { SponsorOffer(cx, "Picture53"); });
    ExpectReadable(session, stage, "sponsors");
    // Goes through the sponsors' own table, so a sponsor added there is checked here without a
    // change to the test. The assertion stops at a sponsor whose control is missing, before its
    // name is read.
    for (const Sponsor& s : Sponsors()) {
        QWidget* logo = Find(session, "spon", s.control.data());
        ASSERT_NE(logo, nullptr) << s.control;
        EXPECT_EQ(SpokenName(logo).toStdString(), std::string(s.name));
    }
    EXPECT_EQ(SpokenName(Find(session, "spon", "maksu")), QStringLiteral("Maksaa"));
    // The two checks read different things: maksu is heard by its name, while logo is a text box
    // whose content comes through SpokenText.
    EXPECT_EQ(SpokenText(Find(session, "spon", "logo")), QStringLiteral("JBL"));
    session.act(CloseSpon);
    session.act([](Context& cx) { cx.g.Vorsti.Auto.clear(); });
    // The parts screen with a part chosen in the store and the price question up.
    session.act([](Context& cx) { cx.g.Tekniikka.osat = {"16-v twincam", "Paukkulaakerit"}; });
    // The two spares are in the record before the screen opens. ChooseSpare with 0 then takes the
    // first of them, 16-v twincam, and that is the text expected from text2 at the end of this
    // step.
    session.act(OpenTekniikka);
    session.act([](Context& cx) { ChooseSpare(cx, 0); });
    session.act(OfferToMagazine);
    session.act([](Context& cx) { PointAtFitted(cx, PartCategory::Kumet); });
    ExpectReadable(session, stage, "parts");
    QWidget* spares = Find(session, "Tekniikka", "osat");
    ASSERT_NE(spares, nullptr);
    // The list is heard by its heading, not by the parts in it; the rows have interfaces of their
    // own.
    EXPECT_EQ(SpokenName(spares), QString::fromUtf8("Omat osat tallissa"));
    EXPECT_EQ(SpokenName(Find(session, "Tekniikka", "Hinnalla")), QStringLiteral("Hinta:"));
    EXPECT_EQ(SpokenName(Find(session, "Tekniikka", "Combo7")), QStringLiteral("Turbot"));
    EXPECT_EQ(SpokenName(Find(session, "Tekniikka", "text2")), QStringLiteral("16-v twincam"));
    session.act(CloseTekniikka);

    session.act(OpenTaulukko);
    ExpectReadable(session, stage, "standings");
    session.act(CloseTaulukko);

    session.act(OpenVeikkaus);
    session.act([](Context& cx) { PickCar(cx, 2); });
    ExpectReadable(session, stage, "coupon");
    // PickCar with 2 points at the second picture, heard as the second car of the first pair. Only
    // the beginning is compared, so the rest of the name is free to vary.
    EXPECT_TRUE(SpokenName(Find(session, "veikkaus", "Picture2")).startsWith("Pari 1, auto 2"));
    EXPECT_EQ(SpokenName(Find(session, "veikkaus", "Veto")), QString::fromUtf8("Panos"));
    session.act(PutCouponAway);

    session.act([](Context& cx) { cx.g.Asetukset.savenimi = "peli"; });
    // A game is saved first so that the list has a row 0 for ChooseSavedGame to choose.
    session.act(SaveClicked);
    session.act(OpenAsetuksetFromHub);
    session.act([](Context& cx) { ChooseSavedGame(cx, 0); });
    ExpectReadable(session, stage, "saved games");
    EXPECT_EQ(SpokenName(Find(session, "Asetukset", "File1")),
              QString::fromUtf8("Vorstin tilanteet :"));
    EXPECT_EQ(SpokenName(Find(session, "Asetukset", "savenimi")),
              QString::fromUtf8("Tilanteen nimi :"));
    session.act(CloseAsetukset);

    session.act([](Context& cx) {
        cx.g.Vorsti.Kuski = "Ässä";
        cx.g.Pisteet = 95;
    });
    // The driver's name and the points have to be in the record before this call, as it enters the
    // result of the career as it stands.
    session.act(EnterCareerResult);
    ExpectReadable(session, stage, "top ten");
    session.act(CloseTopten);

    // The completion: its text is read out, named by the screen's heading.
    session.act([](Context& cx) {
        for (TaggedPicture* t : cx.g.Vorsti.trophies()) t->set(true, "1");
    });
    // Nothing opens the completion directly: with the trophies set, the next status tick brings it
    // up, and the assertion makes sure of that before anything is read.
    session.act(StatusTick);
    ASSERT_TRUE(session.g().Loppu.visible);
    ExpectReadable(session, stage, "completion");
    QWidget* lopputext = Find(session, "Loppu", "Lopputext");
    ASSERT_NE(lopputext, nullptr);
    EXPECT_EQ(SpokenText(lopputext).toStdString(), session.g().Loppu.Lopputext);
    EXPECT_EQ(SpokenName(lopputext), QString::fromUtf8("Olet läpäissyt kaikki kilpailut"));
    session.act(GoOnPlaying);

    // The result is put up by its flags alone, with no race run, so the checks here concern the
    // controls and not the times shown.
    session.act([](Context& cx) {
        cx.g.tie.visible = true;
        cx.g.tie.Tulos = true;
    });
    ExpectReadable(session, stage, "race result");
    session.act(OpenQuarterMileSlip);
    ASSERT_TRUE(Find(session, "tie", "SuljeAikakortti")->isVisible());
    ExpectReadable(session, stage, "time slip");
    session.act(CloseQuarterMileSlip);

    // The quarter mile is hidden in the same operation that shows the 1000 m race, so the window
    // is never refreshed with both race screens up.
    session.act([](Context& cx) {
        cx.g.tie.visible = false;
        cx.g.pitkä.visible = true;
        cx.g.pitkä.valot = true;
        cx.g.pitkä.Kaasua = true;
        cx.g.pitkä.Keskeytä = true;
    });
    ExpectReadable(session, stage, "1000 m race");
    session.act([](Context& cx) { cx.g.pitkä.Tulos = true; });
    ExpectReadable(session, stage, "1000 m result");
    session.act(OpenThousandSlip);
    ExpectReadable(session, stage, "1000 m time slip");
}

// What the bus shows a reader right now under `stage`, by role and name.
std::vector<QAccessibleInterface*> Showing(QWidget& stage, QAccessible::Role role,
                                           const QString& name) {
    // Walks the tree afresh at each call, as a list from before an operation would no longer tell
    // what shows. Visibility is taken from what the interface itself says, the way a reader learns
    // it, and ExpectOnTheBus checks elsewhere that this agrees with the screen. The name has to
    // match in full.
    std::vector<QAccessibleInterface*> tree, found;
    Walk(QAccessible::queryAccessibleInterface(&stage), tree);
    for (QAccessibleInterface* i : tree)
        if (i->role() == role && i->text(QAccessible::Name) == name && !i->state().invisible)
            found.push_back(i);
    return found;
}

void Press(QAccessibleInterface* i) {
    // An interface without actions fails here, and the assertion leaves only this helper. The
    // press may take effect after the call has returned, so callers wait or send the posted events
    // before they look at the result.
    ASSERT_NE(i->actionInterface(), nullptr);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Over the result the reader finds the slip's own "Sulje", one of its
// name, and pressing it closes the slip.
TEST_F(AllScreens, TheTimeSlipsSuljeIsTheOneAReaderFinds) {
    stage.show();
    for (const char* race : {"tie", "pitkä"}) {
        // Compared as a string, since two char pointers would be compared by address and not by
        // their letters.
        const bool quarter = race == std::string("tie");
        session.act([quarter](Context& cx) {
            // The two races have different state types. The cast to their common base gives both
            // branches one type, which the conditional needs.
            ScreenState& s = quarter ? static_cast<ScreenState&>(cx.g.tie) : cx.g.pitkä;
            s.visible = true;
            (quarter ? cx.g.tie.Tulos : cx.g.pitkä.Tulos) = true;
        });
        session.act(quarter ? OpenQuarterMileSlip : OpenThousandSlip);
        const auto close = Showing(stage, QAccessible::Button, QStringLiteral("Sulje"));
        // The result underneath has a Sulje of its own, Command1, so the count of one shows that
        // the covered button says it is hidden. The check on the object then shows that the one
        // left is the slip's.
        ASSERT_EQ(close.size(), 1u) << race;
        EXPECT_EQ(close[0]->object(), Find(session, race, "SuljeAikakortti")) << race;
        EXPECT_EQ(close[0]->text(QAccessible::Description), QStringLiteral("Sulje aikakortti"));
        EXPECT_EQ(Showing(stage, QAccessible::Button, QStringLiteral("Tallenna kuvana")).size(),
                  1u);
        // A button pressed through the bus clicks a moment later, as it is drawn.
        Press(close[0]);
        // Runs the event loop until the slip has closed, for at most 5000 ms, because the click
        // comes from the event loop and not from the press itself.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !(quarter ? session.g().tie.slip.open : session.g().pitkä.slip.open); },
            5000))
            << race;
        // The result is back, with its own "Sulje".
        const auto result = Showing(stage, QAccessible::Button, QStringLiteral("Sulje"));
        ASSERT_EQ(result.size(), 1u) << race;
        EXPECT_EQ(result[0]->object(), Find(session, race, "Command1")) << race;
        // Both races are hidden so that the next pass finds the buttons of its own race alone.
        session.act([](Context& cx) { cx.g.tie.visible = cx.g.pitkä.visible = false; });
    }
}

// The replay "Uusinta" over either race's result: its controls are named and
// readable, its "Sulje" is the one a reader finds while it is up, and
// pressing it brings the result back.
TEST_F(AllScreens, TheReplayIsReadableAndItsSuljeIsTheOneAReaderFinds) {
    stage.show();
    for (const char* race : {"tie", "pitkä"}) {
        const bool quarter = race == std::string("tie");
        const SlipRace which = quarter ? SlipRace::QuarterMile : SlipRace::Thousand;
        // The controls are looked for before the replay is opened, so they have to exist while it
        // is closed.
        for (const char* control : {"Uusinta", "UusintaPaneeli", "UusintaOtsikko", "UusintaTilanne",
                                    "UusintaTauko", "SuljeUusinta"})
            EXPECT_NE(Find(session, race, control), nullptr) << race << "." << control;
        session.act([quarter](Context& cx) {
            ScreenState& s = quarter ? static_cast<ScreenState&>(cx.g.tie) : cx.g.pitkä;
            s.visible = true;
            (quarter ? cx.g.tie.Tulos : cx.g.pitkä.Tulos) = true;
        });
        ExpectReadable(session, stage, quarter ? "race result" : "1000 m result");
        // The count is asserted before the first element is taken, since indexing an empty result
        // would be undefined.
        ASSERT_EQ(Showing(stage, QAccessible::Button, QStringLiteral("Uusinta")).size(), 1u);
        Press(Showing(stage, QAccessible::Button, QStringLiteral("Uusinta"))[0]);
        // An assertion, as the rest of the pass reads the open replay and would only repeat the
        // same failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ReplayOpen(session.g(), which); }, 5000)) << race;
        ExpectReadable(session, stage, quarter ? "replay" : "1000 m replay");
        const auto close = Showing(stage, QAccessible::Button, QStringLiteral("Sulje"));
        ASSERT_EQ(close.size(), 1u) << race;
        EXPECT_EQ(close[0]->object(), Find(session, race, "SuljeUusinta")) << race;
        EXPECT_EQ(close[0]->text(QAccessible::Description), QStringLiteral("Sulje uusinta"));
        // Nothing was run: the replay stands, ready to go on.
        EXPECT_EQ(Showing(stage, QAccessible::Button, QStringLiteral("Jatka")).size(), 1u);
        Press(close[0]);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ReplayOpen(session.g(), which); }, 5000)) << race;
        const auto result = Showing(stage, QAccessible::Button, QStringLiteral("Sulje"));
        ASSERT_EQ(result.size(), 1u) << race;
        EXPECT_EQ(result[0]->object(), Find(session, race, "Command1")) << race;
        session.act([](Context& cx) { cx.g.tie.visible = cx.g.pitkä.visible = false; });
    }
}

// The hub's picture buttons are heard as the word each picture shows and
// described by their tip.
TEST_F(AllScreens, TheHubsPictureButtonsAreNamedByTheirWords) {
    // Pairs the object name of each button with the word expected from it. The words are written
    // out here, so a new picture with another word needs its entry changed.
    const std::map<QString, QString> words = {
        {"Command22", "Tilanne"},    {"Command1", "Autokauppa"}, {"Command2", "Tekniikka"},
        {"Command3", "Työstö"},      {"Command26", "Säädöt"},    {"Command4", "Sponsorit"},
        {"Command7", "Talli"},       {"Command12", "Taulukko"},  {"Command29", "Pitkäveto"},
        {"Command19", "Lehti"},      {"command", "Osakisat"},    {"Command23", "1000 m"},
        {"Command5", "Varttimaili"}, {"Cuppi", "Cup"},           {"Lopeta", "Lopeta"}};
    for (const auto& [control, word] : words) {
        QWidget* b = Find(session, "Vorsti", control.toUtf8().constData());
        ASSERT_NE(b, nullptr) << control.toStdString();
        EXPECT_EQ(SpokenName(b), word) << control.toStdString();
        EXPECT_EQ(SpokenDescription(b), b->toolTip()) << control.toStdString();
    }
    // One tip is written out in full: the comparison in the loop would also pass with both the
    // description and the tip empty.
    EXPECT_EQ(SpokenDescription(Find(session, "Vorsti", "Command7")),
              QStringLiteral("Tilanne katsaus tallin puolelle."));
}

// Each road is described by its start lights as they change (Qt tells the
// bus of each change); the dark lights say nothing.
TEST_F(AllScreens, TheRoadTellsAReaderTheStartLights) {
    // The two races keep their lights in different parts of the record, so each entry brings its
    // own function for setting them, next to the screen and the road control to look at.
    struct Race {
        const char* screen;
        const char* road;
        std::function<void(GameRecord&, StartLight, StartLight)> light;
    };
    // The name tie appears twice with different meanings: in the first entry it is the quarter
    // mile's screen, in the second the road control on the 1000 m screen.
    const Race races[] = {
        {"tie", "katu",
         [](GameRecord& g, StartLight first, StartLight rest) {
             g.tie.visible = g.tie.taulu = true;
             g.tie.valo1 = first;
             g.tie.valo2 = g.tie.valo3 = rest;
         }},
        {"pitkä", "tie",
         [](GameRecord& g, StartLight first, StartLight rest) {
             g.pitkä.visible = g.pitkä.valot = true;
             g.pitkä.valo1 = first;
             g.pitkä.valo2 = g.pitkä.valo3 = rest;
         }},
    };
    using L = StartLight;
    for (const Race& r : races) {
        QWidget* road = Find(session, r.screen, r.road);
        ASSERT_NE(road, nullptr) << r.screen;
        // The steps follow a start. A single red light with the others dark is already heard as
        // red, and the next step, with all three red, keeps the same words. Only the green ones
        // change them.
        const std::tuple<L, L, const char*> steps[] = {{L::musta, L::musta, ""},
                                                       {L::punanen, L::musta, "Punainen valo"},
                                                       {L::punanen, L::punanen, "Punainen valo"},
                                                       {L::vihree, L::vihree, "Vihreä valo"}};
        for (const auto& [first, rest, said] : steps) {
            // The description is read straight after the operation, with no events run between, so
            // it must be up to date when act returns.
            session.act([&](Context& cx) { r.light(cx.g, first, rest); });
            EXPECT_EQ(SpokenDescription(road), QString::fromUtf8(said)) << r.screen;
        }
        // Puts both races out of sight with their lights off, so the second race does not begin
        // with the first still showing.
        session.act([](Context& cx) {
            cx.g.tie.visible = cx.g.pitkä.visible = false;
            cx.g.tie.taulu = cx.g.pitkä.valot = false;
        });
    }
}

// Set through the accessibility interface, the team name returns to the
// reader at once; the phrase's message comes after.
TEST_F(AllScreens, ANameSetByAReaderReturnsBeforeItsMessage) {
    // Goes to the hub by setting flags, without playing through the loading.
    session.act([](Context& cx) {
        cx.g.Alku.visible = false;
        cx.g.Vorsti.visible = cx.g.Vorsti.talli2 = true;
    });
    QWidget* kuski = Find(session, "Vorsti", "Kuski");
    QAccessibleEditableTextInterface* edit =
        QAccessible::queryAccessibleInterface(kuski)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    // The length of the present text makes the replacement cover the whole of it: with a name of 5
    // characters the range is 0 to 5, the end not included. A shorter range would leave the tail
    // of the old name behind the new one.
    const int chars = int(SpokenText(kuski).size());
    // Messages from the start are dropped, so the single message expected below can only come from
    // this edit.
    host.messages.clear();
    edit->replaceText(0, chars, QStringLiteral("Salamakasmark"));
    // The two checks before the events are sent and the ones after them belong together: the edit
    // is only queued when the call returns, and both the name in the record and the message come
    // with the queued event.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_NE(session.g().Vorsti.Kuski, "Salamakasmark");
    // Delivers what is already queued, without a running event loop and without waiting.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(session.g().Vorsti.Kuski, "Salamakasmark");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Vorstiajojen toiminta kassa nostettu...");
}

// A reader's press on a row is the player's click on it, run once the
// reader's call has returned; the rows of a list out of sight say so.
TEST_F(AllScreens, AReaderChoosesARowAsAClickDoes) {
    stage.show();
    auto* list = qobject_cast<QListWidget*>(Find(session, "Alku", "Vuosilista"));
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    // As many children as rows means that a child's index is its row, and child(2) is the third
    // row.
    ASSERT_EQ(iface->childCount(), list->count());
    QAccessibleInterface* row = iface->child(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name), list->item(2)->text());
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_FALSE(row->state().invisible);
    EXPECT_EQ(iface->indexOfChild(row), 2);
    // A copy, so that the year from before the press can be compared both while the press is still
    // queued and after it.
    const std::string year = session.g().Alku.Vuosiluku;
    Press(row);
    // Nothing may have changed yet. The click is queued and runs with the events sent on the next
    // line, after which the row, the year and the row's own selected state all follow.
    EXPECT_EQ(session.g().Alku.Vuosiluku, year);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_NE(session.g().Alku.Vuosiluku, year);
    EXPECT_TRUE(row->state().selected);

    // The start screen is hidden and the same interface is asked again: its rows remain its
    // children, but each of them must now say it is out of sight.
    session.act([](Context& cx) { cx.g.Alku.visible = false; });
    ASSERT_FALSE(list->isVisible());
    for (int i = 0; i < iface->childCount(); ++i)
        EXPECT_TRUE(iface->child(i)->state().invisible) << i;
}

// The test drive panels over the parts screen and the machining panel: their
// named controls stand up, every label is heard as its text and described by
// its tip, and the buttons that open and close them are named.
TEST_F(AllScreens, TheTestDrivePanelsAreReadable) {
    stage.show();
    // Sets up by hand what a played game would have brought, a stock car, money, a year and tyres,
    // so the test can go straight to the panels.
    session.act([](Context& cx) {
        cx.g.Alku.visible = false;
        cx.g.Vorsti.visible = true;
        cx.g.Raha = 5000;
        cx.g.Vuosi = 1990;
        cx.g.Rengaskunto = 10;
        test::FitStockMosse(cx.g);
        cx.g.Säädöt.speed = "3";
    });
    // The rows of figures are named here by a few of their controls, from Koeajo1 to
    // Koeajo7Jälkeen, not one by one.
    const QStringList panel = {"KoeajoPaneeli",  "KoeajoOtsikko", "KoeajoNyt",
                               "KoeajoJälkeen",  "Koeajo1",       "Koeajo1Nyt",
                               "Koeajo7Jälkeen", "Nopeuskäyrä",   "SuljeKoeajo"};
    session.act(OpenTekniikka);
    // The part is written in after the screen has opened and before OpenPartKoeajo, which then has
    // a part to try.
    session.act([](Context& cx) {
        cx.g.Tekniikka.text2 = "Garret 1";
        cx.g.Tekniikka.text2Tag = "0";
    });
    EXPECT_EQ(SpokenName(Find(session, "Tekniikka", "Koeajo")), QStringLiteral("Koeajo"));
    session.act(OpenPartKoeajo);
    for (const QString& name : panel)
        EXPECT_NE(Find(session, "Tekniikka", name.toUtf8().constData()), nullptr)
            << name.toStdString();
    ExpectReadable(session, stage, "parts test drive");
    EXPECT_EQ(SpokenName(Find(session, "Tekniikka", "SuljeKoeajo")), QStringLiteral("Sulje"));
    EXPECT_EQ(SpokenDescription(Find(session, "Tekniikka", "SuljeKoeajo")),
              QStringLiteral("Sulje koeajo"));
    // Closed from the inside out, first the panel and then the screen it lies over, before the
    // machining panel is opened.
    session.act(CloseKoeajo);
    session.act(CloseTekniikka);

    session.act(OpenMachining);
    session.act([](Context& cx) { ChooseKoeajoJob(cx, static_cast<int>(MachiningJob::kori)); });
    // The chooser is heard as the job it shows, as the offer lists are.
    auto* job = qobject_cast<QComboBox*>(Find(session, "Vorsti", "KoeajoTyö"));
    // Null also when the control exists but is not a combo box, so the assertion covers both
    // cases.
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(SpokenName(job), job->currentText());
    // Only the beginning is compared, which lets the entry carry more after the job's caption.
    EXPECT_TRUE(job->currentText().startsWith(
        QString::fromUtf8(std::string(JobInfo(MachiningJob::kori).caption).c_str())));
    EXPECT_EQ(SpokenName(Find(session, "Vorsti", "KoeajoTyöstö")), QStringLiteral("Koeajo"));
    session.act(OpenJobKoeajo);
    // Makes sure the test drive really opened; otherwise ExpectReadable would pass over the hub
    // and prove nothing about the panel.
    ASSERT_TRUE(session.g().Koeajo.open);
    ExpectReadable(session, stage, "machining test drive");
}

// The program builds the start screen at once and every other screen the
// first time the game shows it, once for the whole run.
TEST(ScreensOnDemand, TheProgramBuildsEachScreenOnItsFirstShowing) {
    test::TempFolder dir;
    const Folder folder(dir.path());
    test::RecordingHost host;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    Session session(folder, host, random);
    Stage stage;
    OfferScreens(session, &stage);
    StartGame(session);
    // Gives the screens in the order the session holds them. The comparisons below are of whole
    // lists, so a screen built too early, in another order or a second time shows up at once.
    const auto built = [&session] {
        QStringList names;
        for (Screen* s : session.screens()) names << s->objectName();
        return names;
    };
    EXPECT_EQ(built(), QStringList{"Alku"});

    session.act(NewGame);
    for (int i = 0; i < 2 * kLoadingTicks && !session.g().Vorsti.visible; ++i)
        session.act(LoadingTick);
    ASSERT_TRUE(session.g().Vorsti.visible);
    EXPECT_EQ(built(), (QStringList{"Alku", "Vorsti"}));
    // Built in the middle of a refresh, the hub still shows the new game.
    auto* money = qobject_cast<QLabel*>(Find(session, "Vorsti", "Rahatilanne"));
    ASSERT_NE(money, nullptr);
    // The stage is never shown in this test, so isVisible would be false for everything.
    // isVisibleTo asks instead whether the label would show if the stage did.
    EXPECT_TRUE(money->isVisibleTo(&stage));
    EXPECT_EQ(money->text(), QStringLiteral("4000"));
    EXPECT_EQ(session.g().Vorsti.Picture2, "\\kuvat\\rahataulu.jpg");

    // The second visit has to find the screen of the first: were it built again, the list below
    // would hold Kauppa twice.
    for (int visit = 0; visit < 2; ++visit) {
        session.act(OpenKauppa);
        ASSERT_NE(Find(session, "Kauppa", "Command6"), nullptr);
        EXPECT_TRUE(Find(session, "Kauppa", "Command6")->isVisibleTo(&stage));
        session.act(CloseKauppa);
    }
    EXPECT_EQ(built(), (QStringList{"Alku", "Vorsti", "Kauppa"}));
    // A screen built during play stands centred on the stage like the first.
    for (Screen* s : session.screens()) {
        // A screen's geometry is in the stage's coordinates and the stage's rect starts at 0,0, so
        // the two centres can be compared directly.
        EXPECT_EQ(s->geometry().center(), stage.rect().center()) << s->objectName().toStdString();
    }
}

// A car, money and tyres for every screen.
void Ready(Context& cx) {
    // Has the form of a game operation, so it can be handed to act and also stand as a step in the
    // table of the picture comparison, where it restores the car, money and tyres midway.
    test::FitStockMosse(cx.g);
    cx.g.Raha = 100000;
    cx.g.Rengaskunto = 10;
}

// One game on a stage of its own, brought to the hub with a car and money:
// its screens built at their openings, or first prepared on the hub.
struct HubGame {
    explicit HubGame(bool prepare) {
        // The same draws for both games, varied enough for rules that draw
        // until they have distinct values.
        std::minstd_rand values(27);
        // The seed is fixed and the generator is defined by the C++ standard, so both games get
        // the same 20000 numbers. Each lies between 0 and 0.999 in steps of 0.001: a value of
        // 12345 leaves 345 and becomes 0.345. They are pushed before StartGame, ahead of anything
        // the game may draw.
        for (int i = 0; i < 20000; ++i) random.push(double(values() % 1000) / 1000.0);
        random.fallback = 0.5;
        OfferScreens(session, &stage);
        stage.show();
        StartGame(session);
        session.act(NewGame);
        for (int i = 0; i < 2 * kLoadingTicks && !session.g().Vorsti.visible; ++i)
            session.act(LoadingTick);
        session.act(Ready);
        // Ready writes to the record from outside the game's own course, and the tick lets the hub
        // take it in, as its timer would.
        session.act(StatusTick);
        // Comes last, so up to here both games have gone through the same operations, and the
        // early building is the one difference between them.
        if (prepare)
            while (session.buildNextScreen()) {
            }
    }
    // Draws the whole stage with its children into an image; two such images are equal when their
    // size and pixels are.
    QImage shown() { return stage.grab().toImage(); }

    // Each game has its own folder, host, random numbers and stage, so two can run side by side
    // without touching each other. The order is needed here as in the fixture: session is made
    // from the three before it.
    test::TempFolder dir;
    const Folder folder{dir.path()};
    test::RecordingHost host;
    test::ScriptedRandom random;
    Session session{folder, host, random};
    Stage stage;
};

// A screen the game built while the player looked at the hub shows, to the
// pixel, what the same screen built at its opening shows, and so does each
// screen after it.
TEST(ScreensPreparedEarly, ShowWhatAScreenBuiltAtItsOpeningShows) {
    // One game opens its screens as they are needed, the other has them all from the start of the
    // comparison.
    HubGame atOpening(false), prepared(true);
    ASSERT_TRUE(atOpening.session.g().Vorsti.visible);
    ASSERT_TRUE(prepared.session.everyScreenBuilt());
    // Without this the test could compare two games built in the same way, and the equal pictures
    // would prove nothing.
    ASSERT_FALSE(atOpening.session.everyScreenBuilt());
    // Kept as the picture to compare against later: a step that opens a screen must give something
    // different.
    const QImage hub = atOpening.shown();
    EXPECT_EQ(hub, prepared.shown());

    // A step with a text opens a screen and must change the window; one with an empty text closes
    // a screen or prepares the next. The order counts: the car editor is opened from the
    // dealership and closed before it, and the quarter mile comes last because no step closes it.
    const std::vector<std::pair<const char*, Session::Operation>> steps = {
        {"garage panel", OpenGaragePanel},  {"", CloseGaragePanel},
        {"statistics", OpenTilasto},         {"", CloseTilasto},
        {"dealership", OpenKauppa},          {"car editor", OpenEdit},
        {"", CloseEdit},                     {"", CloseKauppa},
        {"", Ready},
        {"sponsors", OpenSpon},              {"", CloseSpon},
        {"parts", OpenTekniikka},            {"", CloseTekniikka},
        {"settings", OpenSäädöt},            {"", CloseSäädöt},
        {"machining", OpenMachining},        {"", CloseMachining},
        {"loan shark", OpenKiskuri},         {"", LeaveKiskuri},
        {"standings", OpenTaulukko},         {"", CloseTaulukko},
        {"coupon", OpenVeikkaus},            {"", PutCouponAway},
        {"saved games", OpenAsetuksetFromHub}, {"", CloseAsetukset},
        {"top ten", OpenTopten},             {"", CloseTopten},
        {"magazine", BuyLehti},              {"", CloseLehti},
        {"classes", OpenOsa},                {"", CloseOsa},
        {"world map", OpenMaailma},          {"", CloseMaailma},
        {"champions' cup", OpenChampionsCup}, {"", GiveUpCup},
        {"quarter mile", LaunchQuarterMile},
    };
    // Both games take each step together, so their records and their draws stay in line, and a
    // difference in the pictures points to the step just taken.
    for (const auto& [what, op] : steps) {
        atOpening.session.act(op);
        prepared.session.act(op);
        const QImage a = atOpening.shown();
        const std::string label = *what ? what : "back on the hub";
        EXPECT_EQ(a, prepared.shown()) << label;
        // A screen that opened changed what the window shows.
        if (*what) {
            // When a screen did not open, the last message the host was given is added to the
            // failure, as it may tell why the game refused.
            EXPECT_NE(a, hub) << label << (atOpening.host.messages.empty()
                                               ? std::string()
                                               : ": " + atOpening.host.messages.back().text);
        }
    }
    EXPECT_TRUE(atOpening.session.g().tie.visible);
}

// The program prepares its screens only once the hub is up and drawn, and
// never while a race is on its timers.
TEST(ScreensPreparedEarly, WaitForTheHubAndForARaceToEnd) {
    test::TempFolder dir;
    const Folder folder(dir.path());
    test::RecordingHost host;
    test::ScriptedRandom random;
    random.fallback = 0.5;
    Session session(folder, host, random);
    Stage stage;
    OfferScreens(session, &stage);
    // Called after the screens have been offered, since it is the offered screens it has to build.
    // The building itself waits for the event loop, which this test runs by hand.
    PrepareScreensWhenIdle(session, &stage);
    stage.show();
    StartGame(session);
    // Runs the real event loop for the given time and then leaves it. The operations alone do not
    // run it, so nothing is prepared in the background between two calls of runLoop.
    const auto runLoop = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runLoop(300);
    // One screen is the start screen itself; after 300 ms of idle time there may still be no
    // other.
    EXPECT_EQ(session.screens().size(), 1u) << "built on the start screen";

    session.act(NewGame);
    for (int i = 0; i < 2 * kLoadingTicks && !session.g().Vorsti.visible; ++i)
        session.act(LoadingTick);
    ASSERT_TRUE(session.g().Vorsti.visible);
    // A race on its timers (the hub stays up beneath the race screen).
    session.act([](Context& cx) {
        // The interval is made so long that the timer keeps running through the wait below without
        // coming due.
        cx.g.tie.Timer1.start(1000000);
    });
    ASSERT_TRUE(session.g().tie.Timer1.running());
    // Counted after the timer has started. No event loop has run since the hub came up, so
    // preparation has had no chance to begin before this point.
    const std::size_t before = session.screens().size();
    runLoop(300);
    EXPECT_EQ(session.screens().size(), before) << "built during a race";

    session.act([](Context& cx) { cx.g.tie.Timer1.stop(); });
    // Gives the preparation up to 100 turns of 20 ms, about two seconds, and stops as soon as it
    // is done, so a quick machine does not wait for the full time.
    for (int i = 0; i < 100 && !session.everyScreenBuilt(); ++i) runLoop(20);
    EXPECT_TRUE(session.everyScreenBuilt());
}

// The keys panel of the car settings: its controls stand up named, each row
// is heard with its key, and the prompt of a wait is read as it shows.
TEST_P(EveryWay, AScreenReaderHearsTheKeysPanel) {
    stage.show();
    session.act(NewGame);
    for (int i = 0; i < 2 * kLoadingTicks && !session.g().Vorsti.visible; ++i)
        session.act(LoadingTick);
    atTheHub();
    session.act([](Context& cx) { cx.g.Vorsti.Auto = "Picture2"; });
    session.act(OpenSäädöt);
    // The name Näppäimet is used twice: here it is the button on the settings screen, below it is
    // the screen with the panel itself.
    auto* open = qobject_cast<QAbstractButton*>(Find(session, "Säädöt", "Näppäimet"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(SpokenName(open), QStringLiteral("Näppäimet"));
    // The click runs before the call returns, and the panel may be built only then, so its
    // controls are not looked for until after it.
    open->click();
    for (const char* control :
         {"Label1", "Toiminnot", "Ohje", "Odotus", "Vaihda", "Oletukset", "Sulje"})
        EXPECT_NE(Find(session, "Näppäimet", control), nullptr) << control;
    ExpectReadable(session, stage, "keys panel");
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Find(session, "Näppäimet", "Toiminnot"));
    ASSERT_NE(list, nullptr);
    // One row for each race action, so an action added to the game must get its row. Row 1 then
    // shows how a row is heard: the action, a colon and its key.
    ASSERT_EQ(list->childCount(), int(kRaceActionCount));
    EXPECT_EQ(list->child(1)->text(QAccessible::Name),
              QStringLiteral("Kierrokset ennen lähtöä (varttimaili): Nuoli ylös"));

    // click() does not move the keyboard focus, as a player's own use of the button would, so the
    // focus is set first.
    Find(session, "Näppäimet", "Vaihda")->setFocus();
    qobject_cast<QAbstractButton*>(Find(session, "Näppäimet", "Vaihda"))->click();
    ASSERT_TRUE(session.g().Näppäimet.odottaa);
    ExpectReadable(session, stage, "keys panel waiting");
    // The prompt names the action whose key is being changed. The test chose no row, so it is the
    // one the panel opens with.
    EXPECT_EQ(SpokenName(Find(session, "Näppäimet", "Odotus")),
              QStringLiteral("Paina uutta näppäintä toiminnolle Lähtö (Esc peruu)"));
}

}  // namespace
}  // namespace vorsti
