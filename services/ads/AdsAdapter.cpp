/*
 * Decides when banners, medium rectangles, interstitials, rewarded and app-open ads may show, and
 * passes the allowed ones to V1_AdmobManager. Start waits for consent, start-up and a connection,
 * then registers the ad event listeners before the network is initialised. Those events write the
 * shared statuses, which later requests read, so a request and its outcome meet only through that
 * state. Update drives the timed ads: the ad break, the bonus interstitial that may follow it, and
 * the ad on return to the app. Interstitials share one set of clocks, which a rewarded request
 * also restarts.
 */
#include "services/ads/AdsAdapter.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/Tween.h"
#include "platform/ads/PlatformAds.h"
#include "platform/device/PlatformNetwork.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdsTracking.h"
#include "services/ads/EventAds.h"
#include "services/ads/V1_AdmobManager.h"
#include "services/analytics/TrackingEvent.h"
#include "services/consent/CMPManager.h"
#include "services/rate/PWRate.h"
#include "services/startup/InitGame.h"
#include "utilities/Data/Consts.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"
#include "utilities/UI/UINotify.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {
// Indexed by the number of an ads_where value, so the order here must stay that of the enum: value
// 2 gives "ads_inters_call_show".
constexpr std::array<const char*, 18> kStepNames{
    "ads_aoa_show_success",   "ads_mrec_show_success",
    "ads_inters_call_show",   "ads_inters_passed_capping_time",
    "ads_inters_load_fail",   "ads_inters_available",
    "ads_inters_show_fail",   "ads_inters_fullscreen_fail",
    "ads_inters_displayed",   "ads_inters_click",
    "ads_rewarded_call_show", "ads_rewarded_load_fail",
    "ads_rewarded_available", "ads_rewarded_call_show_but_not_available",
    "ads_rewarded_show_fail", "ads_rewarded_displayed",
    "ads_rewarded_click",     "ads_rewarded_completed",
};

// Initialising this constant is what registers ResetStatics; its value is never read.
const bool kReset = ProcessStatics::Register(&AdsAdapter::ResetStatics);

// Without a live UINotify the message is dropped.
void Toast(const char* text) {
    if (UINotify* notify = UINotify::Instance.get()) {
        notify->Notify(text);
    }
}
}  // namespace

// The leading :: picks the free function; without it the name would resolve to this class's own
// overloads and the call would recurse.
const char* AdsAdapter::ToString(where placement) { return ::ToString(placement); }

// A negative value turns into a huge size_t, so the one comparison catches both ends of the range.
const char* AdsAdapter::ToString(ads_where step) {
    const auto index = static_cast<size_t>(step);
    return index < kStepNames.size() ? kStepNames[index] : "unknown";
}

// Statics outlive the component, so they are put back here by hand, and the listeners of an
// earlier run are dropped with them.
void AdsAdapter::ResetStatics() {
    Instance = nullptr;
    aoaStatus = ads_status::loading;
    interStatus = ads_status::loading;
    rewardStatus = ads_status::loading;
    backAppNotAdsResume = false;
    showingMRec = false;
    EventAds::Clear();
}

// Creation and start ---------------------------------------------------------------------------------------------

void AdsAdapter::Awake() {
    // A second layer removes its whole object and leaves before SetData, so the first one keeps
    // its place and its settings.
    if (AdsAdapter* live = Instance.get(); live && live != this) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    SetData();
    if (!Application::isDebugBuild()) {
        Debug::SetLogEnabled(false);
    }
}

void AdsAdapter::Start() {
    // A duplicate that Awake turned away may still get here; it must not register listeners or
    // start the network a second time.
    if (Instance.get() == this) {
        StartCoroutine(StartRoutine());
    }
}

