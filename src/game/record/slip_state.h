#pragma once
// The time slip of a race: what each lane did, tick by tick, kept while the
// race runs so that the slip can be read off after it.
#include <vector>

namespace vorsti {

// One moment of a lane: the lane's own time since it left the line, the
// distance it has run (feet on the quarter mile, metres on the 1000 m) and
// its speed in km/h as the race shows it.
struct SlipPoint {
    double seconds = 0;
    double distance = 0;
    double kmh = 0;
};

struct SlipLane {
    bool started = false;     // the car has left the line
    bool falseStart = false;  // it left before its time: a red light
    double reaction = 0;      // seconds, as the race measures reaction
    // From the start on: the line itself first, then one point a tick.
    std::vector<SlipPoint> points;
};

struct SlipState {
    SlipLane player;
    SlipLane opponent;
    bool open = false;  // the slip is up over the result
};

}  // namespace vorsti
