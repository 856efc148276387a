/*
 * Decides each load at once on the calling thread, by initialisation, connectivity and a random
 * roll, and sends the answer through Deliver to the callback thread after the format's latency.
 * ShowFullScreen splits a show in two: the presenter runs the display and reports clicks and
 * closing, while the ad's events are queued on the callback thread. Closed turns the presenter's
 * result into the reward and the close event. OnBannerChanged passes a banner's state to the
 * presenter as a complete panel.
 */
#include "platform/ads/DesktopAdNetwork.h"

#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/common/PlatformLog.h"

#include <fmt/format.h>

namespace {
// Error codes as the phone SDK reports them.
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;
constexpr int kShowFailed = 4;
}  // namespace

// m_settings is declared before m_random, so the seed is read after the settings have been moved
// in. With a fixed seed such as 42 the rolls repeat from run to run as long as loads and shows
// come in the same order.
DesktopAdNetwork::DesktopAdNetwork(DesktopAdSettings settings, std::shared_ptr<IAdPresenter> presenter,
                                   std::function<bool()> isOnline)
    : m_settings(std::move(settings)), m_presenter(std::move(presenter)), m_isOnline(std::move(isOnline)),
      m_random(m_settings.seed != 0 ? m_settings.seed : std::random_device{}()) {
    // The listener cannot hold this network (made before shared ownership exists), so it reads
    // the pointer only until the destructor removes it, both on the main thread.
    m_pauseListener = Application::pauseChanged().AddListener(
        [this](bool paused) { RaiseAppState(paused ? AppState::Background : AppState::Foreground); });
}

DesktopAdNetwork::~DesktopAdNetwork() {
    Application::pauseChanged().RemoveListener(m_pauseListener);
    // Stopped in the destructor body, while all members are still alive, because queued work may
    // still use them.
    m_thread.Stop();
}

void DesktopAdNetwork::Initialize(std::function<void()> onInitializationComplete) {
    PlatformLog::Info("[Ads] initialising the desktop ad network");
    CompleteInitialization(std::move(onInitializationComplete), m_settings.initializationSeconds);
}

// The work runs later on another thread, so it must own what it captures or hold it weakly; a
// reference to a caller's local would dangle.
void DesktopAdNetwork::Deliver(std::function<void()> work, double delaySeconds) {
    m_thread.Post(std::move(work), delaySeconds);
}

const DesktopAdFormatSettings& DesktopAdNetwork::SettingsOf(AdFormat format) const {
    switch (format) {
    case AdFormat::AppOpen: return m_settings.appOpen;
    case AdFormat::Banner: return m_settings.banner;
    case AdFormat::MediumRectangle: return m_settings.mediumRectangle;
    case AdFormat::Interstitial: return m_settings.interstitial;
    case AdFormat::Rewarded: return m_settings.rewarded;
    }
    // A format without a case above gets the interstitial settings, so the returned reference is
    // valid whatever is passed.
    return m_settings.interstitial;
}

// The draw lies from 0 up to but not including 1, so probability 0 never passes and 1 does every
// time; at 0.9 a draw of 0.42 passes and 0.95 does not. Each draw changes the generator, hence the
// lock.
bool DesktopAdNetwork::Roll(double probability) {
    const std::lock_guard lock{m_randomMutex};
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < probability;
}

// The first failing check wins, and nullopt means the ad fills. An uninitialised or offline load
// returns before the roll, so it uses up no random number and leaves a seeded sequence where it
// was.
std::optional<AdError> DesktopAdNetwork::LoadOutcome(AdFormat format) {
    if (!isInitialized()) {
        return AdError{kNetworkError, "The ad network is not initialised."};
    }
    // Without an isOnline function the device counts as online.
    if (m_isOnline && !m_isOnline()) {
        return AdError{kNetworkError, "Network error: the device is offline."};
    }
    if (!Roll(SettingsOf(format).fillRate)) {
        return AdError{kNoFill, "No fill."};
    }
    return std::nullopt;
}

ResponseInfo DesktopAdNetwork::Response() const {
    return ResponseInfo{AdapterResponseInfo{m_settings.adSourceName, m_settings.adSourceId}};
}

// The default 4000 micros of an interstitial are 0.004 of a currency unit.
AdValue DesktopAdNetwork::Pay(AdFormat format) const {
    return AdValue{SettingsOf(format).paidMicros, m_settings.currencyCode};
}

