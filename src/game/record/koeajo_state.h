#pragma once
// The test drive "Koeajo": what a part chosen on the parts screen or a job
// chosen on the machining panel would do to the car, worked out on a copy of
// the record and kept here for the panel that shows it.
#include <string>
#include <utility>
#include <vector>

namespace vorsti {

// The car's figures as the hub's boxes show them.
struct KoeajoFigures {
    std::string Hevosvoimat = "0";
    std::string Väli = "0";
    std::string Paino = "0";
    std::string Pito = "0";
    std::string Kulutus = "0";
};

// A predicted quarter mile: the mean of the simulated runs that reached the
// line, and the speed over distance of the first of them (feet, km/h).
struct KoeajoRun {
    bool reached = false;
    double time = 0;   // seconds at the line
    double speed = 0;  // km/h at the line
    std::vector<std::pair<double, double>> curve;
};

struct KoeajoState {
    bool open = false;  // the panel is up
    enum class Source { none, part, machining } source = Source::none;
    std::string subject;  // the part or the job looked at
    std::string refusal;  // why the car cannot take it as it stands; empty = it can
    KoeajoFigures before, after;
    KoeajoRun beforeRun, afterRun;
    // The job chosen on the machining panel to look at: its index, -1 = none.
    int job = -1;
};

}  // namespace vorsti