// Copies the stored settings into members, so a changed setting takes effect at the next call, not
// at once. It runs in Awake and again once consent and start-up are through.
void AdsAdapter::SetData() {
    _onOffAds = PrefData::on_off_ads;
    _bannerOnOff = PrefData::banner_ad_on_off;
    _interAdOnOff = PrefData::inter_ad_on_off;
    _resumeAds = PrefData::resume_ads;
    _mrecBannerOnOff = PrefData::mrec_ad_on_off;
    // From the second launch on (a count of 2 or more) the interstitial-free period has its own
    // length.
    _noInterDuration = PrefData::count_open_app.Get() > 1 ? PrefData::no_inter_duration_2nd_open.Get()
                                                          : PrefData::no_inter_duration_1st_open.Get();
    _adsBreakTime = PrefData::ads_break_time;
    _onOffAdsBreak = PrefData::on_off_ads_break;
    _interCappingTime = PrefData::inter_capping_time;
    _inter2OnOff = PrefData::user_highly_engagement_on_off;
    // A value stored before the copy checked its range may not fit once turned into seconds.
    _userHighlyEngagementTime = static_cast<int>(
        std::clamp<int64_t>(int64_t{PrefData::user_highly_engagement_time.Get()} * 60, INT32_MIN, INT32_MAX));
    // Starts the bonus capping at the engagement mark instead of at zero. With a mark of 10
    // minutes and a capping of 120, GrantBonus first succeeds after 720 seconds.
    _lastTimeShowInter2 = static_cast<float>(_userHighlyEngagementTime);
    _userHighlyEngagementInterAdBreakCapping = PrefData::user_highly_engagement_inter_adbreak_capping;
    // Milliseconds to seconds: a stored 1500 waits 1.5.
    _waitInter2Time = static_cast<float>(PrefData::delay_call.Get()) / 1000.0f;
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->SetData();
    }
}

Routine AdsAdapter::StartRoutine() {
    co_await WaitUntil([] { return CMPManager::Initialized && InitGame::InitAds; });
    // Read again because the settings may have been stored while the routine waited.
    SetData();
    while (!Platform::Network()->IsReachable()) {
        co_await WaitForSeconds(kOfflineRetrySeconds);
    }
    // Listeners come before Init, so an event raised during initialisation already finds them.
    AddCallback();
    Init();
    // Kept so that OnDestroy removes the listener from the same network it was added to.
    m_appStateNetwork = Platform::Ads();
    // The notifier may call from the network's thread: only the main thread touches the layer.
    auto onMain = WhileAlive(*this, [this](AppState state) { OnAppStateChanged(state); });
    m_appStateToken = m_appStateNetwork->AddAppStateListener(
        [onMain](AppState state) { MainThreadDispatcher::Post([onMain, state] { onMain(state); }); });
    // Set last: until here ShowRewardedVideo ends requests as failures instead of passing them to
    // the wrapper.
    m_started = true;
}

void AdsAdapter::OnDestroy() {
    // Null when the layer goes before StartRoutine got as far as listening, as with a duplicate.
    if (m_appStateNetwork) {
        m_appStateNetwork->RemoveAppStateListener(m_appStateToken);
        m_appStateNetwork = nullptr;
    }
}

void AdsAdapter::Init() {
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->Init();
    }
}

void AdsAdapter::AddCallback() {
    EventAds::OnShowSuccessAppopen.AddListener(*this, [] { AdsTracking::AoaShowSuccess(); });
    // The rectangle replaces the banner only once it really shows; if it fails, the next listener
    // asks for the banner instead.
    EventAds::OnShowSuccessMrec.AddListener(*this, [this] {
        showingMRec = true;
        if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
            wrapper->HideBanner();
        }
        AdsTracking::MrecShowSuccess();
    });
    EventAds::OnShowFailMrec.AddListener(*this, [this] { ShowBanner(); });
    EventAds::OnHideMrec.AddListener(*this, [] { showingMRec = false; });
    EventAds::OnLoadFailInter.AddListener(*this, [](const AdError& error) {
        interStatus = ads_status::load_failed;
        AdsTracking::InterLoadFail(error.ToString());
    });
    EventAds::OnLoadSuccessInter.AddListener(*this, [] {
        interStatus = ads_status::loaded;
        AdsTracking::InterLoadSuccess();
    });
    EventAds::OnShowFailInter.AddListener(*this, [this](AdPlacement, const Action& onFail) {
        RunAction(onFail, "interstitial failure action");
        interStatus = ads_status::show_fail;
        AdsTracking::InterShowFail();
    });
    EventAds::OnShowSuccessInter.AddListener(*this,
                                             [this](AdPlacement placement, const Action& onComplete, bool inter2) {
                                                 RunAction(onComplete, "interstitial completion action");
                                                 // While this status stands, PassInterRequest refuses
                                                 // new interstitials, ShowAoa holds back and a return
                                                 // to the foreground brings no resume ad. A later
                                                 // load event ends it.
                                                 interStatus = ads_status::showing;
                                                 AdsTracking::InterDisplayed(placement, inter2);
                                             });
    EventAds::OnClickInter.AddListener(*this, [] { AdsTracking::InterClick(); });
    EventAds::OnLoadFailReward.AddListener(*this, [] {
        rewardStatus = ads_status::load_failed;
        AdsTracking::RewardLoadFail();
    });
    EventAds::OnLoadSuccessReward.AddListener(*this, [] {
        rewardStatus = ads_status::loaded;
        AdsTracking::RewardLoadSuccess();
    });
    EventAds::OnNotiFailReward.AddListener(*this, [this](const Action& onFail) {
        RunAction(onFail, "rewarded failure action");
        AdsTracking::RewardNotAvailable();
    });
    EventAds::OnShowFailReward.AddListener(*this, [](AdPlacement placement) {
        Consts::NotiAdsFail();
        AdsTracking::RewardShowFail(placement);
    });
    EventAds::OnShowSuccessReward.AddListener(*this,
                                              [](AdPlacement placement) { AdsTracking::RewardDisplayed(placement); });
    EventAds::OnClickReward.AddListener(*this, [] { AdsTracking::RewardClick(); });
    EventAds::OnCompleteReward.AddListener(*this, [this](AdPlacement placement, const Action& onComplete) {
        RunAction(onComplete, "rewarded completion action");
        AdsTracking::RewardCompleted(placement);
    });
}

