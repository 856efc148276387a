#include "engine/window/FramePacer.h"

#include "engine/core/Application.h"

#include <thread>

namespace {
constexpr double kFallbackRate = 60.0;
}

FramePacer::FramePacer(double displayRate, Now now, SleepUntil sleepUntil)
    : m_displayRate(displayRate > 0.0 ? displayRate : kFallbackRate), m_now(std::move(now)),
      m_sleepUntil(std::move(sleepUntil)) {}

double FramePacer::Rate() const {
    const int target = Application::targetFrameRate();
    return target > 0 ? static_cast<double>(target) : m_displayRate;
}

void FramePacer::FrameShown() {
    const Clock::time_point now = m_now();
    if (!m_started) {
        m_started = true;
        m_deadline = now;
        return;
    }
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Rate()));
    // Deadlines follow one another, so sleep overshoot does not add up to a slower rate; after a hitch
    // (a slow frame, a paused debugger) the schedule restarts from now instead of rushing to catch up.
    m_deadline += budget;
    if (now >= m_deadline + budget) {
        m_deadline = now;
    }
    if (now < m_deadline) {
        m_sleepUntil(m_deadline);
    }
}

void FramePacer::DefaultSleep(Clock::time_point until) { std::this_thread::sleep_until(until); }
