#pragma once
// Keeps a real-time run from drawing faster than it needs: at the target frame rate when one is set,
// else at the display's rate, sleeping off what is left of each frame.

#include <chrono>
#include <functional>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // displayRate: the display's refresh rate in Hz; 0 or less when it is not known (60 is used).
    explicit FramePacer(double displayRate, Now now = Clock::now, SleepUntil sleepUntil = DefaultSleep);

    // Frames per second aimed at: Application::targetFrameRate() when above 0, else the display's rate.
    double Rate() const;
    // Called once per shown frame. Sleeps only when the frame came sooner than the rate allows, so a
    // swap that really waits for vsync costs nothing here, and one that only claims to is caught.
    void FrameShown();

private:
    static void DefaultSleep(Clock::time_point until);

    double m_displayRate;
    Now m_now;
    SleepUntil m_sleepUntil;
    Clock::time_point m_deadline{};
    bool m_started = false;
};
