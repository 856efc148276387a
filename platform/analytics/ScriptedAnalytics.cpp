/*
 * Keeps events and a count of dependency checks in memory, with one mutex over these records and
 * the scripted answers. The setters decide how the following calls behave. The accessors return
 * copies, so a test can walk through them while other threads go on logging.
 */
#include "platform/analytics/ScriptedAnalytics.h"

#include <stdexcept>

ScriptedAnalytics::ScriptedAnalytics() { m_callbacks.SetRoute(CallbackRoute{CallbackThreadKind::MainThread, 0.0}); }

void ScriptedAnalytics::SetDependencyStatus(DependencyStatus status) {
    const std::lock_guard lock{m_mutex};
    m_status = status;
}

void ScriptedAnalytics::SetThrow(std::optional<std::string> message) {
    const std::lock_guard lock{m_mutex};
    m_throw = std::move(message);
}

void ScriptedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) {
    DependencyStatus status;
    {
        // The status is read at call time, so a later SetDependencyStatus does not change an
        // answer already on its way. The lock ends before Deliver, because a callback that calls
        // back into this object would lock the non-recursive mutex twice.
        const std::lock_guard lock{m_mutex};
        ++m_checks;
        status = m_status;
    }
    m_callbacks.Deliver([status, onResult = std::move(onResult)] {
        if (onResult) {
            onResult(status);
        }
    });
}

void ScriptedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::lock_guard lock{m_mutex};
    // Comes before the push_back, so a throwing call leaves no record.
    if (m_throw) {
        throw std::runtime_error(*m_throw);
    }
    m_events.push_back(RecordedAnalyticsEvent{name, parameters});
}

std::vector<RecordedAnalyticsEvent> ScriptedAnalytics::events() const {
    const std::lock_guard lock{m_mutex};
    return m_events;
}

std::vector<std::string> ScriptedAnalytics::eventNames() const {
    const std::lock_guard lock{m_mutex};
    std::vector<std::string> names;
    for (const auto& event : m_events) {
        names.push_back(event.name);
    }
    return names;
}

int ScriptedAnalytics::checkCount() const {
    const std::lock_guard lock{m_mutex};
    return m_checks;
}
