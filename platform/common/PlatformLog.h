#pragma once
// The engine log for code that may run on a stand-in SDK's thread: lines from other threads are
// carried to the main thread, which owns the log.

#include <string>

class PlatformLog {
public:
    // Marks the calling thread as the one that writes the log directly (the engine's thread).
    static void SetMainThread();
    static void Info(std::string text);
    static void Warning(std::string text);
    static void Error(std::string text);
};
