#pragma once
// Ad stand-ins that always fill, load at once and end quickly, from a fixed sequence: a run that watches ads is
// the same every time and spends little real time waiting for them.

#include "platform/ads/DesktopAdSettings.h"

#include <cstdint>

inline DesktopAdSettings QuickAds(uint32_t seed = 77) {
    DesktopAdSettings ads;
    for (DesktopAdFormatSettings* format :
         {&ads.appOpen, &ads.banner, &ads.mediumRectangle, &ads.interstitial, &ads.rewarded}) {
        format->fillRate = 1.0;
        format->showFailRate = 0.0;
        format->latencySeconds = 0.0;
        format->countdownSeconds = 0.1;
    }
    ads.initializationSeconds = 0.05;
    ads.seed = seed;
    return ads;
}
