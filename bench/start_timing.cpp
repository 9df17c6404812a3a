// Times the start of both programs, the game and the intro, against a bare Qt
// window of the same size with one button (bare_window, beside this
// program), each in a fresh process, taking turns in the same run: from the
// moment the process is started to the first paint of the button (the start
// screen's "Aloita peli"; the intro's window, intro_timing's child), and the
// peak memory (VmHWM) of the bare window against the game at the hub after a
// new game. The game's starts are those of a player who has played before
// (the start screen's background read from its decoded copy), and for
// comparison first starts, without the copy. Run it from the
// build, on the platform to measure:
//   QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null build/bench/start_timing [runs]
//   ALSOFT_DRIVERS=null xvfb-run -a build/bench/start_timing [runs]
// With --memory it reports the game's peak memory at the hub against the bare
// window silent and with the game's sound device playing one module
// (bare_window_sound), and where the resident memory lies in each:
//   QT_QPA_PLATFORM=offscreen build/bench/start_timing --memory [runs]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/random.h"
#include "game/shell/alku.h"
#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "platform/qt_host.h"
#include "game/core/game_folders.h"
#include "recording_host.h"
#include "scratch_game.h"
#include "start_probe.h"
#include "ui/common/session.h"
#include "ui/common/stage.h"
#include "ui/screens.h"

namespace {

using vorsti::bench::NowNs;
using vorsti::bench::PeakKb;

// Calls `then` once, after the first paint of `w` has been done.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void(long long)> then) : then_(std::move(then)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            const long long at = NowNs();
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, at] { then_(at); });
        }
        return false;
    }

private:
    std::function<void(long long)> then_;
    bool seen_ = false;
};

