#pragma once
// The attribution service: events as maps of texts, ad-revenue records, and whether it is
// stopped. Callable from any thread.

#include <map>
#include <string>

using AttributionValues = std::map<std::string, std::string>;

enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax, Custom };

const char* ToString(MediationNetwork network);

struct AdRevenueRecord {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code;
    double revenue = 0.0;
    AttributionValues additionalParameters;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual bool IsStopped() const = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};
