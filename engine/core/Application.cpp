/*
 * Keeps the app's identity, build kind, pause and quit flags in one shared state. RaisePause and
 * RaiseQuit set their flag, then tell the world's components, then the listeners. Quit only
 * records a request for isQuitRequested to report and notifies nobody. The target frame rate is
 * held by Time, not here.
 */
#include "engine/core/Application.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
struct AppState {
    std::string version = SKYTRUSS_VERSION;
    std::string identifier = "com.skytruss.game";
    std::string productName = "Skytruss";
#ifdef NDEBUG
    bool debugBuild = false;
#else
    bool debugBuild = true;
#endif
    bool paused = false;
    bool quitRaised = false;
    bool quitRequested = false;
    Event<bool> pauseChanged;
    Event<> quitting;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

const std::string& Application::version() { return State().version; }
const std::string& Application::identifier() { return State().identifier; }
const std::string& Application::productName() { return State().productName; }

void Application::SetIdentity(std::string version, std::string identifier, std::string productName) {
    State().version = std::move(version);
    State().identifier = std::move(identifier);
    State().productName = std::move(productName);
}

bool Application::isDebugBuild() { return State().debugBuild; }
void Application::SetDebugBuild(bool debug) { State().debugBuild = debug; }
int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }
bool Application::isPaused() { return State().paused; }

void Application::RaisePause(bool paused) {
    if (State().paused == paused) {
        return;
    }
    // Set before the broadcast, so callbacks that read isPaused see the new state.
    State().paused = paused;
    World::Get().BroadcastApplicationPause(paused);
    State().pauseChanged.Invoke(paused);
}

void Application::RaiseQuit() {
    if (State().quitRaised) {
        return;
    }
    // Set first, so a quit callback that calls RaiseQuit again returns at once instead of
    // recursing.
    State().quitRaised = true;
    World::Get().BroadcastApplicationQuit();
    State().quitting.Invoke();
}

void Application::Quit() { State().quitRequested = true; }
bool Application::isQuitRequested() { return State().quitRequested; }
Event<bool>& Application::pauseChanged() { return State().pauseChanged; }
Event<>& Application::quitting() { return State().quitting; }

// Identity and build kind survive a reset. Listeners do not and must subscribe again; clearing
// quitRaised lets the next RaiseQuit notify once more.
void Application::Reset() {
    AppState& state = State();
    state.paused = false;
    state.quitRaised = false;
    state.quitRequested = false;
    state.pauseChanged.RemoveAllListeners();
    state.quitting.RemoveAllListeners();
}
