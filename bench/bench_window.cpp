// Frame time of the sandbox in a 720 x 1280 window: the engine's CPU side alone, and with drawing.
#include "engine/core/Engine.h"
#include "engine/window/DesktopWindow.h"
#include "scenes/BuildList.h"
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

std::unique_ptr<DesktopWindow> OpenSandbox(Engine& engine, benchmark::State& state) {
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
    SceneManager::LoadScene(Sandbox::kSceneName);
    engine.RunFrames(2);
    return window;
}

void BM_SandboxFrameCpu(benchmark::State& state) {
    Engine engine;
    const auto window = OpenSandbox(engine, state);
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
    const auto window = OpenSandbox(engine, state);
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
}  // namespace
