#pragma once
// The clock seam: real time on desktop, stepped by hand in tests and headless runs.

#include <chrono>

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since some fixed point; never decreases.
    virtual double Now() const = 0;
};

class RealClock final : public IClock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class SteppedClock final : public IClock {
public:
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds > 0.0 ? seconds : 0.0; }

private:
    double m_now = 0.0;
};
