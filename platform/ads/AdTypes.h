#pragma once
// The values the ad network stand-ins exchange with the game's ad wrapper.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

enum class AdFormat { AppOpen, Banner, MediumRectangle, Interstitial, Rewarded };

const char* ToString(AdFormat format);

struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;
};

// What one paid event earned: millionths of the currency unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// The mediation adapter that filled the ad.
struct AdapterResponseInfo {
    std::string adSourceName;
    std::string adSourceId;
};

struct ResponseInfo {
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
};

// Top and Center are for placements the phone SDKs also offer; the game uses the first two.
enum class BannerPosition { Bottom, TopLeft, Top, Center };

struct BannerSize {
    enum class Kind { AnchoredAdaptive, Standard, MediumRectangle };
    Kind kind = Kind::Standard;
    int width = 320;
    int height = 50;

    static BannerSize Standard() { return {Kind::Standard, 320, 50}; }
    static BannerSize MediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
    // Full screen width in dp; the height follows the width like the phone SDK's adaptive banners.
    static BannerSize AnchoredAdaptive(int screenWidth);
};

enum class AppState { Foreground, Background };

// The events of one ad object. They may arrive on the ad SDK's thread.
struct AdEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpressionRecorded;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenContentOpened;
    std::function<void()> onFullScreenContentClosed;
    std::function<void(const AdError&)> onFullScreenContentFailed;
    // Banner views only.
    std::function<void()> onBannerLoaded;
    std::function<void(const AdError&)> onBannerLoadFailed;
};
