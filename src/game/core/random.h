#pragma once
// Every draw of the rules comes from here, so tests can script them.
#include <cstdint>
#include <random>

namespace vorsti {

class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform value in [0, 1).
    virtual double rnd() = 0;
    // Reseeds from the clock (the rules do this where the game always did).
    virtual void seedFromClock() = 0;
    // Int(n * rnd) + 1: a whole number from 1 to n.
    int pick(int n);
};

class ClockRandom final : public Random {
public:
    ClockRandom();
    double rnd() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace vorsti