// The game as its main() wires it, in the copy of the game folder its
// parent made (with the sound module the build puts there).
// For comparison, "upfront" builds every screen before the first showing,
// "silent" never opens the sound device (its host only records the calls) and
// "prepared" measures at the hub once the game has built every screen there.
int GameChild(int argc, char* argv[], const std::string& variant) {
    const bool upFront = variant == "upfront", silent = variant == "silent",
               prepared = variant == "prepared";
    QApplication app(argc, argv);
    const vorsti::bench::ScratchGame scratch;
    const auto game = scratch.path();
    if (game.empty()) return 2;
    // As main() does: the folders chosen first.
    const vorsti::GameFolders folders = vorsti::ChooseGameFolders(game, game.parent_path() / "home");
    const vorsti::Folder folder(folders.game);
    vorsti::SetUpApplication(app, QString::fromStdString(game.string()));
    vorsti::ClockRandom random;
    vorsti::test::RecordingHost recorder;
    std::unique_ptr<vorsti::QtHost> qtHost;
    if (!silent) qtHost = std::make_unique<vorsti::QtHost>(folder, vorsti::MakeAudioControl(game));
    vorsti::Host& host = qtHost ? static_cast<vorsti::Host&>(*qtHost) : recorder;
    vorsti::Session session(folder, host, random);
    vorsti::Stage stage;
    if (qtHost) qtHost->setStage(&stage);
    if (upFront)
        vorsti::BuildScreens(session, &stage);
    else
        vorsti::OfferScreens(session, &stage);
    vorsti::PrepareScreensWhenIdle(session, &stage);
    // The program watches its window; here the start screen is the window's
    // first paint.
    if (auto* alku = stage.findChild<QWidget*>(QStringLiteral("Alku")); alku && qtHost)
        vorsti::AfterFirstPaint(alku, [&qtHost] { qtHost->audio()->prepare(); });
    stage.show();
    vorsti::StartGame(session);

    // A message box (a missing file, say) is answered at once and counted.
    int messages = 0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        }
    });
    answer.start();

    QTimer hub;
    hub.setInterval(5);
    QObject::connect(&hub, &QTimer::timeout, [&] {
        if (!session.g().Vorsti.visible || (prepared && !session.everyScreenBuilt())) return;
        hub.stop();
        stage.repaint();
        std::printf("hubhwm %ld\nmessages %d\n", PeakKb(),
                    messages + int(recorder.messages.size()));
        vorsti::bench::PrintMemoryBreakdown(stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
    auto* alku = stage.findChild<QWidget*>(QStringLiteral("Alku"));
    auto* start = alku ? alku->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
    if (!start) return 2;
    FirstPaint watch(start, [&](long long at) {
        std::printf("shown %lld\nhwm %ld\n", at, PeakKb());
        std::fflush(stdout);
        start->click();
        hub.start();
    });
    return app.exec();
}

// One child run: its figures by name, the time it was started at under "start".
std::map<std::string, long long> RunChild(const char* mode, int timeoutMs) {
    const auto here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string bare = (here / "bare_window").string();
    const std::string bareSound = (here / "bare_window_sound").string();
    const std::string intro = (here / "intro_timing").string();
    // A first start: no decoded copy of the start screen's background yet.
    const bool cold = std::strcmp(mode, "cold") == 0;
    if (cold) {
        if (const char* game = std::getenv(vorsti::bench::kScratchGameVariable)) {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(game) / "Data" / "Välimuisti", ec);
        }
        mode = "game";
    }
    int out[2];
    if (pipe(out) != 0) return {};
    const long long started = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (std::strcmp(mode, "bare") == 0) {
            execl(bare.c_str(), "bare_window", static_cast<char*>(nullptr));
        } else if (std::strcmp(mode, "bare_sound") == 0) {
            execl(bareSound.c_str(), "bare_window_sound", static_cast<char*>(nullptr));
        } else if (std::strcmp(mode, "intro") == 0) {
            execl(intro.c_str(), "intro_timing", "--child", static_cast<char*>(nullptr));
        } else {
            execl("/proc/self/exe", "start_timing", "--child", mode, static_cast<char*>(nullptr));
        }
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
    // Names are short, save the mapped files' paths of the memory breakdown.
    char name[1024];
    long long value = 0;
    for (const char* line = text.c_str(); *line;) {
        if (std::sscanf(line, "%1023s %lld", name, &value) == 2) figures[name] = value;
        const char* next = std::strchr(line, '\n');
        if (!next) break;
        line = next + 1;
    }
    return figures;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Peak memory of the game at the hub against a bare window, silent and with
// the sound device open and one module playing, and where the resident
// memory lies in each at its measuring moment.
int MemoryReport(int runs) {
    struct Kind {
        const char* mode;
        const char* title;
        const char* peak;
        std::vector<std::map<std::string, long long>> runs;
    };
    Kind kinds[] = {{"bare", "bare window, silent", "hwm", {}},
                    {"bare_sound", "bare window, one module playing", "hwm", {}},
                    {"game", "game at the hub", "hubhwm", {}},
                    {"silent", "game at the hub, device never opened", "hubhwm", {}},
                    {"prepared", "game at the hub, every screen built", "hubhwm", {}}};
    constexpr int kBare = 0, kBareSound = 1, kGame = 2, kKinds = 5;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kKinds; ++k) {
            Kind& kind = kinds[(i + k) % kKinds];
            auto f = RunChild(kind.mode, 20000);
            if (!f.count(kind.peak)) {
                std::fprintf(stderr, "the %s run never reached its measuring moment\n", kind.mode);
                return 1;
            }
            kind.runs.push_back(std::move(f));
        }
    }
    // The median of one figure over a kind's runs; 0 where none gave it.
    const auto median = [](const Kind& kind, const std::string& name) {
        std::vector<double> v;
        for (const auto& f : kind.runs) {
            const auto it = f.find(name);
            v.push_back(it == f.end() ? 0.0 : double(it->second));
        }
        return Median(v);
    };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    std::printf("platform %s, ALSOFT_DRIVERS %s, %d runs of each, medians\n",
                platform ? platform : "(default)", drivers ? drivers : "(default)", runs);
    const double silentMb = median(kinds[kBare], "hwm") / 1024,
                 soundMb = median(kinds[kBareSound], "hwm") / 1024;
    std::printf(
        "\npeak memory (VmHWM)                       MB  x silent window  x window with sound\n");
    for (const Kind& kind : kinds) {
        const double mb = median(kind, kind.peak) / 1024;
        std::printf("%-38s %6.1f  %10.2f  %14.2f\n", kind.title, mb, mb / silentMb, mb / soundMb);
    }
    long long played = 0, messages = 0;
    for (const auto& f : kinds[kBareSound].runs) played += f.count("sound") ? f.at("sound") : 0;
    for (const auto& f : kinds[kGame].runs) messages += f.count("messages") ? f.at("messages") : 0;
    std::printf(
        "the bare window played its module in %lld of %d runs; the game answered %lld "
        "message boxes\n",
        played, runs, messages);

    struct Row {
        const char* title;
        const char* name;
    };
    const Row rows[] = {{"heap and anonymous mappings", "rss_heap"},
                        {"  of it malloc's blocks in use", "malloc_used"},
                        {"  of it held by malloc, free", "malloc_free"},
                        {"program and libraries", "rss_libs"},
                        {"  of it private copies (relocated)", "anon_libs"},
                        {"fonts and font caches", "rss_fonts"},
                        {"files of the game folder", "rss_game"},
                        {"shared memory (window buffers)", "rss_shm"},
                        {"other (locale, stack, kernel)", "rss_other"},
                        {"total resident", "rss"}};
    std::printf("\nresident at the measuring moment (smaps), MB\n%-36s", "");
    const char* heads[] = {"window", "+sound", "game", "silent", "built"};
    for (const char* h : heads) std::printf(" %7s", h);
    std::printf("  game - window+sound\n");
    for (const Row& row : rows) {
        std::printf("%-36s", row.title);
        for (const Kind& kind : kinds) std::printf(" %7.1f", median(kind, row.name) / 1024);
        std::printf("  %+8.1f\n",
                    (median(kinds[kGame], row.name) - median(kinds[kBareSound], row.name)) / 1024);
    }

    // The mapped files the game holds more of than the window with sound.
    std::map<std::string, double> extra;
    for (const Kind* kind : {&kinds[kGame], &kinds[kBareSound]})
        for (const auto& f : kind->runs)
            for (const auto& [name, kb] : f)
                if (name.rfind("file:", 0) == 0) extra[name];
    std::vector<std::pair<double, std::string>> files;
    for (auto& [name, kb] : extra) {
        kb = median(kinds[kGame], name) - median(kinds[kBareSound], name);
        if (kb >= 64) files.emplace_back(kb, name.substr(5));
    }
    std::sort(files.rbegin(), files.rend());
    if (files.size() > 15) files.resize(15);
    std::printf("\nmapped files the game holds more of than the window with sound, kB\n");
    for (const auto& [kb, path] : files) std::printf("%+8.0f  %s\n", kb, path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return GameChild(argc, argv, argv[2]);
    }
    const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
    const int first = memory ? 2 : 1;
    const int runs = argc > first ? std::max(1, std::atoi(argv[first])) : memory ? 5 : 10;
    // Every game started below plays in this copy.
    const vorsti::bench::ScratchGame scratch;
    if (scratch.path().empty()) return 1;
    if (memory) return MemoryReport(runs);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    struct Kind {
        const char* mode;
        const char* title;
        std::vector<double> ms, kb;
        long long messages = 0;
    };
    Kind kinds[] = {{"bare", "bare window, one button", {}, {}},
                    {"game", "game start screen", {}, {}},
                    {"intro", "intro window (aloita)", {}, {}},
                    {"cold", "game, first start (nothing kept)", {}, {}},
                    {"upfront", "game, every screen built first", {}, {}},
                    {"silent", "game, sound device never opened", {}, {}}};
    constexpr int kKinds = 6;
    for (int i = 0; i < runs; ++i) {
        // Take turns, in a different order each round.
        for (int k = 0; k < kKinds; ++k) {
            Kind& kind = kinds[(i + k) % kKinds];
            auto f = RunChild(kind.mode, 20000);
            if (!f.count("shown")) {
                std::fprintf(stderr, "the %s window never showed its button\n", kind.mode);
                return 1;
            }
            kind.ms.push_back((f["shown"] - f["start"]) / 1e6);
            const char* peak = &kind == &kinds[0] || &kind == &kinds[2] ? "hwm" : "hubhwm";
            if (f.count(peak)) kind.kb.push_back(double(f[peak]));
            kind.messages += f["messages"];
        }
    }
    const double bareMs = Median(kinds[0].ms), bareMb = Median(kinds[0].kb) / 1024;
    std::printf(
        "platform %s, %d runs of each, medians; time from process start to the first\n"
        "paint of the button (the intro: of its window), peak memory (VmHWM) once shown\n"
        "(games: at the hub after a new game)\n",
        platform ? platform : "(default)", runs);
    for (const Kind& kind : kinds) {
        const double ms = Median(kind.ms), mb = Median(kind.kb) / 1024;
        std::printf("%-32s %7.1f ms (%4.2f x)  %6.1f MB (%4.2f x)", kind.title, ms, ms / bareMs, mb,
                    mb / bareMb);
        if (kind.kb.size() != kind.ms.size())
            std::printf("  hub reached %zu times", kind.kb.size());
        if (kind.messages) std::printf("  %lld message boxes answered", kind.messages);
        std::printf("\n");
    }
    return 0;
}
