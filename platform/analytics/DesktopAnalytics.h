#pragma once
// Analytics on the desktop: every event is one JSON line of analytics.jsonl (kept to a size, see
// JsonLinesFile) with its typed parameters in the order given; the dependency check passes after a short latency.

#include "platform/analytics/IAnalytics.h"
#include "platform/common/JsonLinesFile.h"

class DesktopAnalytics : public IAnalytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file, double checkLatencySeconds = 0.2);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    const std::filesystem::path& path() const { return m_file.path(); }

private:
    JsonLinesFile m_file;
    const double m_checkLatencySeconds;
};
