/*
 * Turns each event into an ordered JSON object and hands it to the line file, while the dependency
 * check answers later through the main-thread timers.
 */
#include "platform/analytics/DesktopAnalytics.h"

#include "platform/common/MainThreadTimers.h"

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, double checkLatencySeconds)
    : m_file(std::move(file)), m_checkLatencySeconds(checkLatencySeconds) {}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) {
    MainThreadTimers::After(m_checkLatencySeconds, [onResult = std::move(onResult)] {
        if (onResult) {
            onResult(DependencyStatus::Available);
        }
    });
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit stores the held type itself, so the number 3 stays 3 and the text "3" stays
        // quoted; a repeated name overwrites the earlier value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    m_file.Append({{"time", JsonLinesFile::Timestamp()}, {"event", name}, {"params", values}});
}