// Actions are optional, so an empty one is simply skipped.
void AdsAdapter::RunAction(const Action& action, const char* label) {
    if (action) {
        // A failing game action must not leave the statuses behind it unset.
        GuardedCall(CallSite{label, this}, action);
    }
}

// The interstitial rule ----------------------------------------------------------------------------------------

bool AdsAdapter::PassConditionInter() const {
    // With the rating feature on, interstitials wait until the player has been shown the rating
    // popup, and pause while it is open.
    if (InitGame::on_off_rate && (!DataController::UserRateShowed() || PWRate::PopupShowing)) {
        return false;
    }
    if (!_onOffAds || !_interAdOnOff) {
        return false;
    }
    // Despite its name this is a running total of seconds, raised by Update while ads are on. With
    // a period of 60, requests pass once it reaches 60.
    return _lastTimeNoInter >= static_cast<float>(_noInterDuration);
}

// Runs the gates in order and logs each stage reached, so the order of the checks shapes the
// analytics: a request stopped by PassConditionInter logs nothing, one without a loaded ad logs
// only the call. It shows nothing itself; the caller goes on to ShowInter.
bool AdsAdapter::PassInterRequest(where placement, bool immediately, bool bonus) {
    if (!PassConditionInter()) {
        return false;
    }
    AdsTracking::InterCallShow(placement);
    if (interStatus != ads_status::loaded) {
        return false;
    }
    AdsTracking::InterAvailable();
    // The comparison is strict: with a capping of 30 and the last show at 100, a request at 130 is
    // refused and one at 130.1 passes. An immediate request skips only this gate, not the ones
    // above.
    if (!immediately && !(Time::time() - _lastTimeShowInter > static_cast<float>(_interCappingTime))) {
        return false;
    }
    AdsTracking::InterPassedCapping(bonus);
    return true;
}

// A refused request ends silently: neither action runs, so a caller must not wait on them to
// continue.
void AdsAdapter::ShowInterstitial(int level, where placement, bool immediately, Action onInterComplete,
                                  Action onInterFail, bool inter2) {
    if (PassInterRequest(placement, immediately, inter2)) {
        ShowInter(placement, level, std::move(onInterComplete), std::move(onInterFail), inter2);
    }
}

// Expects PassInterRequest to have passed already and checks nothing again. The clocks restart on
// the attempt, so a show that fails also counts towards the capping.
void AdsAdapter::ShowInter(where placement, int /*level*/, Action onInterComplete, Action onInterFail, bool inter2) {
    ResetTimeInter();
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->ShowInterstitialAd(placement, std::move(onInterComplete), std::move(onInterFail), inter2);
    } else {
        interStatus = ads_status::show_fail;
        RunAction(onInterFail, "interstitial failure action");
    }
}

// Restarts the capping and both ad-break counters together, so a break can't come due right after
// another interstitial. Listeners of OnResetTimeInter learn of it last, with the clocks already
// reset.
void AdsAdapter::ResetTimeInter() {
    _lastTimeShowInter = Time::time();
    adsTimer = 0.0f;
    ads_break_timer = 0.0f;
    EventAds::OnResetTimeInter.Invoke();
}

// Rewarded ----------------------------------------------------------------------------------------------------

