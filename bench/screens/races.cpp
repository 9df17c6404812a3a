// The two race screens on their real timers: a repaint of the screen and of
// its road, and how the race timers tick over whole races. Both race a fitted
// stock car in a scratch copy of the game folder (a close writes the
// statistics) or of the game folder given first; a picture folder given
// second gets pictures of the screen. VORSTI_BENCH_RACES=1 runs one race of
// each kind instead of three.
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/racing/pitka.h"
#include "game/racing/quarter_mile.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "screens/timing.h"
#include "stock_car.h"
#include "ui/common/screen.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/racing/pitka.h"
#include "ui/racing/tie.h"
#include "ui/screens.h"

namespace vorsti::bench {
namespace {

struct Spread {
    double min, mean, max, sd, p95;
    std::size_t n;
};
Spread Measure(std::vector<double> v) {
    Spread s{};
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    double sum = 0, sq = 0;
    for (double x : v) sum += x, sq += x * x;
    s.min = v.front();
    s.max = v.back();
    s.mean = sum / v.size();
    s.sd = std::sqrt(std::max(0.0, sq / v.size() - s.mean * s.mean));
    s.p95 = v[std::min(v.size() - 1, std::size_t(0.95 * v.size()))];
    return s;
}

// One spread on a line, the label `width` wide and each figure `digits` wide.
void Print(const char* what, int width, int digits, const Spread& s) {
    std::printf("%-*s n=%4zu  min %*.2f  mean %*.2f  p95 %*.2f  max %*.2f  sd %5.2f ms\n", width,
                what, s.n, digits, s.min, digits, s.mean, digits, s.p95, digits, s.max, s.sd);
}

// The folder for pictures of the screen, given after the game folder.
QString PictureFolder(const TimingRun& run) {
    return run.args.size() > 1 ? QString::fromLocal8Bit(run.args[1].c_str()) : QString();
}

// The quarter mile.
namespace quarter {

void ReadyCar(GameRecord& g) {
    g.Alku.visible = false;
    g.Alku.Tehosteet = 0;
    g.Alku.Musiikit = 0;
    g.Vorsti.visible = true;
    g.Divisioona = "3";
    g.Ajoja = 10;
    g.Rengaskunto = 10;
    g.Vorsti.Auto = "Picture17";
    g.Vorsti.Paino = "1200";
    g.Moottori = "3.8s-6";
    g.Kansi = "vakio kansi";
    g.Nokka = "vakio nokka";
    g.Kaasari = "vakio kaasari";
    g.Loota = "vakio laatikko";
    g.Pakosarja = "vakio sarja";
    g.Imusarja = "vakio imusarja";
    g.Vanteet = "13´-Peltivanteet";
    g.Kumet = "vakio kumet";
    g.Tekniikka.Combo6Enabled = false;
    g.Vorsti.tarra = "/kuvat/sponsorit/Picture39.png";
    g.tie.background = "/kuvat/tie.jpg";
    g.tie.vastus = "Picture21";
    g.tie.Hp2 = "230";
    g.tie.Väli2 = "6,3";
    g.tie.raita1Width = g.tie.raita2Width = 60;
    g.tie.Mittaristo = true;
    g.tie.Nopat = true;
    g.tie.ratti1Tag = "1";
    g.Säädöt.speed = "45";
}

double RenderMs(QWidget* w, int times) {
    QImage img(w->size(), QImage::Format_RGB32);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < times; ++i) {
        QPainter p(&img);
        w->render(&p);
    }
    return t.nsecsElapsed() / 1e6 / times;
}

// One whole race on the real timers; the intervals between ticks in ms.
QString resultShot;  // where to save a picture of the first result

void RunRace(QApplication& app, Session& session, QWidget& stage, QTimer* t1, QTimer* t2,
             std::vector<double>& prestart, std::vector<double>& race) {
    GameRecord& g = session.g();
    QElapsedTimer clock;
    clock.start();
    qint64 last1 = -1, last2 = -1;
    bool wasGreen = false;
    auto c1 = QObject::connect(t1, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last1 >= 0) race.push_back((now - last1) / 1e6);
        last1 = now;
    });
    auto c2 = QObject::connect(t2, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // Only ticks between two green-light ticks run at the race interval.
        if (last2 >= 0 && wasGreen) prestart.push_back((now - last2) / 1e6);
        last2 = now;
        wasGreen = g.tie.valo1 == StartLight::vihree;
    });
    session.act(LaunchQuarterMile);
    while (!g.tie.Tulos && clock.elapsed() < 60000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        // A car stopped for good by a breakdown: give up as a player would.
        if (clock.elapsed() > 30000 && g.tie.Keskeytä) session.act(AbortRace);
        if (g.tie.taulu && g.race.Lähtölaskuri >= 90) {
            session.act([](Context& cx) {
                cx.g.tie.Kierrokset = 20;
                RaceKeyDown(cx, RaceKey::Space);
            });
        }
    }
    if (!resultShot.isEmpty() && g.tie.Tulos) {
        app.processEvents();
        stage.grab().save(resultShot);
        resultShot.clear();
    }
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    // Breakdowns take parts away: fit the car again for the next race.
    session.act([](Context& cx) {
        cx.g.tie.visible = false;
        cx.g.tie.Tulos = false;
        cx.g.spon.Bensa = 0;
        ReadyCar(cx.g);
    });
}

}  // namespace quarter

