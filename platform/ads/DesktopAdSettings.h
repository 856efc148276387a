#pragma once
// How the desktop ad network behaves: per format fill rate, latency, show failures and pay.

#include <cstdint>
#include <string>

struct DesktopAdFormatSettings {
    double fillRate = 0.9;          // share of loads that fill, 0 to 1
    double showFailRate = 0.0;      // share of shows whose full-screen content fails, 0 to 1
    double latencySeconds = 1.0;    // real time from the load request to its answer
    double countdownSeconds = 5.0;  // full-screen formats: how long until the ad counts as watched
    int64_t paidMicros = 2000;      // what one impression pays, in millionths of the currency unit
};

struct DesktopAdSettings {
    DesktopAdFormatSettings appOpen{0.9, 0.0, 1.0, 3.0, 1500};
    DesktopAdFormatSettings banner{0.95, 0.0, 0.5, 0.0, 300};
    DesktopAdFormatSettings mediumRectangle{0.9, 0.0, 0.5, 0.0, 600};
    DesktopAdFormatSettings interstitial{0.9, 0.0, 1.0, 5.0, 4000};
    DesktopAdFormatSettings rewarded{0.85, 0.0, 1.5, 10.0, 9000};
    double initializationSeconds = 0.5;
    std::string currencyCode = "USD";
    std::string adSourceName = "Desktop stand-in network";
    std::string adSourceId = "desktop-stand-in";
    uint32_t seed = 0;  // 0: a different sequence each run
};
