#pragma once
// The engine log for code that may run on a stand-in SDK's thread: lines from other threads are
// carried to the main thread, which owns the log.

#include <string>
#include <string_view>

class PlatformLog {
public:
    // Marks the calling thread as the one that writes the log directly (the engine's thread).
    static void SetMainThread();
    static void Info(std::string text);
    static void Warning(std::string text);
    static void Error(std::string text);
    // Text from outside as it can be shown in a log line: printable ASCII as it is, a quote or backslash
    // behind a backslash, and every other byte (control characters, escape codes, non-ASCII) as \xHH.
    static std::string Escaped(std::string_view text);
};
