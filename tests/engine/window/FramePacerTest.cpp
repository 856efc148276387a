#include "engine/window/FramePacer.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// Frames that each take `work` on a fake clock; returns how long each sleep lasted.
std::vector<Clock::duration> RunFrames(FramePacer& pacer, Clock::time_point& now, Clock::duration work, int frames) {
    std::vector<Clock::duration> sleeps;
    for (int i = 0; i < frames; ++i) {
        now += work;
        const Clock::time_point before = now;
        pacer.FrameShown();
        if (now != before) {
            sleeps.push_back(now - before);
        }
    }
    return sleeps;
}

TEST(FramePacer, FastFramesWaitForTheTargetOrTheDisplayRateAndSlowOnesNever) {
    struct Case {
        int targetFrameRate;
        double displayRate;
        Clock::duration work;
        double framesPerSecond;  // 0: no sleep at all
    };
    const Case cases[] = {
        {-1, 0.0, 1ms, 60.0},      // no target, display rate unknown: 60
        {-1, 144.0, 1ms, 144.0},   // no target: the display's rate
        {30, 144.0, 1ms, 30.0},    // a target wins over the display
        {-1, 60.0, 16700us, 0.0},  // a swap that really waits for the display costs nothing more
        {-1, 60.0, 40ms, 0.0},     // slow frames are not slowed further
    };
    for (const Case& c : cases) {
        Application::SetTargetFrameRate(c.targetFrameRate);
        Clock::time_point now{};
        FramePacer pacer(
            c.displayRate, [&now] { return now; }, [&now](Clock::time_point until) { now = until; });
        const Clock::time_point start = now;
        RunFrames(pacer, now, c.work, 1);  // the first frame starts the schedule
        const std::vector<Clock::duration> sleeps = RunFrames(pacer, now, c.work, 120);
        if (c.framesPerSecond == 0.0) {
            EXPECT_TRUE(sleeps.empty()) << c.displayRate << " " << c.targetFrameRate;
        } else {
            const double seconds =
                std::chrono::duration<double>(now - start).count() - std::chrono::duration<double>(c.work).count();
            EXPECT_NEAR(120.0 / seconds, c.framesPerSecond, 0.01) << c.displayRate << " " << c.targetFrameRate;
        }
    }
    Application::SetTargetFrameRate(-1);
}

TEST(FramePacer, AHitchRestartsTheScheduleInsteadOfRushingToCatchUp) {
    Application::SetTargetFrameRate(-1);
    Clock::time_point now{};
    FramePacer pacer(
        60.0, [&now] { return now; }, [&now](Clock::time_point until) { now = until; });
    RunFrames(pacer, now, 1ms, 10);
    RunFrames(pacer, now, 500ms, 1);
    // Right after the hitch, quick frames are again held to one per 1/60 s.
    const std::vector<Clock::duration> sleeps = RunFrames(pacer, now, 1ms, 5);
    ASSERT_EQ(sleeps.size(), 5u);
    for (const Clock::duration sleep : sleeps) {
        EXPECT_NEAR(std::chrono::duration<double>(sleep).count(), 1.0 / 60.0 - 0.001, 1e-6);
    }
}

}  // namespace
