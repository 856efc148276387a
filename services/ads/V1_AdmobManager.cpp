/*
 * Drives app-open, banner, medium-rectangle, interstitial and rewarded ads through one network
 * object, which Init obtains. Each full-screen format has a status in AdsAdapter: loads and ad
 * callbacks move it on, closing an ad starts the next load, and Update turns a failure into a
 * delayed reload. A rewarded request lives in a small shared object that the callbacks fill in and
 * CheckReward polls; when no rewarded ad can show, an interstitial takes its place. SetData has to
 * run before the first loads for the stored unit ids to be used in them.
 */
#include "services/ads/V1_AdmobManager.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/WhileAlive.h"
#include "platform/ads/PlatformAds.h"
#include "platform/attribution/PlatformAttribution.h"
#include "services/ads/AdPartnerPrivacy.h"
#include "services/ads/AdsAdapter.h"
#include "services/ads/EventAds.h"
#include "services/analytics/TrackingEvent.h"
#include "services/consent/CMPManager.h"
#include "services/remoteconfig/FireBaseRemote.h"
#include "utilities/Data/PrefData.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
constexpr const char* kOpenFormat = "Open Ads";
constexpr const char* kBannerFormat = "Banner Ads";
constexpr const char* kMRecFormat = "MRec Ads";
constexpr const char* kInterFormat = "Interstitial Ads";
constexpr const char* kRewardFormat = "Rewarded Video Ads";

// Gives no response once the ad is gone, and LogRevenue then logs nothing for that payment.
std::optional<ResponseInfo> ResponseOf(const std::weak_ptr<IFullScreenAd>& weak) {
    const auto ad = weak.lock();
    return ad ? ad->GetResponseInfo() : std::nullopt;
}

void RaiseOrRun(const Event<const V1_AdmobManager::Action&>& hub, const V1_AdmobManager::Action& action) {
    // Without the ad layer listening the caller's action still runs, so no request is left waiting.
    if (hub.HasListeners()) {
        hub.Invoke(action);
    } else if (action) {
        action();
    }
}
}  // namespace

// The arguments are copied into the posted task, because the network's callback may have returned
// by the time the main thread runs it. The function is bound to this object first, so a callback
// arriving after its end does nothing.
template <typename... Args, typename Fn>
std::function<void(Args...)> V1_AdmobManager::OnMain(Fn fn) {
    auto bound = WhileAlive(*this, std::move(fn));
    return [bound](Args... args) { MainThreadDispatcher::Post([bound, args...] { bound(args...); }); };
}

V1_AdmobManager::V1_AdmobManager()
    : _adAppOpenUnitId(PrefData::kDefaultOpenAdId), _adBannerUnitId(PrefData::kDefaultBannerAdId),
      _adMRecUnitId(PrefData::kDefaultMrecAdId), _adInterUnitId(PrefData::kDefaultInterAdId),
      _adRewardUnitId(PrefData::kDefaultRewardAdId) {}

// Only copies settings. Ads and views that already exist keep their old unit id and size until
// they are next loaded or created.
void V1_AdmobManager::SetData() {
    _adAppOpenUnitId = PrefData::open_ad_id.Get();
    _adBannerUnitId = PrefData::banner_ad_id.Get();
    _adMRecUnitId = PrefData::mrec_ad_id.Get();
    _adInterUnitId = PrefData::inter_ad_id.Get();
    _adRewardUnitId = PrefData::reward_ad_id.Get();
    _bannerSizeOption = PrefData::banner_size_option.Get();
}

void V1_AdmobManager::Init() {
    // The network pointer doubles as the "already initialised" mark, so a second call neither
    // applies privacy again nor starts a second set of loads.
    if (m_network) {
        return;
    }
    m_network = Platform::Ads();
    // Comes before Initialize so that the partners have the consent answer before the network
    // starts and requests its first ad.
    AdPartnerPrivacy::Apply(*m_network, CMPManager::Answer.load());
    m_network->Initialize(OnMain<>([this] {
        // Opens the gate in Update: failures of the loads started next can now be retried.
        initializeDone = true;
        FLoadAds();
    }));
}