// The 1000 m race.
namespace thousand {

void ReadyCar(GameRecord& g) {
    g.Alku.visible = false;
    g.Alku.Tehosteet = 0;
    g.Alku.Musiikit = 0;
    g.Vorsti.visible = true;
    g.Tuhatsarja = "4";
    g.Tuhatajoja = 10;
    g.Rengaskunto = 10;
    test::FitStockMosse(g);
    g.Vorsti.tarra = "/kuvat/sponsorit/Picture39.png";
    g.pitkä.vastus = "Picture21";
    g.pitkä.hp2 = "80";
    g.pitkä.hp2Tag = "3,6";
    g.Säädöt.speed = "45";
    g.spon.Bensa = 0;
}

// Repaints while the road scrolls: each repaint shows the next frame, the
// board and the opponent a little further on.
double ScrollingRenderMs(Session& session, QWidget* w, int times) {
    QImage img(w->size(), QImage::Format_RGB32);
    QElapsedTimer t;
    qint64 total = 0;
    for (int i = 0; i < times; ++i) {
        session.act([i](Context& cx) {
            PitkäState& p = cx.g.pitkä;
            p.Kuva = i % 9 + 1;
            p.mainosTop = 6000 - 40 * (i % 150);
            p.vastusBox.Top = 1500 + 10 * (i % 300);
            p.vastusBox.Left = 900 + (i % 40) * 10;
        });
        t.start();
        QPainter p(&img);
        w->render(&p);
        total += t.nsecsElapsed();
    }
    return total / 1e6 / times;
}

// Deviation of each real interval from the interval the race asked for when
// the timer was last set, in ms.
struct Deviations {
    std::vector<double> prestart, race;
};

void RunRace(QApplication& app, Session& session, QTimer* t1, QTimer* t2, Deviations& d) {
    GameRecord& g = session.g();
    QElapsedTimer clock;
    clock.start();
    qint64 last1 = -1, last2 = -1;
    int asked1 = 0, asked2 = 0;
    // The screen's own slot runs first: by the time these run the race has
    // set the interval of the next tick, and the timer runs at it from now.
    auto c1 = QObject::connect(t1, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last1 >= 0) d.race.push_back((now - last1) / 1e6 - asked1);
        last1 = now;
        asked1 = t1->isActive() ? t1->interval() : 0;
        if (!t1->isActive()) last1 = -1;
    });
    auto c2 = QObject::connect(t2, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last2 >= 0) d.prestart.push_back((now - last2) / 1e6 - asked2);
        last2 = now;
        asked2 = t2->isActive() ? t2->interval() : 0;
        if (!t2->isActive()) last2 = -1;
    });
    session.act(LaunchThousand);
    asked2 = t2->interval();
    last2 = clock.nsecsElapsed();
    while (!g.pitkä.Tulos && clock.elapsed() < 120000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (g.pitkä.Timer2.running() && g.race.Lähtölaskuri >= 4 && !g.pitkä.Timer1.running()) {
            session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Space); });
            asked1 = t1->interval();
            last1 = clock.nsecsElapsed();
        }
        if (clock.elapsed() > 90000 && g.pitkä.Keskeytä) session.act(AbortThousand);
    }
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    session.act([](Context& cx) {
        cx.g.pitkä.visible = false;
        cx.g.pitkä.Tulos = false;
        ReadyCar(cx.g);
    });
}

}  // namespace thousand

