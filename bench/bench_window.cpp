// Frame time in a 720 x 1280 window: the sandbox's engine CPU side alone and with drawing, and a whole drawn
// frame of the home screen, of each minigame and of the climb halfway up (run under xvfb-run with Mesa's
// software renderer for the phone-like worst case: 60 fps needs under 16.7 ms). The wall time is the frame
// with the renderer's threads; the CPU time is the main thread's own (the game and the GL calls). Mesa reads
// LP_NUM_THREADS when the context is made, so scripts/frame-bench runs this once per thread count.
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/window/DesktopWindow.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/MainMenu/MainMenu.h"
#include "scenes/Sandbox/Sandbox.h"
#include "scenes/Slide/Slide.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::unique_ptr<DesktopWindow> OpenScene(Engine& engine, benchmark::State& state, const char* scene) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return nullptr;
    }
    auto window = DesktopWindow::Open({"skytruss bench", 720, 1280, false});
    if (!window) {
        state.SkipWithError("no window");
        return nullptr;
    }
    // The bots start from random spots: the same seed draws the same picture every run.
    Random::InitState(1);
    BuildList::Install();
    SceneManager::LoadScene(scene);
    engine.RunFrames(2);
    return window;
}

void BM_SandboxFrameCpu(benchmark::State& state) {
    Engine engine;
    const auto window = OpenScene(engine, state, Sandbox::kSceneName);
    if (!window) {
        return;
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_SandboxFrameCpu);

void BM_SandboxFrameTotal(benchmark::State& state) {
    Engine engine;
    const auto window = OpenScene(engine, state, Sandbox::kSceneName);
    if (!window) {
        return;
    }
    for (auto _ : state) {
        window->PumpEvents();
        engine.Step(1.0 / 60.0);
        window->Present();
        glFinish();
    }
}
BENCHMARK(BM_SandboxFrameTotal)->Unit(benchmark::kMillisecond);

// A drawn frame as the app runs it, past the first frames (which upload the meshes and pictures) and the
// scene's opening moves, as far in as the README's pictures are taken.
void DrawnFrame(benchmark::State& state, const char* scene) {
    Debug::SetEcho(false);
    Engine engine;
    const auto window = OpenScene(engine, state, scene);
    if (!window) {
        return;
    }
    for (int i = 0; i < 120; ++i) {
        window->PumpEvents();
        engine.Step(1.0 / 60.0);
        window->Present();
    }
    glFinish();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        window->PumpEvents();
        engine.Step(1.0 / 60.0);
        window->Present();
        glFinish();
    }
    // The renderer's threads' work too: steadier than the wall time on a busy machine.
    state.counters["all_threads_cpu_ms"] =
        (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    const GlRenderer::FrameStats& frame = window->renderer().lastFrame();
    state.counters["draw_calls"] = frame.drawCalls;
    state.counters["triangles"] = static_cast<double>(frame.triangles);
}
BENCHMARK_CAPTURE(DrawnFrame, MainMenu, MainMenu::kSceneName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, ClimbAndJump, ClimbAndJump::kSceneName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Slide, Slide::kSceneName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, FlyToSpace, FlyToSpace::kSceneName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, ClimbAndJumpMidClimb, ClimbAndJump::kMidClimbSceneName)->Unit(benchmark::kMillisecond);
}  // namespace
