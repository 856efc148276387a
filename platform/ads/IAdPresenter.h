#pragma once
// Puts the stand-in network's ads on screen: full-screen ads with a countdown and a close button,
// banners and medium rectangles as placeholder panels. Main thread only.

#include "platform/ads/AdTypes.h"

#include <functional>
#include <string>

struct FullScreenPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double countdownSeconds = 5.0;
};

struct PresentationResult {
    // The countdown ran out before the ad was closed.
    bool watchedToEnd = false;
};

struct AdPanel {
    int id = 0;
    AdFormat format = AdFormat::Banner;
    BannerPosition position = BannerPosition::Bottom;
    BannerSize size;
    bool visible = false;
    bool loaded = false;
    bool removed = false;
    // The player clicked the panel.
    std::function<void()> onClicked;
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // onClosed runs once, when the ad leaves the screen.
    virtual void PresentFullScreen(const FullScreenPresentation& presentation, std::function<void()> onClicked,
                                   std::function<void(PresentationResult)> onClosed) = 0;
    virtual void UpdatePanel(const AdPanel& panel) = 0;
};
