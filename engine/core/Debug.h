#pragma once
// The engine log: info, warning and error lines, with an on/off switch and sinks for tests.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    // The switch the ad layer turns off in release builds.
    static void SetLogEnabled(bool enabled);
    static bool IsLogEnabled();

    // Where lines go besides the history; by default standard error.
    static void SetSink(Sink sink);
    static void SetEcho(bool echoToStderr);

    // The lines written so far (kept for tests and the headless summary).
    static const std::vector<LogEntry>& History();
    static void ClearHistory();
    static bool Contains(std::string_view fragment, LogLevel level);
    static int Count(std::string_view fragment);
};