// Where this thread's time went (ns): running, and ready to run but waiting
// for a core; zero where the kernel does not say.
struct Sched {
    long long ran = 0, waited = 0;
};
Sched SchedNow() {
    Sched s;
    if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%lld %lld", &s.ran, &s.waited) != 2) s = {};
        std::fclose(f);
    }
    return s;
}

// The two timers of a race screen as the race runs them: each tick's real
// interval beside the interval the race had asked of the timer, from the
// tick before it or from the moment it was started or set anew.
struct TimerLog {
    TimerLog(const char* n, QTimer* t) : name(n), timer(t) {}
    const char* name;
    QTimer* timer;
    qint64 last = -1;  // ns on the clock, -1 while the timer is stopped
    int asked = 0;
    struct Tick {
        double ms;
        int asked;
        double at;      // s into the race
        double ran;     // ms this thread ran during the interval
        double waited;  // ms it was ready to run but had no core
    };
    Sched atLast;
    std::vector<Tick> ticks;

    // Takes up a timer that was started or set to a new interval (setting an
    // interval restarts it) and lets go of a stopped one.
    void follow(qint64 now) {
        if (!timer->isActive()) {
            last = -1;
        } else if (last < 0 || timer->interval() != asked) {
            last = now;
            asked = timer->interval();
            atLast = SchedNow();
        }
    }
};

// The figures of one timer at one asked interval.
void PrintTicks(const char* race, const TimerLog& log) {
    std::vector<int> asked;
    for (const auto& t : log.ticks)
        if (std::find(asked.begin(), asked.end(), t.asked) == asked.end()) asked.push_back(t.asked);
    std::sort(asked.begin(), asked.end());
    if (asked.empty()) std::printf("  %-12s %-7s no ticks\n", race, log.name);
    for (int nominal : asked) {
        std::vector<double> v;
        const TimerLog::Tick* worstTick = nullptr;
        for (const auto& t : log.ticks) {
            if (t.asked != nominal) continue;
            v.push_back(t.ms);
            if (!worstTick || t.ms > worstTick->ms) worstTick = &t;
        }
        const double worst = worstTick->ms;
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v) sum += x;
        const double mean = sum / v.size();
        const double median =
            v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        // Nearest rank: the smallest interval that 99 % of them do not exceed.
        const std::size_t rank = (v.size() * 99 + 99) / 100;
        const double p99 = v[std::max<std::size_t>(rank, 1) - 1];
        std::printf(
            "  %-12s %-7s %3d ms  n=%4zu  mean %6.2f (%+6.2f)  median %6.2f (%+6.2f)  "
            "p99 %6.2f (%+6.2f)  worst %6.2f (%+6.2f) at %5.2f s: ran %.2f, waited for a "
            "core %.2f\n",
            race, log.name, nominal, v.size(), mean, mean - nominal, median, median - nominal, p99,
            p99 - nominal, worst, worst - nominal, worstTick->at, worstTick->ran,
            worstTick->waited);
    }
}

