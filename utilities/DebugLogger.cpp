/*
 * Passes trace messages on to the engine's Debug calls, naming the component when one is given.
 * Every body sits under if constexpr on a constant that is false, so a call does no formatting and
 * does not even read the component's name.
 */
#include "utilities/DebugLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

void DebugLogger::Log(const Object& component, std::string_view message) {
    if constexpr (IsDebugLog) {
        Debug::Log(fmt::format("{0} Log: {1}", component.name(), message));
    }
}

void DebugLogger::LogWarning(const Object& component, std::string_view message) {
    if constexpr (IsDebugLog) {
        Debug::LogWarning(fmt::format("{0}: {1}", component.name(), message));
    }
}

void DebugLogger::LogError(const Object& component, std::string_view message) {
    if constexpr (IsDebugLog) {
        Debug::LogError(fmt::format("{0}: {1}", component.name(), message));
    }
}

void DebugLogger::Log(std::string_view message) {
    if constexpr (IsDebugLog) {
        Debug::Log(fmt::format("Log: {0}", message));
    }
}

void DebugLogger::LogWarning(std::string_view message) {
    if constexpr (IsDebugLog) {
        // With no component to name, the text would go through unchanged, unlike plain Log, which
        // adds "Log: ".
        Debug::LogWarning(message);
    }
}

void DebugLogger::LogError(std::string_view message) {
    if constexpr (IsDebugLog) {
        Debug::LogError(message);
    }
}
