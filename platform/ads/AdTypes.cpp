/*
 * Gives ad formats and errors their text form and works out the size of adaptive banners.
 */
#include "platform/ads/AdTypes.h"

#include <algorithm>
#include <fmt/format.h>

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen: return "app-open";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "medium-rectangle";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    }
    return "unknown";
}

std::string AdError::ToString() const { return fmt::format("Code: {}, Message: {}", code, message); }

BannerSize BannerSize::AnchoredAdaptive(int screenWidth) {
    // A width of 0 or less counts as 1. Width 360 gives 360 * 15 / 100 = 54 high; 300 gives 45,
    // raised to 50; 800 gives 120, cut to 90.
    const int width = std::max(1, screenWidth);
    // Phone SDKs keep adaptive banners between 50 and 90 dp high, about 15% of the width.
    const int height = std::clamp(width * 15 / 100, 50, 90);
    return {Kind::AnchoredAdaptive, width, height};
}