// Logs both timers of a race screen over one race, run on an event loop of
// its own as the game's is; `step` plays the race as a player would and says
// when the race is over.
void LogRace(TimerLog& t1, TimerLog& t2, Session& session,
             const std::function<void(Context&)>& launch, const std::function<bool()>& step) {
    QElapsedTimer clock;
    clock.start();
    for (TimerLog* l : {&t1, &t2}) l->last = -1;
    auto followBoth = [&] {
        const qint64 now = clock.nsecsElapsed();
        t1.follow(now);
        t2.follow(now);
    };
    // These run after the screen's own slot: the race has set the timer for
    // its next tick by then.
    auto ticked = [&](TimerLog& l) {
        const qint64 now = clock.nsecsElapsed();
        if (l.last >= 0) {
            const Sched at = SchedNow();
            l.ticks.push_back({(now - l.last) / 1e6, l.asked, now / 1e9,
                               (at.ran - l.atLast.ran) / 1e6, (at.waited - l.atLast.waited) / 1e6});
        }
        l.last = -1;
        followBoth();
    };
    auto c1 = QObject::connect(t1.timer, &QTimer::timeout, [&] { ticked(t1); });
    auto c2 = QObject::connect(t2.timer, &QTimer::timeout, [&] { ticked(t2); });
    session.act(launch);
    followBoth();
    QEventLoop loop;
    QTimer player;
    player.setTimerType(Qt::CoarseTimer);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (step() || clock.elapsed() > 120000) loop.quit();
        followBoth();
    });
    player.start(10);
    loop.exec();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
}

// Busy-loop processes on every core this program may run on, pinned as it
// is; they end with this object or with the program.
class Load {
public:
    Load() {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return;
        const pid_t parent = getpid();
        for (int i = 0; i < CPU_COUNT(&cpus); ++i) {
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                // Only what is safe after a fork of a threaded program.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent) _exit(0);
                sched_setaffinity(0, sizeof cpus, &cpus);
                volatile unsigned long x = 0;
                for (;;) x = x + 1;
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~Load() {
        for (pid_t pid : pids_) kill(pid, SIGKILL);
        for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    std::size_t size() const { return pids_.size(); }

private:
    std::vector<pid_t> pids_;
};

std::string CpusOfThisProgram() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    std::string list;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return "?";
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &cpus)) list += (list.empty() ? "" : ",") + std::to_string(c);
    return list;
}

// A game on its race screens, played in a scratch copy of the game folder
// (the races' closes write the statistics), with the car `ready` makes.
struct RaceGame {
    RaceGame(const std::vector<std::string>& args, void (*ready)(GameRecord&))
        : scratch(!args.empty() ? std::filesystem::path(args[0]) : GameBesideThisProgram()),
          folder(scratch.path()),
          session(folder, host, random) {
        if (!ok()) return;
        BuildScreens(session, &stage);
        ready(session.g());
        session.refreshAll();
        stage.show();
    }
    bool ok() const { return !scratch.path().empty(); }
    // The screen of that class, or nothing.
    template <class S>
    S* screen() const {
        S* found = nullptr;
        for (Screen* s : session.screens())
            if (auto* x = dynamic_cast<S*>(s)) found = x;
        return found;
    }

    const ScratchGame scratch;
    const Folder folder;
    ClockRandom random;
    // Message boxes would wait for a click; record them instead.
    test::RecordingHost host;
    Session session;
    Stage stage;
};

}  // namespace

