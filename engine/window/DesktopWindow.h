#pragma once
// The desktop window: an SDL window with a GL 3.3 core context, its events and the frame on screen.

#include "engine/window/DesktopInput.h"
#include "engine/window/GlRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

struct WindowSettings {
    std::string title = "skytruss";
    int width = 450;  // portrait by default
    int height = 800;
    bool vsync = true;
};

class DesktopWindow {
public:
    // A shared library loaded by hand, closed with it.
    using Library = std::unique_ptr<void, int (*)(void*)>;

    // Null, with the reason logged, when no window or GL 3.3 context can be made.
    static std::unique_ptr<DesktopWindow> Open(const WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Handles pending events: keys, mouse and touches go to the input feed; focus and minimise raise the
    // application pause, closing raises quit, F11 toggles fullscreen.
    void PumpEvents();
    // Draws the running engine's world and shows it.
    void Present();
    // Draws the frame and writes it as a PNG; false with a logged error on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    void ToggleFullscreen();
    const GlRenderer& renderer() const { return *m_renderer; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool closed() const { return m_closed; }
    // Whether the driver accepted a swap interval; not proof that swaps wait for the display.
    bool vsync() const { return m_vsync; }
    // The display's refresh rate in Hz, 0 when it does not say.
    double refreshRate() const;

private:
    DesktopWindow() = default;
    void Handle(const SDL_Event& event);
    void RefreshSize();

    // Loaded ahead of SDL to speed the start-up (null when not); closed after the GL library is done with it.
    Library m_softwareDriver{nullptr, nullptr};
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<GlRenderer> m_renderer;
    DesktopInput m_input;
    int m_width = 0;
    int m_height = 0;
    bool m_closed = false;
    bool m_vsync = false;
};
