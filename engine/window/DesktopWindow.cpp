#include "engine/window/DesktopWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/data/AssetPaths.h"
#include "engine/window/TextAtlas.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {
// Mesa's software renderer (Xvfb, machines without a GPU driver) starts a thread per core by default;
// a phone-sized frame needs a few. A value the player set is kept.
void LimitRendererThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, 4u)).c_str(), 0);
}

// Where Mesa looks for its drivers, read here on the main thread: the environment is not read off it.
std::vector<std::string> DriverFolders() {
    std::vector<std::string> folders;
    if (const char* paths = std::getenv("LIBGL_DRIVERS_PATH"); paths && *paths) {
        const std::string_view all = paths;
        folders.emplace_back(all.substr(0, all.find(':')));
    }
    folders.insert(folders.end(), {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"});
    return folders;
}

// With no GPU device the GL library ends up in Mesa's software renderer, a driver library that pulls LLVM in
// and takes longer to load than anything else in the window's start-up; SDL loads it only once it makes the
// window. Loading it on a worker while SDL starts its video overlaps the two; the GL library's own load then
// finds it loaded. Null when there is a GPU or the driver is elsewhere: SDL loads whatever it needs as before.
DesktopWindow::Library PreloadSoftwareDriver(const std::vector<std::string>& folders) {
    if (std::filesystem::exists("/dev/dri")) {
        return {nullptr, &dlclose};
    }
    for (const std::string& folder : folders) {
        const std::string driver = folder + "/swrast_dri.so";
        if (::access(driver.c_str(), R_OK) == 0) {
            return {dlopen(driver.c_str(), RTLD_NOW | RTLD_LOCAL), &dlclose};
        }
    }
    return {nullptr, &dlclose};
}

// The game takes no typed text, so the X input method SDL opens with its video needs no compose table:
// reading the locale's (half a megabyte, a character at a time) is a large part of the video start-up.
// Returns the player's own setting, put back by RestoreComposeTable for anything started later.
std::optional<std::string> SkipComposeTable() {
    const char* const previous = std::getenv("XCOMPOSEFILE");
    std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    return saved;
}

void RestoreComposeTable(const std::optional<std::string>& saved) {
    saved ? setenv("XCOMPOSEFILE", saved->c_str(), 1) : unsetenv("XCOMPOSEFILE");
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowSettings& settings) {
    // The environment is set before the workers start and put back once they are done.
    LimitRendererThreads();
    const std::optional<std::string> composeTable = SkipComposeTable();
    // The font is baked on its own thread while SDL and the GL driver load, which takes far longer.
    // The path is found here: the asset root is looked up (and cached) on the main thread only.
    std::future<TextAtlas> font = std::async(
        std::launch::async, [file = AssetPaths::File("fonts/DejaVuSans.ttf")] { return TextAtlas::Bake(file); });
    std::future<Library> driver = std::async(std::launch::async, PreloadSoftwareDriver, DriverFolders());
    const bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    Library softwareDriver = driver.get();
    RestoreComposeTable(composeTable);
    if (!videoStarted) {
        Debug::LogError(fmt::format("No display: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    auto window = std::unique_ptr<DesktopWindow>(new DesktopWindow());
    window->m_softwareDriver = std::move(softwareDriver);
    window->m_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) {
        Debug::LogError(fmt::format("Cannot open a window: {}", SDL_GetError()));
        return nullptr;
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        Debug::LogError(fmt::format("Cannot make an OpenGL 3.3 core context: {}", SDL_GetError()));
        return nullptr;
    }
    // Adaptive vsync first, then plain vsync. Success here is only a request (Xvfb accepts it and swaps
    // at once), so the host paces frames by measuring them (FramePacer) whatever this says.
    window->m_vsync = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    auto atlas = std::make_unique<TextAtlas>(font.get());
    if (!atlas->error().empty()) {
        Debug::LogError(atlas->error());
    }
    window->m_renderer = std::make_unique<GlRenderer>(std::move(atlas));
    window->RefreshSize();
    return window;
}

DesktopWindow::~DesktopWindow() {
    m_renderer.reset();
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(m_window, &mode) != 0 || mode.refresh_rate <= 0) {
        return 0.0;
    }
    return static_cast<double>(mode.refresh_rate);
}

void DesktopWindow::RefreshSize() {
    SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(m_window, &pointsWide, &pointsHigh);
    m_input.SetSizes(pointsWide, pointsHigh, m_width, m_height);
    // The UI's canvases scale with the screen.
    Screen::SetSize(m_width, m_height);
}

void DesktopWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
}

void DesktopWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        Application::RaiseQuit();
        Application::Quit();
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            ToggleFullscreen();
        }
        m_input.Handle(event);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: Application::RaisePause(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: Application::RaisePause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
        default: break;
        }
        break;
    default: m_input.Handle(event); break;
    }
}

void DesktopWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshSize();
}

void DesktopWindow::Present() {
    RefreshSize();
    m_renderer->Render(m_width, m_height);
    SDL_GL_SwapWindow(m_window);
}

bool DesktopWindow::SaveScreenshot(const std::filesystem::path& file) {
    RefreshSize();
    m_renderer->Render(m_width, m_height);
    glFinish();
    const std::vector<uint8_t> pixels = m_renderer->ReadPixels(m_width, m_height);
    if (stbi_write_png(file.string().c_str(), m_width, m_height, 4, pixels.data(), m_width * 4) == 0) {
        Debug::LogError(fmt::format("Cannot write the screenshot {}", file.string()));
        return false;
    }
    return true;
}
