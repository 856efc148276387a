#pragma once
// A game controller's rumble motor, which the desktop vibrator drives when one is plugged in;
// implemented by the window layer so this library stays free of it.

#include <cstdint>

class IRumble {
public:
    virtual ~IRumble() = default;
    virtual void Rumble(int64_t milliseconds) = 0;
    virtual void Stop() = 0;
};