int TimeRace(const TimingRun& run) {
    using namespace quarter;
    QApplication& app = run.app;
    SetUpApplication(app);
    RaceGame game(run.args, ReadyCar);
    const QString pictures = PictureFolder(run);
    if (!game.ok()) return 1;
    Session& session = game.session;
    Stage& stage = game.stage;
    test::RecordingHost& host = game.host;
    tie* screen = game.screen<tie>();
    if (!screen) return 1;
    QTimer* t1 = screen->findChild<QTimer*>("Timer1");
    QTimer* t2 = screen->findChild<QTimer*>("Timer2");

    // Repaints: the countdown with the dashboard up, then mid-race with
    // marks, a patch and debris on the road.
    session.act(LaunchQuarterMile);
    if (!session.g().tie.visible) {
        std::printf("the race did not start: %s\n",
                    host.messages.empty() ? "?" : host.messages.back().text.c_str());
        return 1;
    }
    app.processEvents();
    const double screenCountdown = RenderMs(screen, 200);
    // A second argument names a folder for pictures of the screen.
    if (!pictures.isEmpty()) screen->grab().save(pictures + "/race_countdown.png");
    const double roadCountdown = RenderMs(screen->road(), 200);
    session.act([](Context& cx) {
        TieState& t = cx.g.tie;
        t.taulu = false;
        t.sinäBox.Top = 4000;
        t.vastusBox.Top = 4300;
        t.raita1.visible = t.raita2.visible = t.raita3.visible = t.raita4.visible = true;
        t.raita1.Height = t.raita2.Height = t.raita3.Height = t.raita4.Height = 1500;
        t.läikkä = RoadItem{true, 300, 3000, 400, 300};
        t.Palaset = RoadItem{true, 1700, 3500, 0, 0};
        t.Kaasua = true;
    });
    const double screenRacing = RenderMs(screen, 200);
    if (!pictures.isEmpty()) screen->grab().save(pictures + "/race_racing.png");
    const double roadRacing = RenderMs(screen->road(), 200);
    session.act([](Context& cx) {
        cx.g.tie.Timer1.stop();
        cx.g.tie.Timer2.stop();
        cx.g.tie.visible = false;
        cx.g.Vorsti.visible = true;
        cx.g.spon.Bensa = 0;
        cx.g.Rengaskunto = 10;
    });

    std::printf("repaint, whole screen 800 x 600, countdown  %6.3f ms\n", screenCountdown);
    std::printf("repaint, road only, countdown               %6.3f ms\n", roadCountdown);
    std::printf("repaint, whole screen 800 x 600, racing     %6.3f ms\n", screenRacing);
    std::printf("repaint, road only, racing                  %6.3f ms\n", roadRacing);

    if (!pictures.isEmpty()) resultShot = pictures + "/race_result.png";
    std::vector<double> pre, race;
    const int races = RacesToRun(3);
    for (int i = 0; i < races; ++i) RunRace(app, session, stage, t1, t2, pre, race);
    Print("idle: green-light ticks (45 ms)", 34, 6, Measure(pre));
    Print("idle: race ticks (45 ms)", 34, 6, Measure(race));

    std::atomic<bool> stop{false};
    std::vector<std::thread> burners;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
        burners.emplace_back([&] {
            volatile double x = 0;
            while (!stop) x = x + 1;
        });
    pre.clear();
    race.clear();
    for (int i = 0; i < races; ++i) RunRace(app, session, stage, t1, t2, pre, race);
    stop = true;
    for (auto& b : burners) b.join();
    Print("busy cores: green-light ticks", 34, 6, Measure(pre));
    Print("busy cores: race ticks", 34, 6, Measure(race));
    return 0;
}

int TimePitka(const TimingRun& run) {
    using namespace thousand;
    QApplication& app = run.app;
    SetUpApplication(app);
    RaceGame game(run.args, ReadyCar);
    const QString pictures = PictureFolder(run);
    if (!game.ok()) return 1;
    Session& session = game.session;
    Stage& stage = game.stage;
    test::RecordingHost& host = game.host;
    Pitka* screen = game.screen<Pitka>();
    if (!screen) return 1;
    QTimer* t1 = screen->findChild<QTimer*>("Timer1");
    QTimer* t2 = screen->findChild<QTimer*>("Timer2");

    session.act(LaunchThousand);
    if (!session.g().pitkä.visible) {
        std::printf("the race did not start: %s\n",
                    host.messages.empty() ? "?" : host.messages.back().text.c_str());
        return 1;
    }
    session.act([](Context& cx) {
        PitkäState& p = cx.g.pitkä;
        p.Timer2.stop();
        p.valot = false;
        p.text = "Shell";
        p.textColour = 0xFF0000;
        p.textBack = 0xFFFF00;
        p.Kaasua = true;
        p.Tarra3Visible = true;
        p.Tarra3 = "/kuvat/sponsorit/Picture43.png";
    });
    app.processEvents();
    const double screenMs = ScrollingRenderMs(session, screen, 300);
    const double roadMs = ScrollingRenderMs(session, screen->road(), 300);
    if (!pictures.isEmpty()) stage.grab().save(pictures + "/pitka_racing.png");
    std::printf("repaint while scrolling, whole screen 800 x 600  %6.3f ms\n", screenMs);
    std::printf("repaint while scrolling, road only               %6.3f ms\n", roadMs);
    session.act([](Context& cx) {
        cx.g.pitkä.visible = false;
        cx.g.pitkä.Kaasua = false;
        ReadyCar(cx.g);
    });

    Deviations d;
    for (int i = 0, races = RacesToRun(3); i < races; ++i) RunRace(app, session, t1, t2, d);
    Print("idle: pre-start ticks, real - asked", 40, 7, Measure(d.prestart));
    Print("idle: race ticks, real - asked", 40, 7, Measure(d.race));
    if (!pictures.isEmpty()) {
        session.act(LaunchThousand);
        session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Esc); });
        app.processEvents();
        stage.grab().save(pictures + "/pitka_result.png");
    }
    return 0;
}

}  // namespace vorsti::bench

