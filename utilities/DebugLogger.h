#pragma once
// The game's trace calls; switched off for good, so they write nothing.

#include <string_view>

class Object;

class DebugLogger {
public:
    static constexpr bool IsDebugLog = false;

    // Formats when switched on: "{0} Log: {1}" with a context, "Log: {0}" without; warnings and errors "{0}: {1}".
    static void Log(const Object& component, std::string_view message);
    static void LogWarning(const Object& component, std::string_view message);
    static void LogError(const Object& component, std::string_view message);
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