// Preloads every format. Both banner views are loaded but hidden (true means "initial" for the
// banner, false means "do not show" for the medium rectangle), so nothing appears until a show
// call.
void V1_AdmobManager::FLoadAds() {
    LoadAppOpenAd();
    CreateBannerView(true);
    CreateBannerMRecView(false);
    LoadInterstitialAd();
    LoadRewardedAd();
}

// App-open ------------------------------------------------------------------------------------------------

void V1_AdmobManager::LoadAppOpenAd() {
    if (!m_network) {
        return;
    }
    AdsAdapter::aoaStatus = ads_status::loading;
    // The old ad is dropped before the request goes out, so IsAdsOpenAvailable answers false until
    // the new one arrives.
    if (_appOpenAd) {
        _appOpenAd->Destroy();
        _appOpenAd = nullptr;
    }
    m_network->Load(AdFormat::AppOpen, _adAppOpenUnitId, AdRequest{},
                    OnMain<std::shared_ptr<IFullScreenAd>, std::optional<AdError>>(
                        [this](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                            if (!ad || error) {
                                // Setting the status is enough to recover: Update finds
                                // load_failed and schedules the next attempt.
                                AdsAdapter::aoaStatus = ads_status::load_failed;
                                return;
                            }
                            AdsAdapter::aoaStatus = ads_status::loaded;
                            // A success ends the series of failures, so the next failure waits 2 s
                            // again rather than carrying on from the last delay.
                            _appOpenRetryAttempt = 0;
                            _appOpenAd = ad;
                            RegisterEventHandlers(ad);
                        }));
}

// Does nothing, and leaves the status alone, when no ad is held or it can no longer show. If the
// show itself fails, the failure callback replaces "showing" with show_fail.
void V1_AdmobManager::ShowAppOpenAd() {
    if (_appOpenAd && _appOpenAd->CanShowAd()) {
        AdsAdapter::aoaStatus = ads_status::showing;
        _appOpenAd->Show();
    }
}

// Full-screen events ----------------------------------------------------------------------------------------

void V1_AdmobManager::RegisterEventHandlers(const std::shared_ptr<IFullScreenAd>& ad,
                                            const std::shared_ptr<RewardRequest>& request) {
    // Runs once when an ad has loaded, without a request, and for a rewarded ad again just before
    // it shows, so that the close and failure handlers know which request to end.
    const AdFormat format = ad->format();
    // Weak, so the handlers handed to the ad do not themselves keep it alive.
    const std::weak_ptr<IFullScreenAd> weak = ad;
    AdEvents events;
    const char* formatText = format == AdFormat::AppOpen        ? kOpenFormat
                             : format == AdFormat::Interstitial ? kInterFormat
                                                                : kRewardFormat;
    events.onPaid =
        OnMain<AdValue>([weak, formatText](AdValue value) { LogRevenue(ResponseOf(weak), value, formatText); });
    // A click on any format sets the flag; only interstitial and rewarded clicks raise an event as
    // well.
    events.onClicked = OnMain<>([format] {
        AdsAdapter::backAppNotAdsResume = true;
        if (format == AdFormat::Interstitial) {
            EventAds::OnClickInter.Invoke();
        } else if (format == AdFormat::Rewarded) {
            EventAds::OnClickReward.Invoke();
        }
    });
    // App-open sets no status here because ShowAppOpenAd has already set "showing"; the other two
    // formats get theirs from this callback.
    events.onFullScreenContentOpened = OnMain<>([format] {
        if (format == AdFormat::AppOpen) {
            EventAds::OnShowSuccessAppopen.Invoke();
        } else if (format == AdFormat::Interstitial) {
            AdsAdapter::interStatus = ads_status::showing;
        } else {
            AdsAdapter::rewardStatus = ads_status::showing;
        }
    });
    events.onFullScreenContentClosed = OnMain<>([this, format, request] {
        if (format == AdFormat::AppOpen) {
            // Back from the app-open ad: the status leaves "showing" with the reload.
            LoadAppOpenAd();
        } else if (format == AdFormat::Interstitial) {
            // Lasts only until the load below sets "loading". Update does not retry "hide", so the
            // reload after a normal close starts at once, without a backoff delay.
            AdsAdapter::interStatus = ads_status::hide;
            LoadInterstitialAd();
        } else {
            // Closed before the reward was earned: the request ends without it.
            if (request && request->status == StatusAds::None) {
                // Only an undecided request is ended here. If the reward callback has already set
                // ShowSuccess, closing the ad leaves that result in place.
                request->status = StatusAds::NotiShowFail;
            }
            AdsAdapter::rewardStatus = ads_status::hide;
            LoadRewardedAd();
        }
    });
    events.onFullScreenContentFailed = OnMain<AdError>([this, format, request](AdError) {
        if (format == AdFormat::AppOpen) {
            // No reload is started in any of these branches: show_fail is one of the two statuses
            // that Update retries, so the next load follows after the backoff delay.
            AdsAdapter::aoaStatus = ads_status::show_fail;
        } else if (format == AdFormat::Interstitial) {
            AdsAdapter::interStatus = ads_status::show_fail;
        } else {
            AdsAdapter::rewardStatus = ads_status::show_fail;
            if (request && request->status == StatusAds::None) {
                request->status = StatusAds::NotiShowFail;
            }
            // Reports the placement of the latest ShowRewardedAd call, which is what _whereRw
            // holds.
            EventAds::OnShowFailReward.Invoke(_whereRw);
        }
    });
    ad->SetEvents(std::move(events));
}

