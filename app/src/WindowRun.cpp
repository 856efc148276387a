#include "app/src/WindowRun.h"

#include "app/src/FirstScene.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <cstdlib>

#if SKYTRUSS_HAS_WINDOW
#include "engine/audio/AudioSystem.h"
#include "engine/window/AudioDeviceLoader.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/FramePacer.h"
#include "engine/window/MixerAudioBackend.h"
#elif defined(SKYTRUSS_WINDOW_EXECUTABLE)
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#endif

namespace {
bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

#if defined(SKYTRUSS_WINDOW_EXECUTABLE) && !SKYTRUSS_HAS_WINDOW
bool WindowRunsHandedOver() { return true; }
#else
bool WindowRunsHandedOver() { return false; }
#endif

#if SKYTRUSS_HAS_WINDOW
bool WindowAvailable() { return DisplayNamed(); }
#elif defined(SKYTRUSS_WINDOW_EXECUTABLE)
// This executable has no window code, so a headless run never loads SDL and the sound and GL
// libraries behind it: a window run is handed to the window build installed beside it.
namespace {
std::filesystem::path WindowExecutable() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path() / SKYTRUSS_WINDOW_EXECUTABLE;
}

// This process's own arguments, so the window build starts exactly as this one was asked to.
std::vector<std::string> OwnArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (size_t start = 0; start < all.size();) {
        const size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return arguments;
}
}  // namespace

bool WindowAvailable() {
    const std::filesystem::path window = WindowExecutable();
    return DisplayNamed() && !window.empty() && ::access(window.c_str(), X_OK) == 0;
}

int RunWindow(const AppOptions&) {
    const std::filesystem::path window = WindowExecutable();
    std::vector<std::string> arguments = OwnArguments();
    if (arguments.empty()) {
        arguments.push_back(window.string());
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Nothing is installed before the hand-over (AppMain): the window build sets everything up itself.
    std::fflush(nullptr);
    ::execv(window.c_str(), argv.data());
    Debug::LogError("Could not start " + window.string() + ": " + std::strerror(errno));
    return 1;
}
#else
bool WindowAvailable() { return false; }
#endif

#if SKYTRUSS_HAS_WINDOW
namespace {
constexpr double kFixedFrame = 1.0 / 60.0;

}  // namespace

int RunWindow(const AppOptions& options) {
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Open({});
    if (!window) {
        return 1;
    }
    // A frame count means a reproducible run (screenshots): fixed steps instead of the wall clock.
    const bool stepped = options.frames > 0;
    Engine engine(stepped ? nullptr : std::make_unique<RealClock>());
    // The sound libraries load once the first frame is shown; sound is silent until the device is up.
    AudioDeviceLoader audio;
    LoadFirstScene(options);
    FramePacer pacer(window->refreshRate());
    for (int frame = 0; !Application::isQuitRequested() && !window->closed(); ++frame) {
        if (stepped && frame >= options.frames) {
            break;
        }
        window->PumpEvents();
        if (auto device = audio.Take()) {
            AudioSystem::Get().SetBackend(std::move(device));
        }
        stepped ? engine.Step(kFixedFrame) : engine.Frame();
        const bool last = stepped && frame + 1 == options.frames;
        if (!(last && !options.screenshot.empty())) {
            window->Present();
        }
        // Fixed-step runs (screenshots, tests) go as fast as they can; only real time is paced.
        if (!stepped) {
            pacer.FrameShown();
        }
        if (!last) {
            audio.Start();  // a run that ends now has no use for sound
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
#elif !defined(SKYTRUSS_WINDOW_EXECUTABLE)
int RunWindow(const AppOptions&) {
    Debug::LogError("This build has no window; run with --headless");
    return 1;
}
#endif
