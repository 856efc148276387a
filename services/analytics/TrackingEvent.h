#pragma once
// The gateway for analytics and attribution events; failures never reach the caller.
//
// Until the services are wired in, events are dropped. A test can watch them through SetObserver.

#include "platform/analytics/AnalyticsTypes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TrackingEvent {
public:
    using Parameters = std::vector<AnalyticsParameter>;
    using AttributionValues = std::map<std::string, std::string>;

    // parameters null: the event carries none.
    static void LogFirebase(std::string_view eventName, const Parameters* parameters = nullptr);
    // values null: sent with an empty map.
    static void LogAppFlyer(std::string_view eventName, const AttributionValues* values = nullptr);
    // A minigame scene started: asks for the "inter_play_game" interstitial and sends "start_game_{0}" once
    // per visit from the menu.
    static void LogStartLv(int gameId);

    // Sees every analytics event name handed to LogFirebase (null: nobody watches).
    static void SetObserver(std::function<void(std::string_view)> observer);
};