// Banner and medium rectangle -------------------------------------------------------------------------------

void V1_AdmobManager::CreateBannerView(bool isInit) {
    if (!m_network) {
        return;
    }
    // Any earlier view is destroyed first, so this object holds at most one banner at a time.
    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView = nullptr;
    }
    const BannerSize size =
        _bannerSizeOption == 1 ? BannerSize::AnchoredAdaptive(m_network->screenWidth()) : BannerSize::Standard();
    _bannerView = m_network->CreateBannerView(_adBannerUnitId, size, BannerPosition::Bottom);
    // Handlers are attached before the load starts, so that no callback of that load comes too
    // early for them.
    RegisterEventHandlers_Banner();
    LoadBannerAd(isInit);
}

void V1_AdmobManager::LoadBannerAd(bool isInit) {
    // This method and CreateBannerView call each other. Without a view, CreateBannerView makes one
    // and calls back here, where the check now passes and the load goes ahead.
    if (!_bannerView) {
        CreateBannerView(isInit);
        return;
    }
    _bannerView->LoadAd(AdRequest{});
    if (isInit) {
        _bannerView->Hide();
    } else {
        _bannerView->Show();
    }
}

// Needs _bannerView to be set; CreateBannerView calls it right after making the view.
void V1_AdmobManager::RegisterEventHandlers_Banner() {
    AdEvents events;
    events.onPaid = OnMain<AdValue>([this](AdValue value) {
        LogRevenue(_bannerView ? _bannerView->GetResponseInfo() : std::nullopt, value, kBannerFormat);
    });
    events.onClicked = OnMain<>([] { AdsAdapter::backAppNotAdsResume = true; });
    _bannerView->SetEvents(std::move(events));
}

void V1_AdmobManager::ShowBanner() {
    if (!m_network) {
        return;
    }
    // A view that already exists is only made visible, with no new load. Otherwise one is created,
    // loaded and shown; before Init nothing happens.
    if (_bannerView) {
        _bannerView->Show();
    } else {
        LoadBannerAd(false);
    }
}

void V1_AdmobManager::HideBanner() {
    if (_bannerView) {
        _bannerView->Hide();
    }
}