void AdsAdapter::ShowRewardedVideo(int /*gameID*/, Action onRwComplete, Action onRwFail, where placement) {
    // With ads switched off the player gets a message, and neither action runs.
    if (!_onOffAds) {
        Toast(Consts::no_ads);
        return;
    }
    // Before the network has started there is no ad to guard against showing twice: every request ends.
    V1_AdmobManager* wrapper = v1AdmobManager.get();
    if (!m_started || !wrapper || !wrapper->initializeDone) {
        AdsTracking::RewardCallShow(placement);
        FailBeforeStart(std::move(onRwFail));
        return;
    }
    // A repeated tap inside the debounce time is dropped whole: no tracking, no action, no second
    // ad.
    if (Time::time() - _lastTimeShowRw < kRewardDebounceSeconds) {
        return;
    }
    AdsTracking::RewardCallShow(placement);
    _lastTimeShowRw = Time::time();
    // A rewarded ad also counts as an interstitial for the clocks, so no capped interstitial or ad
    // break follows straight after it. OnResetTimeInter is not raised here.
    _lastTimeShowInter = Time::time();
    adsTimer = 0.0f;
    ads_break_timer = 0.0f;
    wrapper->ShowRewardedAd(placement, std::move(onRwComplete), std::move(onRwFail));
}

void AdsAdapter::FailBeforeStart(Action onRwFail) {
    // No ad network yet (offline, before consent or start-up): the request ends at once, as a failure the player
    // is told about. On the next frame and real time, unbound, so it ends even if this layer goes or the game pauses.
    Consts::NotiAdsFail();
    AdsTracking::RewardNotAvailable();
    if (onRwFail) {
        Tween::DelayedCall(0.0f, std::move(onRwFail)).SetUpdate(true);
    }
}

// Banner, medium rectangle, app-open --------------------------------------------------------------------------------

bool AdsAdapter::ResumeOverlayUp() const {
    // Two places can raise a resume overlay, the start-up driver and this layer's own overlays;
    // either one keeps the banner away.
    const InitGame* driver = InitGame::Instance.get();
    const AdOverlays* own = overlays.get();
    return (driver && driver->isLoadingAOA) || (own && own->isLoadingAOA);
}

void AdsAdapter::ShowBanner() {
    if (ResumeOverlayUp() || PWRate::PopupShowing || !_onOffAds || !_bannerOnOff) {
        return;
    }
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->ShowBanner();
    }
}

void AdsAdapter::HideBanner() {
    // Hiding has no conditions, so it also works after ads are switched off.
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->HideBanner();
    }
}

void AdsAdapter::ShowMrec() {
    if (!_onOffAds || !_mrecBannerOnOff || PWRate::PopupShowing) {
        return;
    }
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->ShowMRec();
    }
}

void AdsAdapter::HideMrec(bool showBanner) {
    if (showBanner) {
        // Forgets the rectangle noted by ShowAdsResume, so it isn't brought back after a resume
        // ad. Without showBanner the note stays.
        mrecShowing = false;
        ShowBanner();
    }
    ForceHideMrec();
}

void AdsAdapter::ForceHideMrec() {
    if (V1_AdmobManager* wrapper = v1AdmobManager.get()) {
        wrapper->HideMRec();
    }
}

void AdsAdapter::ShowAoa() {
    if (!_onOffAds || !PrefData::open_ad_on_off) {
        return;
    }
    V1_AdmobManager* wrapper = v1AdmobManager.get();
    if (interStatus == ads_status::showing || rewardStatus == ads_status::showing || !wrapper ||
        !wrapper->IsAdsOpenAvailable()) {
        return;
    }
    // App-open ads have their own capping, apart from the interstitial clocks.
    if (Time::time() - _lastTimeShowAoa > static_cast<float>(PrefData::open_ads_capping_time.Get())) {
        wrapper->HideBanner();
        wrapper->HideMRec();
        wrapper->ShowAppOpenAd();
        _lastTimeShowAoa = Time::time();
    }
}

// The clocks ---------------------------------------------------------------------------------------------------------

int AdsAdapter::MiniGameIndex() const { return AdsTracking::CurrentGame(); }

