#pragma once
// The engine log: info, warning and error lines, with an on/off switch and sinks for tests.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class Object;

struct LogEntry {
    LogLevel level;
    std::string message;
    // The object a line is about, when the caller named one (0 and empty otherwise).
    uint64_t contextId = 0;
    std::string contextName;
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // The same, about an object: the line carries the object's name and id.
    static void Log(std::string_view message, const Object& context);
    static void LogWarning(std::string_view message, const Object& context);
    static void LogError(std::string_view message, const Object& context);
    static void Write(LogLevel level, std::string_view message, const Object* context);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    // The switch the ad layer turns off in release builds; errors are written either way.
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
