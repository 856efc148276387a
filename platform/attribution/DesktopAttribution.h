#pragma once
// Attribution on the desktop: events and ad-revenue records as JSON lines of attribution.jsonl (kept to a
// size, see JsonLinesFile).

#include "platform/attribution/IAttribution.h"
#include "platform/common/JsonLinesFile.h"

#include <atomic>

class DesktopAttribution : public IAttribution {
public:
    explicit DesktopAttribution(std::filesystem::path file);

    void SetStopped(bool stopped) { m_stopped.store(stopped); }
    bool IsStopped() const override { return m_stopped.load(); }
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

private:
    JsonLinesFile m_file;
    std::atomic<bool> m_stopped{false};
};