void AdsAdapter::Update() {
    const float now = Time::time();
    const float dt = Time::deltaTime();
    // Runs before the ads switch is checked, so engagement is logged with ads off too. Step 3 logs
    // "user_engage_duration_15m"; at most one step is logged a frame.
    if (now > static_cast<float>(_index5min) * kEngagementStepSeconds) {
        TrackingEvent::LogFirebase("user_engage_duration_" + std::to_string(_index5min * 5) + "m");
        ++_index5min;
    }
    if (!_onOffAds) {
        return;
    }
    if (_lastTimeNoInter < static_cast<float>(_noInterDuration)) {
        _lastTimeNoInter += dt;
    }
    const int game = MiniGameIndex();
    // The break clock moves only while a minigame is current, and keeps its count in between.
    if (_onOffAdsBreak && game >= 0) {
        adsTimer += dt;
        if (adsTimer >= kAdBreakStepSeconds) {
            adsTimer = 0.0f;
            ads_break_timer += kAdBreakStepSeconds;
            if (ads_break_timer >= static_cast<float>(_adsBreakTime)) {
                // ads_break_timer isn't cleared here but by ResetTimeInter, so a refused break is
                // asked for again one step later.
                ShowInterstitialAdsBreak(game, where::inter_ad_break, false, nullptr, nullptr);
            }
        }
    }
    if (_canShowInter2 && now > _lastTimeShowInter2 + _waitInter2Time) {
        // Cleared before the attempt, so each grant gets a single try.
        _canShowInter2 = false;
        ShowInterstitial(game, where::inter_ad_break, true, nullptr, nullptr, true);
    }
    // The return to the app waits out a short delay, counted in frame time, before its ad is
    // considered.
    if (resumeApp) {
        if (_timeClickedAd < kResumeDelaySeconds) {
            _timeClickedAd += dt;
            return;
        }
        resumeApp = false;
        _timeClickedAd = 0.0f;
        if (InitGame::LoadComplete && _resumeAds) {
            // A one-time pass: this return shows no ad, the next one may.
            if (backAppNotAdsResume) {
                backAppNotAdsResume = false;
            } else {
                ShowAdsResume();
            }
        }
    }
}

void AdsAdapter::ShowInterstitialAdsBreak(int level, where placement, bool immediately, Action onInterComplete,
                                          Action onInterFail) {
    // Judged once, before the overlay opens; the delayed action then calls ShowInter directly.
    if (!PassInterRequest(placement, immediately, false)) {
        return;
    }
    // The overlay runs these actions later, so they are bound to this layer's lifetime.
    Action show = WhileAlive(*this, [this, placement, level, onInterComplete, onInterFail] {
        ShowInter(placement, level, onInterComplete, onInterFail, false);
    });
    Action onHidden;
    if (_inter2OnOff && Time::time() > static_cast<float>(_userHighlyEngagementTime)) {
        _hasInter2 = true;
        onHidden = WhileAlive(*this, [this] { GrantBonus(); });
    }
    if (AdOverlays* overlay = overlays.get()) {
        overlay->ShowAdBreak(std::move(show), std::move(onHidden));
    } else {
        // No overlay in this scene: the break goes straight to its interstitial.
        show();
        if (onHidden) {
            onHidden();
        }
    }
    OffAllAds();
}

void AdsAdapter::GrantBonus() {
    const float now = Time::time();
    // Measured from the last grant, or from the engagement mark before the first. Update shows the
    // bonus once the configured wait has passed.
    if (now - _lastTimeShowInter2 > static_cast<float>(_userHighlyEngagementInterAdBreakCapping)) {
        _hasInter2 = false;
        _canShowInter2 = true;
        _lastTimeShowInter2 = now;
        ResetTimeInter();
    }
}

void AdsAdapter::OffAllAds() {
    HideBanner();
    HideMrec(true);
}

// Resume ---------------------------------------------------------------------------------------------------------

void AdsAdapter::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground) {
        return;
    }
    // Closing a full-screen ad can itself bring the app to the foreground; that must not count as
    // the player's return.
    if (interStatus == ads_status::showing || rewardStatus == ads_status::showing || aoaStatus == ads_status::showing) {
        return;
    }
    if (CMPManager::Initialized) {
        // Only a flag: Update shows the ad after the delay.
        resumeApp = true;
    }
}

void AdsAdapter::ShowAdsResume() {
    const V1_AdmobManager* wrapper = v1AdmobManager.get();
    // Notes whether the rectangle was up, so CheckMrecShowAfterResume can restore it.
    mrecShowing = wrapper && wrapper->mrecShowing;
    if (AdOverlays* overlay = overlays.get()) {
        overlay->ShowLoadingAdsBreak();
    } else {
        ShowResumeAd();
        CheckMrecShowAfterResume();
    }
}

void AdsAdapter::ShowResumeAd() {
    if (!PrefData::show_open_ads_resume) {
        // Skips the capping time, but the switches, the rating rule and the loaded check still
        // apply.
        ShowInterstitial(MiniGameIndex(), where::inter_resume_app, true, nullptr, nullptr, false);
        return;
    }
    const V1_AdmobManager* wrapper = v1AdmobManager.get();
    if (wrapper && wrapper->IsAdsOpenAvailable()) {
        ShowAoa();
    }
}

void AdsAdapter::CheckMrecShowAfterResume() {
    if (mrecShowing) {
        // Cleared first, so one resume restores the rectangle at most once.
        mrecShowing = false;
        ShowMrec();
    }
}