// Follows the banner's pattern: replace the view, then let LoadMRec attach the handlers, load, and
// show or hide it.
void V1_AdmobManager::CreateBannerMRecView(bool show) {
    if (!m_network) {
        return;
    }
    if (_bannerViewMRec) {
        _bannerViewMRec->Destroy();
        _bannerViewMRec = nullptr;
    }
    _bannerViewMRec =
        m_network->CreateBannerView(_adMRecUnitId, BannerSize::MediumRectangle(), BannerPosition::TopLeft);
    LoadMRec(show);
}

void V1_AdmobManager::LoadMRec(bool show) {
    if (!_bannerViewMRec) {
        CreateBannerMRecView(show);
        return;
    }
    // Attached before LoadAd so that a failed load reaches OnShowFailMrec.
    ListenToAdMRecEvents();
    _bannerViewMRec->LoadAd(AdRequest{});
    if (show) {
        _bannerViewMRec->Show();
    } else {
        _bannerViewMRec->Hide();
    }
}

void V1_AdmobManager::ListenToAdMRecEvents() {
    AdEvents events;
    events.onPaid = OnMain<AdValue>([this](AdValue value) {
        LogRevenue(_bannerViewMRec ? _bannerViewMRec->GetResponseInfo() : std::nullopt, value, kMRecFormat);
    });
    events.onClicked = OnMain<>([] { AdsAdapter::backAppNotAdsResume = true; });
    events.onFullScreenContentOpened = OnMain<>([] { EventAds::OnShowSuccessMrec.Invoke(); });
    events.onBannerLoadFailed = OnMain<AdError>([](AdError) { EventAds::OnShowFailMrec.Invoke(); });
    _bannerViewMRec->SetEvents(std::move(events));
}

void V1_AdmobManager::ShowMRec() {
    if (!m_network) {
        return;
    }
    if (!_bannerViewMRec) {
        LoadMRec(true);
        return;
    }
    _bannerViewMRec->Show();
    mrecShowing = true;
}

void V1_AdmobManager::HideMRec() {
    if (!_bannerViewMRec) {
        return;
    }
    _bannerViewMRec->Hide();
    mrecShowing = false;
    // Raised whenever a view exists, even if it was already hidden, so listeners may hear it twice
    // in a row.
    EventAds::OnHideMrec.Invoke();
}

// Interstitial ------------------------------------------------------------------------------------------------

void V1_AdmobManager::CheckDestroyAds() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd = nullptr;
    }
}

void V1_AdmobManager::LoadInterstitialAd() {
    if (!m_network) {
        return;
    }
    // Unlike the views, a full-screen ad is not reused: the held one is given up before its
    // successor is requested, and until that arrives a show request takes the failure path.
    CheckDestroyAds();
    AdsAdapter::interStatus = ads_status::loading;
    m_network->Load(AdFormat::Interstitial, _adInterUnitId, AdRequest{},
                    OnMain<std::shared_ptr<IFullScreenAd>, std::optional<AdError>>(
                        [this](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                            if (!ad || error) {
                                AdsAdapter::interStatus = ads_status::load_failed;
                                EventAds::OnLoadFailInter.Invoke(error.value_or(AdError{0, "No ad."}));
                                return;
                            }
                            AdsAdapter::interStatus = ads_status::loaded;
                            // Raised before this ad is stored, so a listener cannot show it from
                            // inside the event.
                            EventAds::OnLoadSuccessInter.Invoke();
                            _interstitialAd = ad;
                            _interstitialRetryAttempt = 0;
                            RegisterEventHandlers(ad);
                        }));
}

void V1_AdmobManager::ShowInterstitialAd(AdPlacement where, Action onInterComplete, Action onInterFail, bool inter2) {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        // The completion action belongs to the start of the ad, not its end: it is handed on
        // before Show. With no listener to run it, it is called directly, so the caller is still
        // answered.
        if (EventAds::OnShowSuccessInter.HasListeners()) {
            EventAds::OnShowSuccessInter.Invoke(where, onInterComplete, inter2);
        } else if (onInterComplete) {
            onInterComplete();
        }
        // The completion action may have ended this wrapper's interstitial (a reload); show only what is still held.
        if (_interstitialAd) {
            _interstitialAd->Show();
        }
        return;
    }
    // Set even when there was simply no ad to show, which makes Update schedule a reload.
    AdsAdapter::interStatus = ads_status::show_fail;
    if (EventAds::OnShowFailInter.HasListeners()) {
        EventAds::OnShowFailInter.Invoke(where, onInterFail);
    } else if (onInterFail) {
        onInterFail();
    }
}

