#pragma once
// What both ad network stand-ins share: the initialised flag, the record of partner privacy
// settings, the app-state listeners, the banner views made so far and how full-screen ads are made.

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/IAdNetwork.h"

#include <atomic>
#include <mutex>
#include <utility>

class AdNetworkBase : public IAdNetwork, public std::enable_shared_from_this<AdNetworkBase> {
public:
    bool isInitialized() const override { return m_initialized->load(); }
    int screenWidth() const override { return m_screenWidth.load(); }
    void SetScreenWidth(int width) { m_screenWidth.store(width); }

    void SetPartnerPrivacy(const PrivacySetting& setting) override;
    std::vector<PrivacySetting> partnerPrivacy() const override;

    ListenerToken AddAppStateListener(std::function<void(AppState)> listener) override;
    void RemoveAppStateListener(ListenerToken token) override;
    // Tells the app-state listeners, on the SDK's thread like the phone SDK's notifier.
    void RaiseAppState(AppState state);

    std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                  BannerPosition position) override;
    std::vector<std::shared_ptr<BannerView>> bannerViews() const;
    // Any thread: the player clicked the banner view with this id; its events go where this
    // network's callbacks go. False when no live, loaded view has the id.
    bool ClickBanner(int id);

protected:
    // Runs work where this network's callbacks go (its own thread, or the test's choice).
    virtual void Deliver(std::function<void()> work, double delaySeconds) = 0;
    // Decides how a banner view's load ends; called on the loading thread.
    virtual void LoadBanner(const std::shared_ptr<BannerView>& view) = 0;
    // Main thread: a banner view was shown, hidden or destroyed.
    virtual void OnBannerChanged(const BannerView& view);
    // Decides how a show of one of this network's full-screen ads goes; called on the showing thread.
    virtual void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward) = 0;

    // A filled full-screen ad whose shows come to ShowFullScreen while this network lives.
    std::shared_ptr<FullScreenAd> MakeFullScreenAd(AdFormat format, const std::string& adUnitId,
                                                   std::optional<ResponseInfo> response);

    void CompleteInitialization(std::function<void()> onComplete, double delaySeconds);

private:
    // Shared with the pending completion, which may run after this network is gone.
    std::shared_ptr<std::atomic<bool>> m_initialized = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> m_screenWidth{360};
    mutable std::mutex m_mutex;
    std::vector<PrivacySetting> m_privacy;
    std::vector<std::pair<ListenerToken, std::function<void(AppState)>>> m_appStateListeners;
    ListenerToken m_lastToken = 0;
    std::vector<std::shared_ptr<BannerView>> m_banners;
    // Ids stay unique when views are made from two threads at once.
    std::atomic<int> m_nextBannerId{1};
};
