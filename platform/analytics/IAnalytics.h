#pragma once
// The analytics service: its dependency check (answered on the main thread) and events with typed
// parameters. LogEvent may be called from any thread and may throw.

#include "platform/analytics/AnalyticsTypes.h"

#include <functional>
#include <string>
#include <vector>

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};
