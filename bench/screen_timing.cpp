// Times the screens of the real game offscreen with the real media pack, one
// subcommand a screen. Run it from the build:
//   QT_QPA_PLATFORM=offscreen build/bench/screen_timing            every screen
//   QT_QPA_PLATFORM=offscreen build/bench/screen_timing NAME [ARG...]
//   build/bench/screen_timing --list                               the names
// With no name or several, each screen runs in a process of its own, with a
// scratch copy of the game folder of its own, so that the figures are those
// of a screen timed alone.
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screen_opening.h"
#include "screens/timing.h"

extern char** environ;

namespace {

using vorsti::bench::TimingRun;

struct Subcommand {
    const char* name;
    const char* arguments;
    const char* what;
    int (*run)(const TimingRun&);
};

constexpr Subcommand kSubcommands[] = {
    {"asetukset", "", "saved games, 500 saves: opening from the hub", vorsti::bench::TimeAsetukset},
    {"every", "[--on-demand | --built]",
     "every screen and panel in turn: first opening and again, against the goals",
     vorsti::bench::TimeEveryScreen},
    {"kauppa", "", "dealership: opening from the hub", vorsti::bench::TimeKauppa},
    {"lehti", "", "magazine: buying an issue", vorsti::bench::TimeLehti},
    {"machining", "", "machining panel: opening from the hub", vorsti::bench::TimeMachining},
    {"pitka", "[game folder [picture folder]]",
     "1000 m race: repaints while scrolling, timer ticks over whole races",
     vorsti::bench::TimePitka},
    {"race", "[game folder [picture folder]]",
     "quarter mile: repaints, timer ticks over whole races, idle and busy",
     vorsti::bench::TimeRace},
    {"saadot", "", "car settings: opening, a clearance move, the chassis picture",
     vorsti::bench::TimeSaadot},
    {"shell", "", "start of the game: start screen, loading ticks, peak memory",
     vorsti::bench::TimeShell},
    {"spon", "", "sponsors: opening from the hub", vorsti::bench::TimeSpon},
    {"ticks", "[--load] [game folder]",
     "race timers: a quarter mile and a 1000 m race, idle (and busy)", vorsti::bench::TimeTicks},
    {"tekniikka", "[picture file]", "parts screen: opening, the cost of its 10 ms refresh",
     vorsti::bench::TimeTekniikka},
};

const Subcommand* Find(const char* name) {
    for (const Subcommand& s : kSubcommands)
        if (std::strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

void Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--list | NAME [ARG...] | NAME NAME...]\n", program);
}

// Runs one subcommand in a fresh process of this program, its output going
// where this program's goes; its exit status, or -1 when it did not run.
int RunAlone(const char* name) {
    std::fflush(stdout);
    std::fflush(stderr);
    char self[] = "/proc/self/exe";
    std::string word = name;
    char* args[] = {self, word.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The start of the game is timed from here.
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Subcommand& s : kSubcommands)
            std::printf("%-10s %-32s %s\n", s.name, s.arguments, s.what);
        return 0;
    }
    // One screen, with its arguments, in this process.
    const Subcommand* one = argc >= 2 ? Find(argv[1]) : nullptr;
    if (one && (argc == 2 || !Find(argv[2]))) {
        vorsti::bench::Offscreen();
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        return one->run(TimingRun{app, sinceStart, {argv + 2, argv + argc}});
    }
    // Several screens, or all of them: each alone.
    std::vector<const Subcommand*> chosen;
    for (int i = 1; i < argc; ++i) {
        const Subcommand* s = Find(argv[i]);
        if (!s) {
            std::fprintf(stderr, "%s: no screen named %s (see --list)\n", argv[0], argv[i]);
            Usage(argv[0]);
            return 2;
        }
        chosen.push_back(s);
    }
    if (chosen.empty())
        for (const Subcommand& s : kSubcommands) chosen.push_back(&s);
    int failed = 0;
    for (const Subcommand* s : chosen) {
        const int code = RunAlone(s->name);
        if (code != 0) {
            std::fprintf(stderr, "%s %s: failed (exit %d)\n", argv[0], s->name, code);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
