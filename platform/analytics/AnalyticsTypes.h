#pragma once
// The values of the analytics stand-ins: typed event parameters and the dependency check.

#include <cstdint>
#include <string>
#include <variant>

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    AnalyticsParameter(std::string parameterName, int64_t number) : name(std::move(parameterName)), value(number) {}
    AnalyticsParameter(std::string parameterName, int number)
        : name(std::move(parameterName)), value(static_cast<int64_t>(number)) {}
    AnalyticsParameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}
    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name as the service prints it, e.g. "UnavailableMissing".
const char* ToString(DependencyStatus status);
