#pragma once
// The time slip of a race: what each lane did, tick by tick, kept while the
// race runs so that the slip can be read off after it.
#include <vector>

namespace vorsti {

// One moment of a lane: the race's clock then (0.65 s a tick it counted),
// the distance run (feet on the quarter mile, metres on the 1000 m) and the
// speed that moved it that tick, in km/h at the race's unbanded rate.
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
