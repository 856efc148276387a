#pragma once
// The mobile ad SDK with mediation, as the game's ad wrapper uses it: initialisation, full-screen
// formats (app-open, interstitial, rewarded), banner views, partner privacy settings and the
// app-state notifier. Load results and ad events may arrive on the SDK's own thread.

#include "engine/core/Event.h"
#include "platform/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual const std::string& adUnitId() const = 0;
    // False once shown or destroyed: a full-screen ad shows once.
    virtual bool CanShowAd() const = 0;
    // Rewarded ads call onUserEarnedReward (on the SDK thread) when watched to the end.
    virtual void Show(std::function<void()> onUserEarnedReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual void SetEvents(AdEvents events) = 0;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isLoaded() const = 0;
    virtual BannerSize size() const = 0;
    virtual BannerPosition position() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual void SetEvents(AdEvents events) = 0;
};

// Exactly one of ad and error is set.
using AdLoadCallback = std::function<void(std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error)>;

struct PrivacySetting {
    std::string network;
    std::string setting;
    std::string value;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitializationComplete) = 0;
    virtual bool isInitialized() const = 0;
    // format is AppOpen, Interstitial or Rewarded.
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback onLoaded) = 0;
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                          BannerPosition position) = 0;
    // Screen width in dp, for adaptive banners.
    virtual int screenWidth() const = 0;

    // One mediation partner's privacy setting, recorded in the order made.
    virtual void SetPartnerPrivacy(const PrivacySetting& setting) = 0;
    virtual std::vector<PrivacySetting> partnerPrivacy() const = 0;

    // Foreground and background changes of the app.
    virtual ListenerToken AddAppStateListener(std::function<void(AppState)> listener) = 0;
    virtual void RemoveAppStateListener(ListenerToken token) = 0;
};
