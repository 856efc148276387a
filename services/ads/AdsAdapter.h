#pragma once
// The only ad interface the game uses: decides whether and when rewarded, interstitial, banner,
// medium-rectangle and app-open requests reach the ad-network wrapper, and runs the ad layer's clocks
// (no-interstitial window, ad breaks, the engaged-user bonus, resume ads, engagement events).
//
// The game-facing calls are virtual only so that test doubles can stand in for the layer.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/ads/AdTypes.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/ads_status.h"

#include <atomic>
#include <functional>
#include <memory>

class AdOverlays;
class IAdNetwork;
class V1_AdmobManager;

class AdsAdapter : public Component {
public:
    using where = AdPlacement;

    // The analytics event names of ad steps.
    enum class ads_where {
        ads_aoa_show_success = 0,
        ads_mrec_show_success,
        ads_inters_call_show,
        ads_inters_passed_capping_time,
        ads_inters_load_fail,
        ads_inters_available,
        ads_inters_show_fail,
        ads_inters_fullscreen_fail,
        ads_inters_displayed,
        ads_inters_click,
        ads_rewarded_call_show,
        ads_rewarded_load_fail,
        ads_rewarded_available,
        ads_rewarded_call_show_but_not_available,
        ads_rewarded_show_fail,
        ads_rewarded_displayed,
        ads_rewarded_click,
        ads_rewarded_completed,
    };

    using Action = std::function<void()>;

    static constexpr float kRewardDebounceSeconds = 1.0f;
    static constexpr float kAdBreakStepSeconds = 5.0f;
    static constexpr float kEngagementStepSeconds = 300.0f;
    static constexpr float kResumeDelaySeconds = 0.2f;
    static constexpr float kOfflineRetrySeconds = 1.0f;

    static inline Ref<AdsAdapter> Instance;
    // Written by the wrapper and the hub handlers, polled by the start-up driver and the clocks.
    static inline std::atomic<ads_status> aoaStatus{ads_status::loading};
    static inline std::atomic<ads_status> interStatus{ads_status::loading};
    static inline std::atomic<ads_status> rewardStatus{ads_status::loading};
    // An ad was clicked: the next return to the foreground shows no resume ad.
    static inline std::atomic<bool> backAppNotAdsResume{false};
    // The medium rectangle opened full-screen content.
    static inline std::atomic<bool> showingMRec{false};

    // From the scene (AddAdLayer): the wrapper and the overlays that precede ad-break and resume ads.
    Ref<V1_AdmobManager> v1AdmobManager;
    Ref<AdOverlays> overlays;

    bool resumeApp = false;
    bool _onOffAds = false;
    bool _bannerOnOff = false;
    bool _mrecBannerOnOff = false;
    bool _interAdOnOff = false;
    bool _onOffAdsBreak = false;
    int _noInterDuration = 0;
    int _interCappingTime = 0;
    int _adsBreakTime = 0;
    float _waitInter2Time = 0.7f;
    float _timeClickedAd = 0.0f;
    float _lastTimeShowAoa = -100.0f;
    float _lastTimeShowInter = -100.0f;
    float _lastTimeShowRw = -100.0f;
    float _lastTimeNoInter = 0.0f;
    int _userHighlyEngagementTime = 0;
    int _userHighlyEngagementInterAdBreakCapping = 0;
    float _lastTimeShowInter2 = 0.0f;
    bool _inter2OnOff = false;
    bool _hasInter2 = false;
    bool _canShowInter2 = false;
    bool _resumeAds = false;
    int _index5min = 1;
    float adsTimer = 0.0f;
    float ads_break_timer = 0.0f;
    bool mrecShowing = false;

    // The member name of a placement, e.g. "inter_back_home".
    static const char* ToString(where placement);
    static const char* ToString(ads_where step);
    // Statuses, flags and the hub's listeners back to their launch values (a run's end).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // level: the minigame index (-1 on the home screen). Game screens pass immediately false, no actions, inter2 false.
    // A refused interstitial runs neither action; a shown one runs onInterComplete when it starts.
    virtual void ShowInterstitial(int level, where placement, bool immediately, Action onInterComplete,
                                  Action onInterFail, bool inter2);
    // Once accepted, exactly one of the actions runs when the request ends; ads switched off or a request within
    // a second of the last one runs neither.
    virtual void ShowRewardedVideo(int gameID, Action onRwComplete, Action onRwFail, where placement);
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ShowMrec();
    // Hides the medium rectangle; showBanner brings the banner back.
    virtual void HideMrec(bool showBanner);
    virtual void ForceHideMrec();
    virtual void ShowAoa();
    virtual void ResetTimeInter();

    // The ad-break interstitial, behind the ad-break overlay.
    void ShowInterstitialAdsBreak(int level, where placement, bool immediately, Action onInterComplete,
                                  Action onInterFail);
    void OffAllAds();
    void OnAppStateChanged(AppState state);
    void ShowAdsResume();
    // The resume overlay's ad: an interstitial, or the app-open ad when the settings say so.
    void ShowResumeAd();
    void CheckMrecShowAfterResume();
    bool PassConditionInter() const;
    void SetData();

    // The ad network has been started (consent ended, start-up allowed it, the device was online).
    bool started() const { return m_started; }

private:
    Routine StartRoutine();
    void AddCallback();
    void Init();
    // Steps shared by the interstitial requests up to the show: the rule, the events, loaded, the capping time.
    bool PassInterRequest(where placement, bool immediately, bool bonus);
    void ShowInter(where placement, int level, Action onInterComplete, Action onInterFail, bool inter2);
    void GrantBonus();
    void FailBeforeStart(Action onRwFail);
    void RunAction(const Action& action, const char* label);
    bool ResumeOverlayUp() const;
    int MiniGameIndex() const;

    bool m_started = false;
    std::shared_ptr<IAdNetwork> m_appStateNetwork;
    ListenerToken m_appStateToken = 0;
};
