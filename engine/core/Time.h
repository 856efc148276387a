#pragma once
// Frame and physics-step time: scaled and unscaled values, time scale, frame count.

#include <cstdint>

class Time {
public:
    // Fixed length of one physics step in scaled seconds.
    static constexpr float kFixedDeltaTime = 0.02f;
    // The longest scaled frame step the engine will take in one frame.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    // Timers count as due this close to their end, so float durations summed from frame steps are not a frame late.
    static constexpr double kDueTolerance = 1e-5;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();
    // Seconds since the engine started, from the clock, whatever the time scale.
    static double realtimeSinceStartup();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

private:
    friend class Engine;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        float timeScale = 1.0f;
        bool inFixedStep = false;
        int targetFrameRate = -1;
    };
    static State& state();
};
