#pragma once
// The only code that talks to the ad network: loads, shows and reloads every format, reports to the ad layer
// through EventAds and its statuses, confirms rewarded results and logs paid revenue.
//
// Network callbacks may arrive on the network's own thread; they are carried to the main thread, so every
// status, hub event and action below runs there.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/ads/IAdNetwork.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/ads_status.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class V1_AdmobManager : public Component {
public:
    // The result of one rewarded request.
    enum class StatusAds { None, NotiShowFail, ShowSuccess };
    using Action = std::function<void()>;

    // A rewarded request is reported no sooner than this after it was made (game time).
    static constexpr float kRewardCheckDelay = 0.2f;
    // Reloads after failures wait 2, 4, ... up to 2^6 = 64 s.
    static constexpr int kMaxRetryExponent = 6;

    std::string _adAppOpenUnitId;
    std::string _adBannerUnitId;
    std::string _adMRecUnitId;
    std::string _adInterUnitId;
    std::string _adRewardUnitId;
    int _interstitialRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    // A failed app-open load is retried like the others, so one failure does not end app-open ads for the run.
    int _appOpenRetryAttempt = 0;
    AdPlacement _whereRw = AdPlacement::inter_resume_app;
    bool initializeDone = false;
    // 1: adaptive banner of full screen width; anything else: the standard banner.
    int _bannerSizeOption = 1;
    // ShowMRec showed an existing medium rectangle; HideMRec clears it.
    bool mrecShowing = false;

    V1_AdmobManager();

    // Unit ids and banner size from the settings.
    void SetData();
    // Partner privacy from the player's consent answer, then the network's initialisation; once.
    void Init();
    void FLoadAds();

    // An app-open ad object is held (whether it can still show is not asked). Virtual for test doubles.
    virtual bool IsAdsOpenAvailable() const { return _appOpenAd != nullptr; }
    void ShowAppOpenAd();
    void ShowBanner();
    void HideBanner();
    void ShowMRec();
    void HideMRec();
    void CreateBannerView(bool isInit);

    void LoadInterstitialAd();
    void CheckDestroyAds();
    // Raises OnShowSuccessInter (running onInterComplete) and then shows, or raises OnShowFailInter.
    void ShowInterstitialAd(AdPlacement where, Action onInterComplete, Action onInterFail, bool inter2);
    void LoadRewardedAd();
    // Exactly one of the actions runs once the request ends: its own result, never another request's.
    void ShowRewardedAd(AdPlacement where, Action onRwComplete, Action onRwFail);

    void Update() override;

    // Paid revenue of one ad: the analytics event (when the service is ready) and the attribution record.
    static void LogRevenueAdMod(const std::optional<AdValue>& value, const std::string& adSourceName,
                                const std::string& adSourceId, const std::string& format);
    // The revenue of an amount in millionths, as single-precision arithmetic gives it.
    static double RevenueOf(int64_t valueMicros);

    bool hasBannerView() const { return _bannerView != nullptr; }
    bool hasMRecView() const { return _bannerViewMRec != nullptr; }

private:
    struct RewardRequest {
        StatusAds status = StatusAds::None;
    };

    void LoadAppOpenAd();
    void RegisterEventHandlers(const std::shared_ptr<IFullScreenAd>& ad,
                               const std::shared_ptr<RewardRequest>& request = nullptr);
    void LoadBannerAd(bool isInit);
    void RegisterEventHandlers_Banner();
    void CreateBannerMRecView(bool show);
    void LoadMRec(bool show);
    void ListenToAdMRecEvents();
    void RetryWithBackoff(std::atomic<ads_status>& status, int& attempt, void (V1_AdmobManager::*load)());
    Routine CheckReward(AdPlacement where, std::shared_ptr<RewardRequest> request, Action onRwComplete,
                        Action onRwFail);
    static void LogRevenue(const std::optional<ResponseInfo>& response, const std::optional<AdValue>& value,
                           const std::string& format);

    // Wraps a network callback so that it runs on the main thread, and only while this wrapper lives.
    template <typename... Args, typename Fn>
    std::function<void(Args...)> OnMain(Fn fn);

    std::shared_ptr<IAdNetwork> m_network;
    std::shared_ptr<IFullScreenAd> _appOpenAd;
    std::shared_ptr<IBannerView> _bannerView;
    std::shared_ptr<IBannerView> _bannerViewMRec;
    std::shared_ptr<IFullScreenAd> _interstitialAd;
    std::shared_ptr<IFullScreenAd> _rewardedAd;
};
