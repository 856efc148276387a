/*
 * Records events and revenue in call order under one mutex and hands out copies of both lists.
 */
#include "platform/attribution/ScriptedAttribution.h"

void ScriptedAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    // The stop flag is not consulted here, so unlike DesktopAttribution a call made while stopped
    // is still recorded.
    const std::lock_guard lock{m_mutex};
    m_events.emplace_back(name, values);
}

void ScriptedAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    const std::lock_guard lock{m_mutex};
    m_revenue.push_back(record);
}

std::vector<std::pair<std::string, AttributionValues>> ScriptedAttribution::events() const {
    const std::lock_guard lock{m_mutex};
    return m_events;
}

std::vector<AdRevenueRecord> ScriptedAttribution::revenue() const {
    const std::lock_guard lock{m_mutex};
    return m_revenue;
}
