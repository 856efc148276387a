#pragma once
// The ad network on the desktop: fills and fails at the configured rates after a real latency,
// calls back on its own thread like the phone SDK, and shows its ads through a presenter. The
// app's pause and resume reach its app-state listeners as background and foreground.

#include "platform/ads/AdNetworkBase.h"
#include "platform/ads/DesktopAdSettings.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/common/CallbackThread.h"

#include <random>

class DesktopAdNetwork : public AdNetworkBase {
public:
    // isOnline is asked at every load: offline loads fail with a network error.
    DesktopAdNetwork(DesktopAdSettings settings, std::shared_ptr<IAdPresenter> presenter,
                     std::function<bool()> isOnline);
    ~DesktopAdNetwork() override;

    void Initialize(std::function<void()> onInitializationComplete) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, AdLoadCallback onLoaded) override;

    // Waits until the SDK thread has answered everything asked so far (tests).
    void WaitIdle() { m_thread.WaitIdle(); }

protected:
    void Deliver(std::function<void()> work, double delaySeconds) override;
    void LoadBanner(const std::shared_ptr<BannerView>& view) override;
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward) override;
    void OnBannerChanged(const BannerView& view) override;

private:
    const DesktopAdFormatSettings& SettingsOf(AdFormat format) const;
    bool Roll(double probability);
    std::optional<AdError> LoadOutcome(AdFormat format);
    ResponseInfo Response() const;
    AdValue Pay(AdFormat format) const;
    void Closed(const std::shared_ptr<FullScreenAd>& ad, bool watchedToEnd, std::function<void()> onUserEarnedReward);

    const DesktopAdSettings m_settings;
    const std::shared_ptr<IAdPresenter> m_presenter;
    const std::function<bool()> m_isOnline;
    ListenerToken m_pauseListener = 0;
    std::mutex m_randomMutex;
    std::mt19937 m_random;
    // Last member: joined first, before anything its callbacks could touch goes away.
    CallbackThread m_thread{"ads"};
};
