#pragma once
// A random source that hands out the values a test lists, in order.
#include <deque>
#include <stdexcept>

#include "game/core/random.h"

namespace vorsti::test {

class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    void push(double v) { values_.push_back(v); }
    double rnd() override {
        ++draws;
        if (values_.empty()) {
            if (fallback < 0) throw std::runtime_error("ScriptedRandom ran out of values");
            return fallback;
        }
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    void seedFromClock() override { ++seeds; }
    std::size_t left() const { return values_.size(); }

    int draws = 0;
    int seeds = 0;
    double fallback = -1;  // value once the script is used up; < 0 = fail

private:
    std::deque<double> values_;
};

// The value that makes Int(n·Rnd) + 1 come out as k.
inline double Pick(int k, int n) { return (k - 0.5) / n; }

}  // namespace vorsti::test
