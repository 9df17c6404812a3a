#pragma once
// The subcommands of the screen timing: each one times one screen of the
// real game, offscreen, in a scratch copy of the game folder, and prints its
// figures. They run one to a process, so that a first opening is the first
// in the process and the start of the game is timed from main().
#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

namespace vorsti::bench {

// What a subcommand is given: the application, a clock started on the first
// line of main(), and the words after its name.
struct TimingRun {
    QApplication& app;
    const QElapsedTimer& sinceStart;
    std::vector<std::string> args;
};

// Hub screens and the start of the game (screens/hub.cpp).
int TimeAsetukset(const TimingRun& run);
int TimeKauppa(const TimingRun& run);
int TimeLehti(const TimingRun& run);
int TimeMachining(const TimingRun& run);
int TimeSaadot(const TimingRun& run);
int TimeShell(const TimingRun& run);
int TimeSpon(const TimingRun& run);
int TimeTekniikka(const TimingRun& run);

// Every screen and panel in turn, first and again (screens/every.cpp).
int TimeEveryScreen(const TimingRun& run);

// The race screens on their real timers (screens/races.cpp).
int TimePitka(const TimingRun& run);
int TimeRace(const TimingRun& run);
// Both races back to back, the intervals of their timers against those asked.
int TimeTicks(const TimingRun& run);

}  // namespace vorsti::bench
