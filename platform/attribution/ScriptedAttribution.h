/*
 * Pairs two in-memory lists, guarded by a mutex, with a stop flag that callers can poll without
 * taking that lock.
 */
#pragma once
// Attribution for tests: records events and revenue records; stopped when the test says so.

#include "platform/attribution/IAttribution.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

class ScriptedAttribution : public IAttribution {
public:
    void SetStopped(bool stopped) { m_stopped.store(stopped); }
    bool IsStopped() const override { return m_stopped.load(); }
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

    // A snapshot: events sent after the call do not appear in it.
    std::vector<std::pair<std::string, AttributionValues>> events() const;
    std::vector<AdRevenueRecord> revenue() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, AttributionValues>> m_events;
    std::vector<AdRevenueRecord> m_revenue;
    // Atomic because it is read and written outside m_mutex.
    std::atomic<bool> m_stopped{false};
};
