// The game headless as a player meets it: one frame of each minigame scene with the bots it
// brings (after a warm-up into its rounds), and a start-up from a fresh data folder through
// consent and the remote configuration to the first frame of the home screen.

#include "app/src/AppEnvironment.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/AI/SlideAI.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "platform/Platform.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void MinigameFrame(benchmark::State& state, const char* scene) {
    Debug::SetEcho(false);
    Engine engine;
    BuildList::Install();
    SceneManager::LoadScene(scene);
    engine.RunFrames(600, kFrame);
    if (SceneManager::GetActiveScene().name != scene) {
        state.SkipWithError("the scene did not open");
        return;
    }
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    state.counters["bots"] =
        static_cast<double>(FindObjectsOfType<VezezIvuDidoAI>().size() + FindObjectsOfType<SlideAI>().size());
}
BENCHMARK_CAPTURE(MinigameFrame, ClimbAndJump, ClimbAndJump::kSceneName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MinigameFrame, Slide, Slide::kSceneName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MinigameFrame, FlyToSpace, FlyToSpace::kSceneName)->Unit(benchmark::kMicrosecond);

// Wall time from the engine's start to the first frame drawn with the home screen active; the
// stepped clock runs the stand-ins' latencies and the loading screen's waits as fast as it can.
void StartupToHome(benchmark::State& state) {
    Debug::SetEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skytruss-bench-startup-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        AppOptions options;
        options.dataDir = folder.string();
        options.seed = 1;
        const AppEnvironment environment = SetUpEnvironment(options);
        Platform::InstallDesktop({});
        state.ResumeTiming();
        {
            Engine engine;
            BuildList::Install();
            SceneManager::LoadScene(0);
            frames = 0;
            while (SceneManager::GetActiveScene().name != BuildList::kMenuScene && frames < 60 * 120) {
                engine.Step(kFrame);
                ++frames;
            }
            engine.Step(kFrame);
        }
        state.PauseTiming();
        Platform::Shutdown();
        PlayerPrefs::Bind(nullptr);
        state.ResumeTiming();
    }
    if (frames >= 60 * 120) {
        state.SkipWithError("the home screen never opened");
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartupToHome)->Unit(benchmark::kMillisecond);

}  // namespace