// Rewarded ------------------------------------------------------------------------------------------------------

void V1_AdmobManager::LoadRewardedAd() {
    // Before Init there is no network, so the call leaves the status and any held ad untouched.
    if (!m_network) {
        return;
    }
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd = nullptr;
    }
    AdsAdapter::rewardStatus = ads_status::loading;
    m_network->Load(AdFormat::Rewarded, _adRewardUnitId, AdRequest{},
                    OnMain<std::shared_ptr<IFullScreenAd>, std::optional<AdError>>(
                        [this](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                            if (!ad || error) {
                                AdsAdapter::rewardStatus = ads_status::load_failed;
                                EventAds::OnLoadFailReward.Invoke();
                                return;
                            }
                            AdsAdapter::rewardStatus = ads_status::loaded;
                            EventAds::OnLoadSuccessReward.Invoke();
                            _rewardRetryAttempt = 0;
                            _rewardedAd = ad;
                            RegisterEventHandlers(ad);
                        }));
}

void V1_AdmobManager::ShowRewardedAd(AdPlacement where, Action onRwComplete, Action onRwFail) {
    _whereRw = where;
    // Each request carries its own result, so a late answer can only ever end the request it belongs to.
    const auto request = std::make_shared<RewardRequest>();
    // The watcher gets both actions and the request object; the callbacks below only write the
    // result into that object and never run the caller's actions themselves.
    StartCoroutine(CheckReward(where, request, std::move(onRwComplete), std::move(onRwFail)));
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        EventAds::OnShowSuccessReward.Invoke(where);
        // Registers again, this time with the request, so that closing the ad early or failing to
        // show it ends this request.
        RegisterEventHandlers(_rewardedAd, request);
        _rewardedAd->Show(OnMain<>([request] { request->status = StatusAds::ShowSuccess; }));
        return;
    }
    // No rewarded ad can show, so an interstitial stands in and is tracked under its own placement
    // and event names.
    TrackingEvent::LogFirebase("inter_back_up_reward_call_show");
    ShowInterstitialAd(
        AdPlacement::inter_back_up_reward,
        [request] {
            TrackingEvent::LogFirebase("ads_inters_inter_back_up_reward_displayed");
            // Counts as earned when the interstitial starts, because ShowInterstitialAd hands on
            // its completion action before showing the ad.
            request->status = StatusAds::ShowSuccess;
        },
        [request] {
            TrackingEvent::LogFirebase("ads_inters_inter_back_up_reward_show_fail");
            request->status = StatusAds::NotiShowFail;
        },
        false);
}

// Takes its arguments by value, since the coroutine goes on after ShowRewardedAd has returned.
Routine V1_AdmobManager::CheckReward(AdPlacement where, std::shared_ptr<RewardRequest> request, Action onRwComplete,
                                     Action onRwFail) {
    co_await WaitForSeconds(kRewardCheckDelay);
    // The frame holds the request; the wait reads it through a plain pointer, as a temporary of a co_await
    // expression must own nothing.
    co_await WaitUntil([state = request.get()] { return state->status != StatusAds::None; });
    if (request->status == StatusAds::ShowSuccess) {
        if (EventAds::OnCompleteReward.HasListeners()) {
            // The listener receives the completion action and the placement. RaiseOrRun handles
            // only events that carry nothing but an action, so the same fallback is written out
            // here.
            EventAds::OnCompleteReward.Invoke(where, onRwComplete);
        } else if (onRwComplete) {
            onRwComplete();
        }
    } else {
        RaiseOrRun(EventAds::OnNotiFailReward, onRwFail);
    }
}

// Reloads -------------------------------------------------------------------------------------------------------

