#include "app/src/WindowRun.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "scenes/BuildList.h"

#include <cstdlib>

#if SKYTRUSS_HAS_WINDOW
#include "engine/audio/AudioSystem.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/FramePacer.h"
#include "engine/window/MixerAudioBackend.h"
#endif

bool WindowAvailable() {
#if SKYTRUSS_HAS_WINDOW
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#else
    return false;
#endif
}

#if SKYTRUSS_HAS_WINDOW
namespace {
constexpr double kFixedFrame = 1.0 / 60.0;

void LoadFirstScene(const AppOptions& options) {
    BuildList::Install();
    if (!options.scene.empty()) {
        SceneManager::LoadScene(options.scene);
    } else {
        SceneManager::LoadScene(0);
    }
}

}  // namespace

int RunWindow(const AppOptions& options) {
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Open({});
    if (!window) {
        return 1;
    }
    // A frame count means a reproducible run (screenshots): fixed steps instead of the wall clock.
    const bool stepped = options.frames > 0;
    Engine engine(stepped ? nullptr : std::make_unique<RealClock>());
    if (auto device = MixerAudioBackend::Open()) {
        AudioSystem::Get().SetBackend(std::move(device));
    }
    LoadFirstScene(options);
    FramePacer pacer(window->refreshRate());
    for (int frame = 0; !Application::isQuitRequested() && !window->closed(); ++frame) {
        if (stepped && frame >= options.frames) {
            break;
        }
        window->PumpEvents();
        stepped ? engine.Step(kFixedFrame) : engine.Frame();
        const bool last = stepped && frame + 1 == options.frames;
        if (!(last && !options.screenshot.empty())) {
            window->Present();
        }
        // Fixed-step runs (screenshots, tests) go as fast as they can; only real time is paced.
        if (!stepped) {
            pacer.FrameShown();
        }
    }
    if (!options.screenshot.empty()) {
        if (!window->SaveScreenshot(options.screenshot)) {
            return 1;
        }
        Debug::Log("Screenshot saved to " + options.screenshot);
    }
    if (!Application::isQuitRequested()) {
        Application::RaiseQuit();
    }
    return 0;
}
#else
int RunWindow(const AppOptions&) {
    Debug::LogError("This build has no window; run with --headless");
    return 1;
}
#endif
