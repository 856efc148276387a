/*
 * Appends events and ad-revenue records to one shared file, where the key "event" or "adRevenue"
 * tells the two kinds of line apart.
 */
#include "platform/attribution/DesktopAttribution.h"

const char* ToString(MediationNetwork network) {
    switch (network) {
    case MediationNetwork::GoogleAdMob: return "googleadmob";
    case MediationNetwork::IronSource: return "ironsource";
    case MediationNetwork::ApplovinMax: return "applovinmax";
    case MediationNetwork::Custom: return "custom";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "custom";
}

DesktopAttribution::DesktopAttribution(std::filesystem::path file) : m_file(std::move(file)) {}

void DesktopAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    // Events sent while stopped are dropped, not queued, so SetStopped(false) brings none of them
    // back.
    if (IsStopped()) {
        return;
    }
    m_file.Append({{"time", JsonLinesFile::Timestamp()}, {"event", name}, {"values", values}});
}

void DesktopAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    if (IsStopped()) {
        return;
    }
    // The network is stored as its ToString text, so renumbering the enum leaves the file's format
    // unchanged.
    m_file.Append({{"time", JsonLinesFile::Timestamp()},
                   {"adRevenue",
                    {{"monetizationNetwork", record.monetizationNetwork},
                     {"mediationNetwork", ToString(record.mediationNetwork)},
                     {"currency", record.currencyIso4217Code},
                     {"revenue", record.revenue},
                     {"additionalParameters", record.additionalParameters}}}});
}