void DesktopAdNetwork::Load(AdFormat format, const std::string& adUnitId, const AdRequest&, AdLoadCallback onLoaded) {
    // The outcome is fixed now, not when the latency has passed: going offline while the answer is
    // pending does not change it. An ad is made only without an error, so the callback gets one or
    // the other.
    const std::optional<AdError> error = LoadOutcome(format);
    const std::shared_ptr<FullScreenAd> ad = error ? nullptr : MakeFullScreenAd(format, adUnitId, Response());
    PlatformLog::Info(fmt::format("[Ads] {} load {}: {}", ToString(format), adUnitId,
                                  error ? error->ToString() : std::string("filled")));
    Deliver(
        [ad, error, onLoaded = std::move(onLoaded)] {
            if (onLoaded) {
                onLoaded(ad, error);
            }
        },
        SettingsOf(format).latencySeconds);
}

void DesktopAdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& held,
                                      std::function<void()> onUserEarnedReward) {
    const AdFormat format = held->format();
    // The roll stands first, so it is drawn even without a presenter, which then fails the show
    // anyway.
    if (Roll(SettingsOf(format).showFailRate) || !m_presenter) {
        Deliver([held] { held->RaiseFailed(AdError{kShowFailed, "The ad failed to show full-screen content."}); }, 0.0);
        return;
    }
    const AdValue paid = Pay(format);
    // Posted before the presenter is called, so these events are queued ahead of a click or close
    // that it reports for this ad.
    Deliver(
        [held, paid] {
            held->RaiseOpened();
            held->RaiseImpression();
            held->RaisePaid(paid);
        },
        0.0);
    // The presenter may outlive the network, so its callbacks hold the network weakly and drop the
    // report once it is gone. They hold the ad strongly, which keeps it alive while it is on
    // screen.
    const std::weak_ptr<AdNetworkBase> weak = weak_from_this();
    m_presenter->PresentFullScreen(
        FullScreenPresentation{format, held->adUnitId(), SettingsOf(format).countdownSeconds},
        [weak, held] {
            if (const auto self = weak.lock()) {
                static_cast<DesktopAdNetwork&>(*self).Deliver([held] { held->RaiseClicked(); }, 0.0);
            }
        },
        [weak, held, onUserEarnedReward = std::move(onUserEarnedReward)](PresentationResult result) {
            if (const auto self = weak.lock()) {
                static_cast<DesktopAdNetwork&>(*self).Closed(held, result.watchedToEnd, onUserEarnedReward);
            }
        });
}

void DesktopAdNetwork::Closed(const std::shared_ptr<FullScreenAd>& ad, bool watchedToEnd,
                              std::function<void()> onUserEarnedReward) {
    // A rewarded ad earns its reward only when watched to the end, and says so before it closes.
    const bool earned = watchedToEnd && ad->format() == AdFormat::Rewarded;
    Deliver(
        [ad, earned, onUserEarnedReward = std::move(onUserEarnedReward)] {
            // The reward callback is called directly, so it runs even if the ad was destroyed in
            // the meantime, whereas RaiseClosed then reaches no handler.
            if (earned && onUserEarnedReward) {
                onUserEarnedReward();
            }
            ad->RaiseClosed();
        },
        0.0);
}

void DesktopAdNetwork::LoadBanner(const std::shared_ptr<BannerView>& view) {
    const AdFormat format = view->format();
    const std::optional<AdError> error = LoadOutcome(format);
    const ResponseInfo response = Response();
    const AdValue paid = Pay(format);
    const std::weak_ptr<AdNetworkBase> weak = weak_from_this();
    Deliver(
        [weak, view, error, response, paid] {
            if (error) {
                view->FailLoad(*error);
                return;
            }
            view->CompleteLoad(response, paid);
            // The placeholder panel learns of the fill on the main thread.
            MainThreadDispatcher::Post([weak, view] {
                if (const auto self = weak.lock()) {
                    static_cast<DesktopAdNetwork&>(*self).OnBannerChanged(*view);
                }
            });
        },
        SettingsOf(format).latencySeconds);
    // Tells the presenter at once, so the panel need not wait for the latency to pass. A fill
    // sends a second update from the work above; a failed load returns before that.
    OnBannerChanged(*view);
}

void DesktopAdNetwork::OnBannerChanged(const BannerView& view) {
    if (!m_presenter) {
        return;
    }
    const std::weak_ptr<AdNetworkBase> weak = weak_from_this();
    // The panel is a snapshot, so a later change of the view needs another call. Its click handler
    // keeps the id and not the view, so a stored panel does not keep the view alive.
    m_presenter->UpdatePanel(AdPanel{view.id(), view.format(), view.position(), view.size(), view.isVisible(),
                                     view.isLoaded(), view.wasDestroyed(), [weak, id = view.id()] {
                                         if (const auto self = weak.lock()) {
                                             self->ClickBanner(id);
                                         }
                                     }});
}
