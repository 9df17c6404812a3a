// Times the intro: how long a frame of the caption fades takes (the intro's
// operation and the repaint it asks for, as the frame timer runs them), and
// the start of the intro window against the bare Qt window (bare_window,
// beside this program), each in a fresh process, taking turns: from the
// moment the process is started to the first paint of the window. Run it
// from the build, on the platform to measure:
//   QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null build/bench/intro_timing [runs]
//   ALSOFT_DRIVERS=null xvfb-run -a build/bench/intro_timing [runs]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/core/random.h"
#include "game/intro/anim.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "start_probe.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/intro/anim.h"

namespace {

using vorsti::bench::NowNs;
using vorsti::bench::PeakKb;

// The copy of the game folder this process or the one that started it made.
std::filesystem::path GameFolder() {
    static const vorsti::bench::ScratchGame scratch;
    return scratch.path();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

// The intro window over the real media pack, with a clock the program moves
// one frame at a time; every frame is timed from the operation to the end
// of its repaint.
int FadeFrames(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vorsti::SetUpApplication(app, QString::fromStdString(GameFolder().string()));
    const vorsti::Folder folder(GameFolder());
    vorsti::ClockRandom random;
    vorsti::test::RecordingHost host;
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    std::int64_t clock = 0;
    vorsti::Anim anim(session, &stage, [&clock] { return clock; });
    anim.load();
    stage.show();
    QApplication::processEvents();

    // Counts the paints, to show each timed frame did paint what it changed.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    anim.installEventFilter(&counter);
    int fadePaints = 0;
    std::vector<double> fade, change, idle;
    const std::int64_t end = 40000;  // some twenty slides
    for (clock = 0; clock < end; clock += vorsti::kAnimFrameMs) {
        const auto& a = session.g().Anim;
        const std::string kuva = a.Kuva;
        const long long t0 = NowNs();
        anim.frame();
        // The repaint of what the frame changed, now rather than later.
        QApplication::sendPostedEvents();
        const double ms = double(NowNs() - t0) / 1e6;
        const int painted = counter.paints;
        counter.paints = 0;
        if (a.Kuva != kuva) {
            change.push_back(ms);
        } else if (a.fade != vorsti::Fade::None) {
            fade.push_back(ms);
            fadePaints += painted;
        } else
            idle.push_back(ms);
    }
    std::printf("frames of %d ms over %lld s of the show, time per frame (operation + repaint)\n",
                vorsti::kAnimFrameMs, (long long)(end / 1000));
    auto row = [](const char* what, const std::vector<double>& v) {
        std::printf("%-34s %5zu frames  median %6.3f ms  p95 %6.3f ms  max %6.3f ms\n", what,
                    v.size(), Median(v), Percentile(v, 0.95),
                    v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()));
    };
    row("caption fading", fade);
    std::printf("%-34s %5d paints\n", "  (of them painted in the frame)", fadePaints);
    row("new slide picture", change);
    row("nothing moving", idle);
    return 0;
}

// The intro as aloita's main wires it, with the game folder beside this
// program; prints when the window is first painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            const long long at = NowNs();
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [at] {
                std::printf("shown %lld\nhwm %ld\n", at, PeakKb());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int IntroChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vorsti::SetUpApplication(app, QString::fromStdString(GameFolder().string()));
    const vorsti::Folder folder(GameFolder());
    vorsti::ClockRandom random;
    vorsti::QtHost host(folder, vorsti::MakeAudioControl(GameFolder()));
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    host.setStage(&stage);
    vorsti::Anim anim(session, &stage);
    FirstPaint watch(&anim);
    anim.load();
    // As aloita does: the sound libraries load once the first picture is up.
    vorsti::AfterFirstPaint(&anim, [&host] { host.audio()->prepare(); });
    if (!stage.isVisible()) stage.show();
    return app.exec();
}

std::map<std::string, long long> RunChild(bool bare, int timeoutMs) {
    const std::string bareWindow =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bare_window").string();
    int out[2];
    if (pipe(out) != 0) return {};
    const long long started = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (bare)
            execl(bareWindow.c_str(), "bare_window", static_cast<char*>(nullptr));
        else
            execl("/proc/self/exe", "intro_timing", "--child", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    pollfd p{out[0], POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
    }
    close(out[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::map<std::string, long long> figures{{"start", started}};
    char name[32];
    long long value = 0;
    for (const char* line = text.c_str(); *line;) {
        if (std::sscanf(line, "%31s %lld", name, &value) == 2) figures[name] = value;
        const char* next = std::strchr(line, '\n');
        if (!next) break;
        line = next + 1;
    }
    return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return IntroChild(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--frames") == 0) return FadeFrames(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    // Made before the first process is started, so every one plays in it.
    if (GameFolder().empty()) return 1;

    // The frames in a process of their own, so the start figures below see
    // no warm caches of it.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (std::system((self + " --frames").c_str()) != 0) return 1;

    std::vector<double> ms[2], kb[2];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 2; ++k) {
            const bool bare = (i + k) % 2 == 0;
            auto f = RunChild(bare, 20000);
            if (!f.count("shown")) {
                std::fprintf(stderr, "the %s window never painted\n", bare ? "bare" : "intro");
                return 1;
            }
            ms[bare ? 0 : 1].push_back(double(f["shown"] - f["start"]) / 1e6);
            if (f.count("hwm")) kb[bare ? 0 : 1].push_back(double(f["hwm"]));
        }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf(
        "platform %s, %d runs of each, medians; process start to the first paint, "
        "peak memory (VmHWM) then\n",
        platform ? platform : "(default)", runs);
    const double bareMs = Median(ms[0]), bareMb = Median(kb[0]) / 1024;
    const char* titles[] = {"bare window, one button", "intro window (music after paint)"};
    for (int k = 0; k < 2; ++k) {
        const double m = Median(ms[k]), mb = Median(kb[k]) / 1024;
        std::printf("%-32s %7.1f ms (%4.2f x)  %6.1f MB (%4.2f x)\n", titles[k], m, m / bareMs, mb,
                    mb / bareMb);
    }
    return 0;
}
