// Frame time in a 720 x 1280 window: the sandbox's engine CPU side alone and with drawing, and a whole frame of
// the climb-and-jump scene at the foot of the tower and halfway up (run under xvfb-run with Mesa's software
// renderer for the phone-like worst case: 60 fps needs under 16.7 ms).
#include "engine/core/Engine.h"
#include "engine/window/DesktopWindow.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/Sandbox/Sandbox.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

namespace {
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

void DrawFrames(benchmark::State& state, const char* scene) {
    Engine engine;
    const auto window = OpenScene(engine, state, scene);
    if (!window) {
        return;
    }
    // Past the first frames, which upload the meshes and pictures.
    engine.RunFrames(30);
    for (auto _ : state) {
        window->PumpEvents();
        engine.Step(1.0 / 60.0);
        window->Present();
        glFinish();
    }
}

void BM_ClimbAndJumpFrameTotal(benchmark::State& state) { DrawFrames(state, ClimbAndJump::kSceneName); }
BENCHMARK(BM_ClimbAndJumpFrameTotal)->Unit(benchmark::kMillisecond);

void BM_ClimbAndJumpMidClimbFrameTotal(benchmark::State& state) { DrawFrames(state, ClimbAndJump::kMidClimbSceneName); }
BENCHMARK(BM_ClimbAndJumpMidClimbFrameTotal)->Unit(benchmark::kMillisecond);
}  // namespace
