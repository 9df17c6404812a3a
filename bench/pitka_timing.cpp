// Times the 1000 m race screen offscreen with the real media pack: one
// repaint of the 800 x 600 screen and of the road while the road scrolls,
// and how far the real race timers stray from the intervals the race asks
// for, over whole races on an idle machine.
//   QT_QPA_PLATFORM=offscreen build/bench/pitka_timing [game folder [picture folder]]
// It plays in a scratch copy of the game folder; VORSTI_BENCH_RACES=1 runs
// one race instead of three.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/racing/pitka.h"
#include "platform/app_setup.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "stock_car.h"
#include "ui/common/screen.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/racing/pitka.h"
#include "ui/screens.h"

namespace {

using namespace vorsti;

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

void Print(const char* what, const Spread& s) {
    std::printf("%-40s n=%4zu  min %7.2f  mean %7.2f  p95 %7.2f  max %7.2f  sd %5.2f ms\n", what,
                s.n, s.min, s.mean, s.p95, s.max, s.sd);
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

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    // The races close, and a close writes the statistics: into a copy.
    const bench::ScratchGame scratch(argc > 1 ? std::filesystem::path(argv[1])
                                              : bench::GameBesideThisProgram());
    if (scratch.path().empty()) return 1;
    const Folder folder(scratch.path());
    ClockRandom random;
    test::RecordingHost host;
    Session session(folder, host, random);
    Stage stage;
    BuildScreens(session, &stage);
    ReadyCar(session.g());
    session.refreshAll();
    stage.show();

    Pitka* screen = nullptr;
    for (Screen* s : session.screens())
        if (auto* p = dynamic_cast<Pitka*>(s)) screen = p;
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
    if (argc > 2) stage.grab().save(QString(argv[2]) + "/pitka_racing.png");
    std::printf("repaint while scrolling, whole screen 800 x 600  %6.3f ms\n", screenMs);
    std::printf("repaint while scrolling, road only               %6.3f ms\n", roadMs);
    session.act([](Context& cx) {
        cx.g.pitkä.visible = false;
        cx.g.pitkä.Kaasua = false;
        ReadyCar(cx.g);
    });

    Deviations d;
    for (int i = 0, races = bench::RacesToRun(3); i < races; ++i) RunRace(app, session, t1, t2, d);
    Print("idle: pre-start ticks, real - asked", Measure(d.prestart));
    Print("idle: race ticks, real - asked", Measure(d.race));
    if (argc > 2) {
        session.act(LaunchThousand);
        session.act([](Context& cx) { ThousandKeyDown(cx, PitkäKey::Esc); });
        app.processEvents();
        stage.grab().save(QString(argv[2]) + "/pitka_result.png");
    }
    return 0;
}
