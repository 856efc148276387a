#pragma once
// The running app: its identity, build kind, pause and quit, and the target frame rate.

#include "engine/core/Event.h"

#include <string>

class Application {
public:
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static void SetIdentity(std::string version, std::string identifier, std::string productName);

    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool isPaused();
    // Tells every component (OnApplicationPause) and the listeners; repeats of the same state are ignored.
    static void RaisePause(bool paused);
    // Tells every component (OnApplicationQuit) and the listeners, once.
    static void RaiseQuit();
    // Asks the host loop to stop after the current frame.
    static void Quit();
    static bool isQuitRequested();

    static Event<bool>& pauseChanged();
    static Event<>& quitting();

    // Back to a fresh state (a new engine).
    static void Reset();
};
