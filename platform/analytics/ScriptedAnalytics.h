#pragma once
// Analytics for tests: records every event, answers the dependency check as told, and can be
// told to throw from LogEvent.

#include "platform/analytics/IAnalytics.h"
#include "platform/common/ScriptedCallbacks.h"

#include <mutex>
#include <optional>

struct RecordedAnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class ScriptedAnalytics : public IAnalytics {
public:
    ScriptedAnalytics();

    // The check answers on the main thread in the next frame unless the route says otherwise.
    ScriptedCallbacks& callbacks() { return m_callbacks; }
    void SetDependencyStatus(DependencyStatus status);
    // Set: every LogEvent throws std::runtime_error with this text.
    void SetThrow(std::optional<std::string> message);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    std::vector<RecordedAnalyticsEvent> events() const;
    std::vector<std::string> eventNames() const;
    int checkCount() const;

private:
    mutable std::mutex m_mutex;
    DependencyStatus m_status = DependencyStatus::Available;
    std::optional<std::string> m_throw;
    std::vector<RecordedAnalyticsEvent> m_events;
    int m_checks = 0;
    ScriptedCallbacks m_callbacks{"scripted-analytics"};
};
