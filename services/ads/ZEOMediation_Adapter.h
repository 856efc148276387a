/*
 * Declares an abstract component that takes its callbacks in two ways: as stored fields and as
 * arguments of each show call. The parameters of Setup and the show methods share the fields'
 * names, so an override that keeps those names must write this-> to reach the fields.
 */
#pragma once
// The shape of an ad-network adapter behind the ad layer; no network implements it.

#include "engine/core/Component.h"
#include "services/ads/AdPlacement.h"

#include <functional>

namespace ZEOMediation {

class ZEOMediation_Adapter : public Component {
public:
    using Action = std::function<void()>;

    Action onVideoComplete;
    Action onVideoFail;
    Action onInterShow;
    Action onInterComplete;
    Action onInterFail;
    bool isInterBackupForReward = false;

    virtual void Setup(bool isInterBackupForReward) = 0;
    virtual void InitializeBannerAds() = 0;
    virtual void ShowInterstitial(AdPlacement where, int level, Action onInterShow, Action onInterComplete,
                                  Action onInterFail) = 0;
    virtual void ShowRewardedAd(AdPlacement where, int level, Action onVideoComplete, Action onVideoFail) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRect() = 0;
    virtual void HideMRect() = 0;
};

}  // namespace ZEOMediation
