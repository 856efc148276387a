/*
 * Plays the chosen scene for a fixed number of equal steps, without waiting for real time to pass,
 * and gathers the figures that ToLine puts on one line.
 */
#include "app/src/HeadlessRun.h"

#include "app/src/FirstScene.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}

std::string HeadlessSummary::ToLine() const {
    return fmt::format("headless run: {} frames, {:.2f} simulated s, {:.3f} wall s, scene '{}', {} errors", frames,
                       simulatedSeconds, wallSeconds, scene, errors);
}

HeadlessSummary RunHeadless(const AppOptions& options) {
    // Taken before the engine exists, so the wall time includes start-up and scene loading.
    const auto wallStart = std::chrono::steady_clock::now();
    HeadlessSummary summary;
    Engine engine;
    LoadFirstScene(options);
    // Adding 0.5 rounds to the nearest frame: 60 s gives 3600. A request for 0 s still runs one.
    const int frames = std::max(1, static_cast<int>(options.seconds / kFrameSeconds + 0.5));
    for (int i = 0; i < frames; ++i) {
        engine.Step(kFrameSeconds);
    }
    // The run ends as an app does when it quits, while its objects are still there to hear it.
    Application::RaiseQuit();
    summary.frames = Time::frameCount();
    summary.simulatedSeconds = Time::unscaledTimeAsDouble();
    summary.scene = SceneManager::GetActiveScene().name;
    // Counted after RaiseQuit, so errors logged while quitting can be included.
    summary.errors = static_cast<int>(std::count_if(Debug::History().begin(), Debug::History().end(),
                                                    [](const LogEntry& e) { return e.level == LogLevel::Error; }));
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}