void V1_AdmobManager::Update() {
    // Until the network has reported itself ready, a failure status starts no reload.
    if (!initializeDone) {
        return;
    }
    RetryWithBackoff(AdsAdapter::interStatus, _interstitialRetryAttempt, &V1_AdmobManager::LoadInterstitialAd);
    RetryWithBackoff(AdsAdapter::rewardStatus, _rewardRetryAttempt, &V1_AdmobManager::LoadRewardedAd);
    RetryWithBackoff(AdsAdapter::aoaStatus, _appOpenRetryAttempt, &V1_AdmobManager::LoadAppOpenAd);
}

void V1_AdmobManager::RetryWithBackoff(std::atomic<ads_status>& status, int& attempt, void (V1_AdmobManager::*load)()) {
    // Read once, so both comparisons judge the same value even if the status changes in between.
    const ads_status now = status.load();
    if (now != ads_status::show_fail && now != ads_status::load_failed) {
        return;
    }
    // Marked loading at once, so one failure schedules one reload.
    status = ads_status::loading;
    // The count stops at 1000, so it cannot overflow however long the failures last; the delay
    // stops growing long before that.
    attempt = attempt < 1000 ? attempt + 1 : attempt;
    // The first failure raises the attempt from 0 to 1 and waits 1 << 1 = 2 s, the third waits 8
    // s, and from the sixth on the exponent stays at 6, which gives 64 s.
    const auto delay = static_cast<float>(1 << std::min(kMaxRetryExponent, attempt));
    Invoke([this, load] { (this->*load)(); }, delay);
}

// Revenue -------------------------------------------------------------------------------------------------------

double V1_AdmobManager::RevenueOf(int64_t valueMicros) {
    // 5000 millionths give about 0.005. The amount becomes a float before the multiplication, so
    // above 2^24 millionths (about 16.78) its last digits may be rounded; widening to double does
    // not bring them back.
    return static_cast<double>(static_cast<float>(valueMicros) * 0.000001f);
}

void V1_AdmobManager::LogRevenue(const std::optional<ResponseInfo>& response, const std::optional<AdValue>& value,
                                 const std::string& format) {
    // Without the adapter's details there is no ad source to name, so the payment is not logged.
    if (!response || !response->loadedAdapterResponseInfo) {
        return;
    }
    const AdapterResponseInfo& adapter = *response->loadedAdapterResponseInfo;
    LogRevenueAdMod(value, adapter.adSourceName, adapter.adSourceId, format);
}

void V1_AdmobManager::LogRevenueAdMod(const std::optional<AdValue>& value, const std::string& adSourceName,
                                      const std::string& adSourceId, const std::string& format) {
    // A missing or negative amount is dropped; zero is still logged.
    if (!value || value->valueMicros < 0) {
        return;
    }
    const double revenue = RevenueOf(value->valueMicros);
    // Only the analytics event depends on this flag; the attribution record below is sent either
    // way.
    if (FireBaseRemote::initialized) {
        const TrackingEvent::Parameters parameters{
            {"ad_platform", "Admob"}, {"ad_source", adSourceName}, {"ad_unit_name", adSourceId},
            {"ad_format", format},    {"value", revenue},          {"currency", value->currencyCode},
        };
        TrackingEvent::LogFirebase("ad_impression", &parameters);
    }
    AdRevenueRecord record;
    record.monetizationNetwork = adSourceName;
    record.mediationNetwork = MediationNetwork::GoogleAdMob;
    // The record carries the amount's own currency: a euro amount is never reported as dollars.
    record.currencyIso4217Code = value->currencyCode;
    record.revenue = revenue;
    // Repeats the analytics fields for attribution, with the amount turned into text from the same
    // revenue value.
    record.additionalParameters = {
        {"ad_platform", "Admob"}, {"ad_source", adSourceName},           {"ad_unit_name", adSourceId},
        {"ad_format", format},    {"value", fmt::format("{}", revenue)}, {"currency", value->currencyCode},
    };
    GuardedCall(CallSite{"LogAdRevenue"}, [&record] { Platform::Attribution()->LogAdRevenue(record); });
}