namespace vorsti::bench {

int TimeTicks(const TimingRun& run) {
    QApplication& app = run.app;
    SetUpApplication(app);
    bool load = false;
    std::vector<std::string> rest;
    for (const std::string& a : run.args) {
        if (a == "--load")
            load = true;
        else
            rest.push_back(a);
    }
    RaceGame game(rest, quarter::ReadyCar);
    if (!game.ok()) return 1;
    Session& session = game.session;
    test::RecordingHost& host = game.host;
    tie* quarterScreen = game.screen<tie>();
    Pitka* thousandScreen = game.screen<Pitka>();
    if (!quarterScreen || !thousandScreen) return 1;
    GameRecord& g = session.g();

    std::printf("platform %s, CPUs %s\n", qPrintable(QGuiApplication::platformName()),
                CpusOfThisProgram().c_str());
    auto both = [&](const char* how) {
        // One whole quarter mile: the player revs at the board and goes.
        TimerLog q1{"Timer1", quarterScreen->findChild<QTimer*>("Timer1")};
        TimerLog q2{"Timer2", quarterScreen->findChild<QTimer*>("Timer2")};
        quarter::ReadyCar(g);
        session.refreshAll();
        QElapsedTimer since;
        since.start();
        LogRace(q1, q2, session, LaunchQuarterMile, [&] {
            if (g.tie.Tulos || !g.tie.visible) return true;
            if (since.elapsed() > 30000 && g.tie.Keskeytä) session.act(AbortRace);
            if (g.tie.taulu && g.race.Lähtölaskuri >= 90)
                session.act([](Context& cx) {
                    cx.g.tie.Kierrokset = 20;
                    RaceKeyDown(cx, RaceKey::Space);
                });
            return false;
        });
        const bool quarterDone = g.tie.Tulos;
        session.act([](Context& cx) {
            cx.g.tie.visible = false;
            cx.g.tie.Tulos = false;
            cx.g.spon.Bensa = 0;
        });
        // One whole 1000 m race: the player goes on the fourth light.
        TimerLog k1{"Timer1", thousandScreen->findChild<QTimer*>("Timer1")};
        TimerLog k2{"Timer2", thousandScreen->findChild<QTimer*>("Timer2")};
        thousand::ReadyCar(g);
        session.refreshAll();
        since.start();
        LogRace(k1, k2, session, LaunchThousand, [&] {
            if (g.pitkä.Tulos || !g.pitkä.visible) return true;
            if (g.pitkä.Timer2.running() && g.race.Lähtölaskuri >= 4 && !g.pitkä.Timer1.running())
                session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Space); });
            if (since.elapsed() > 90000 && g.pitkä.Keskeytä) session.act(AbortThousand);
            return false;
        });
        const bool thousandDone = g.pitkä.Tulos;
        session.act([](Context& cx) {
            cx.g.pitkä.visible = false;
            cx.g.pitkä.Tulos = false;
        });
        std::printf("%s: real interval (minus asked), ms\n", how);
        PrintTicks("quarter mile", q1);
        PrintTicks("quarter mile", q2);
        PrintTicks("1000 m", k1);
        PrintTicks("1000 m", k2);
        if (!quarterDone || !thousandDone) {
            std::printf("  a race did not reach its result: %s\n",
                        host.messages.empty() ? "?" : host.messages.back().text.c_str());
            return false;
        }
        return true;
    };
    if (!both("idle")) return 1;
    if (load) {
        const Load burners;
        char how[64];
        std::snprintf(how, sizeof how, "busy (%zu busy-loop processes)", burners.size());
        if (!both(how)) return 1;
    }
    return 0;
}

}  // namespace vorsti::bench
