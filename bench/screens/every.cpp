// Every screen and panel a player opens, in turn, in one game at the hub:
// the first opening of each (which may build the screen and read its
// pictures) and the openings after it, against one frame (16.7 ms) first and
// 5 ms again.
//   every              as the program runs: the player looks at the hub for
//                      a while first, and the game prepares its screens
//   every --on-demand  nothing prepared: each screen built at its opening
//   every --built      every screen built before the game starts
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/money/kiskuri.h"
#include "game/money/spon.h"
#include "game/racing/cup.h"
#include "game/racing/maailma.h"
#include "game/racing/osa.h"
#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_keys.h"
#include "game/racing/replay.h"
#include "game/racing/season.h"
#include "game/racing/slip.h"
#include "game/racing/veikkaus.h"
#include "game/saves/autosave.h"
#include "game/shell/asetukset.h"
#include "game/shell/loppu.h"
#include "game/shell/tilasto.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "game/tuning/lehti.h"
#include "game/tuning/machining.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "screen_opening.h"
#include "screens/timing.h"
#include "stock_car.h"

namespace vorsti::bench {
namespace {

constexpr double kFrameMs = 16.7;
constexpr double kAgainMs = 5.0;
constexpr int kAgain = 20;
constexpr int kSaves = 500;

// One screen or panel: how a player opens and closes it, and the widget
// that shows it. `before` runs once, untimed, before the first opening, and
// `after` once after the last.
struct Opening {
    const char* what;
    const char* form;
    Session::Operation open;
    Session::Operation close;
    Session::Operation before = {};
    Session::Operation after = {};
};

// Away from the hub's own state between the openings: nothing up but the hub.
void BackToTheHub(Context& cx) {
    GameRecord& g = cx.g;
    g.tie.Timer1.stop();
    g.tie.Timer2.stop();
    g.pitkä.Timer1.stop();
    g.pitkä.Timer2.stop();
    g.tie.visible = g.pitkä.visible = g.cup.visible = g.Loppu.visible = false;
    g.tie.Tulos = g.pitkä.Tulos = false;
    g.Vorsti.visible = true;
}

// A race launched and over at once, its result panel up.
void QuarterMileOver(Context& cx) {
    LaunchQuarterMile(cx);
    cx.g.tie.Timer1.stop();
    cx.g.tie.Timer2.stop();
    cx.g.tie.Tulos = true;
}
void ThousandOver(Context& cx) {
    LaunchThousand(cx);
    cx.g.pitkä.Timer1.stop();
    cx.g.pitkä.Timer2.stop();
    cx.g.pitkä.Tulos = true;
}

void Ready(Context& cx) {
    test::FitStockMosse(cx.g);
    cx.g.Raha = 100000;
    cx.g.Rengaskunto = 10;
    cx.g.Ajoja = 10;
}

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> list = {
        {"garage panel", "talli2", OpenGaragePanel, CloseGaragePanel},
        {"driver statistics", "Tilasto", OpenTilasto, CloseTilasto},
        {"loan shark", "Kiskuri", OpenKiskuri, LeaveKiskuri},
        {"dealership", "Kauppa", OpenKauppa, CloseKauppa},
        {"car editor", "Edit", OpenEdit, CloseEdit, OpenKauppa},
        {"machining panel", "työstö", OpenMachining, CloseMachining, CloseKauppa},
        {"sponsors", "spon", OpenSpon, CloseSpon},
        {"parts screen", "Tekniikka", OpenTekniikka, CloseTekniikka},
        {"car settings", "Säädöt", OpenSäädöt, CloseSäädöt},
        {"race keys panel", "Näppäimet", OpenNäppäimet, CloseNäppäimet, OpenSäädöt, CloseSäädöt},
        {"standings", "Taulukko", OpenTaulukko, CloseTaulukko},
        {"coupon", "veikkaus", OpenVeikkaus, PutCouponAway},
        {"saved games", "Asetukset", OpenAsetuksetFromHub, CloseAsetukset},
        {"top ten", "topten", OpenTopten, CloseTopten},
        {"magazine", "Lehti", BuyLehti, CloseLehti},
        {"class competitions", "Osa", OpenOsa, CloseOsa},
        {"world map", "Maailma", OpenMaailma, CloseMaailma},
        {"champions' cup", "cup", OpenChampionsCup, GiveUpCup},
        {"quarter mile", "tie", LaunchQuarterMile, BackToTheHub},
        {"quarter-mile result", "tie", QuarterMileOver, BackToTheHub},
        {"quarter-mile time slip", "AikakorttiPaneeli", OpenQuarterMileSlip, CloseQuarterMileSlip,
         QuarterMileOver},
        {"quarter-mile replay", "UusintaPaneeli", OpenQuarterMileReplay, CloseQuarterMileReplay,
         QuarterMileOver},
        {"1000 m race", "pitkä", LaunchThousand, BackToTheHub, BackToTheHub},
        {"1000 m time slip", "AikakorttiPaneeli", OpenThousandSlip, CloseThousandSlip,
         ThousandOver},
        {"1000 m replay", "UusintaPaneeli", OpenThousandReplay, CloseThousandReplay, ThousandOver},
        {"completion", "Loppu",
         [](Context& cx) {
             for (TaggedPicture* t : cx.g.Vorsti.trophies()) t->set(true, "1");
             StatusTick(cx);
         },
         [](Context& cx) {
             for (TaggedPicture* t : cx.g.Vorsti.trophies()) t->set(false, "");
             GoOnPlaying(cx);
         },
         BackToTheHub},
    };
    return list;
}

struct Figures {
    double first = 0, mean = 0, worst = 0;
    bool shown = false;
};

// The widget named `form` that is showing, if any: the time slips of the two
// races share a name.
QWidget* Showing(QWidget& stage, const char* form) {
    const QString name = QString::fromUtf8(form);
    for (QWidget* w : stage.findChildren<QWidget*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

Figures Time(GameAtTheHub& game, QApplication& app, const Opening& o) {
    Session& session = game.session;
    if (o.before) session.act(o.before);
    session.act(Ready);
    app.processEvents();
    const auto openMs = [&] {
        QElapsedTimer t;
        t.start();
        session.act(o.open);
        if (QWidget* w = Showing(game.stage, o.form)) w->repaint();
        app.processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    Figures f;
    f.first = openMs();
    f.shown = Showing(game.stage, o.form) != nullptr;
    double total = 0;
    for (int i = 0; i < kAgain; ++i) {
        session.act(o.close);
        app.processEvents();
        const double ms = openMs();
        total += ms;
        f.worst = std::max(f.worst, ms);
    }
    f.mean = total / kAgain;
    session.act(o.close);
    if (o.after) session.act(o.after);
    session.act(BackToTheHub);
    app.processEvents();
    return f;
}

// The event loop runs for `ms` as it does while the player looks at the hub,
// with a 1 ms timer standing for the player's clicks and keys: the longest
// it had to wait past its time is the longest a click waits for the
// preparation. Returns that wait in ms.
double LookAtTheHub(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QTimer click;
    click.setTimerType(Qt::PreciseTimer);
    click.setInterval(1);
    QElapsedTimer since;
    double worst = 0;
    QObject::connect(&click, &QTimer::timeout, [&] {
        worst = std::max(worst, since.nsecsElapsed() / 1e6 - 1.0);
        since.restart();
    });
    since.start();
    click.start();
    loop.exec();
    return worst;
}

}  // namespace

int TimeEveryScreen(const TimingRun& run) {
    QApplication& app = run.app;
    const std::string mode = run.args.empty() ? std::string() : run.args[0];
    if (!mode.empty() && mode != "--on-demand" && mode != "--built") {
        std::fprintf(stderr, "every: unknown mode %s\n", mode.c_str());
        return 2;
    }
    const bool built = mode == "--built";
    const bool prepared = mode.empty();
    GameAtTheHub game(app, built, prepared);
    if (!game.atTheHub()) return 1;
    Session& session = game.session;
    session.act([](Context& cx) {
        Ready(cx);
        for (int k = 0; k < kSaves; ++k) {
            cx.g.Asetukset.savenimi = "Peli " + std::to_string(k);
            SaveClicked(cx);
        }
        cx.g.Asetukset.savenimi.clear();
    });
    app.processEvents();
    const std::size_t builtBefore = session.screens().size();
    const double held = prepared ? LookAtTheHub(3000) : 0;
    if (prepared && !session.everyScreenBuilt()) {
        std::fprintf(stderr, "every: the screens were not all built after 3 s on the hub\n");
        return 1;
    }

    std::printf("%s, %d saved games, %d openings again\n",
                built      ? "every screen built before the start"
                : prepared ? "as the program runs, after 3 s on the hub"
                           : "each screen built at its first opening",
                kSaves, kAgain);
    if (prepared)
        std::printf(
            "%zu screens built before the player looked, %zu after; the longest a 1 ms "
            "timer waited meanwhile: %.1f ms\n",
            builtBefore, session.screens().size(), held);
    std::printf("%-26s %9s %12s %12s\n", "", "first ms", "again mean", "again worst");
    int slow = 0, missing = 0;
    double worstFirst = 0, worstAgain = 0;
    for (const Opening& o : Openings()) {
        const Figures f = Time(game, app, o);
        const bool over = f.first > kFrameMs || f.worst > kAgainMs;
        slow += over;
        missing += !f.shown;
        worstFirst = std::max(worstFirst, f.first);
        worstAgain = std::max(worstAgain, f.worst);
        std::printf("%-26s %9.1f %12.1f %12.1f%s\n", o.what, f.first, f.mean, f.worst,
                    !f.shown ? "  DID NOT COME UP"
                    : over   ? "  over"
                             : "");
    }
    std::printf(
        "worst first opening %.1f ms (goal %.1f), worst opening again %.1f ms (goal %.1f)\n",
        worstFirst, kFrameMs, worstAgain, kAgainMs);
    std::printf("%d of %zu over the goals\n", slow, Openings().size());
    // What the game said besides the saves' own message, once each.
    std::vector<std::string> said;
    for (const auto& m : game.host.messages)
        if (m.text != kSaved && std::find(said.begin(), said.end(), m.text) == said.end())
            said.push_back(m.text);
    for (const std::string& text : said) std::printf("message: %s\n", text.c_str());
    return missing ? 1 : 0;
}

}  // namespace vorsti::bench
