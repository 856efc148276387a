/*
 * Answers loads and shows from a script: NextLoad takes the next queued answer of a format, ShowOf
 * reads its standing show settings, and the resulting callbacks go to m_callbacks. The outcome is
 * picked during the call and not at delivery, so a test has to queue or set it beforehand. The
 * script and the record of calls share one mutex.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <fmt/format.h>

ScriptedAdNetwork::ScriptedAdNetwork() = default;

// The delay is dropped, so timing rests with m_callbacks.
void ScriptedAdNetwork::Deliver(std::function<void()> work, double) { m_callbacks.Deliver(std::move(work)); }

void ScriptedAdNetwork::Record(std::string call) {
    const std::lock_guard lock{m_mutex};
    m_calls.push_back(std::move(call));
}

std::vector<std::string> ScriptedAdNetwork::calls() const {
    const std::lock_guard lock{m_mutex};
    return m_calls;
}

void ScriptedAdNetwork::Initialize(std::function<void()> onInitializationComplete) {
    ++m_initializeCount;
    Record("initialize");
    CompleteInitialization(std::move(onInitializationComplete), 0.0);
}

void ScriptedAdNetwork::QueueLoad(AdFormat format, ScriptedAdLoad load) {
    const std::lock_guard lock{m_mutex};
    m_loads[format].push_back(std::move(load));
}

void ScriptedAdNetwork::SetShow(AdFormat format, ScriptedAdShow show) {
    const std::lock_guard lock{m_mutex};
    m_shows[format] = std::move(show);
}

ScriptedAdLoad ScriptedAdNetwork::NextLoad(AdFormat format) {
    const std::lock_guard lock{m_mutex};
    auto& queue = m_loads[format];
    if (queue.empty()) {
        // A default answer has no error and carries the built-in response, so an unscripted load
        // fills.
        return {};
    }
    ScriptedAdLoad next = std::move(queue.front());
    // Each answer serves one load: with a single error queued, the first load fails and the second
    // fills.
    queue.pop_front();
    return next;
}

// Show settings are not used up, unlike queued loads. The copy keeps a later SetShow from changing
// a show already under way.
ScriptedAdShow ScriptedAdNetwork::ShowOf(AdFormat format) const {
    const std::lock_guard lock{m_mutex};
    const auto found = m_shows.find(format);
    return found != m_shows.end() ? found->second : ScriptedAdShow{};
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& adUnitId, const AdRequest&, AdLoadCallback onLoaded) {
    Record(fmt::format("load {} {}", ToString(format), adUnitId));
    const ScriptedAdLoad load = NextLoad(format);
    const std::shared_ptr<FullScreenAd> ad = load.error ? nullptr : MakeFullScreenAd(format, adUnitId, load.response);
    Deliver(
        [ad, error = load.error, onLoaded = std::move(onLoaded)] {
            if (onLoaded) {
                onLoaded(ad, error);
            }
        },
        0.0);
}

void ScriptedAdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad,
                                       std::function<void()> onUserEarnedReward) {
    Record(fmt::format("show {} {}", ToString(ad->format()), ad->adUnitId()));
    const ScriptedAdShow show = ShowOf(ad->format());
    if (show.failure) {
        Deliver([ad, failure = *show.failure] { ad->RaiseFailed(failure); }, 0.0);
        return;
    }
    // earnReward is true by default for every format, so the format check is what keeps an
    // interstitial from paying a reward.
    const bool earned = show.earnReward && ad->format() == AdFormat::Rewarded;
    // The whole show is one piece of work, which fixes the order of its events and puts the reward
    // before the close.
    Deliver(
        [ad, show, earned, onUserEarnedReward = std::move(onUserEarnedReward)] {
            ad->RaiseOpened();
            ad->RaiseImpression();
            if (show.paid) {
                ad->RaisePaid(*show.paid);
            }
            if (show.click) {
                ad->RaiseClicked();
            }
            if (earned && onUserEarnedReward) {
                onUserEarnedReward();
            }
            ad->RaiseClosed();
        },
        0.0);
}

void ScriptedAdNetwork::LoadBanner(const std::shared_ptr<BannerView>& view) {
    const AdFormat format = view->format();
    Record(fmt::format("load {} {}", ToString(format), view->adUnitId()));
    const ScriptedAdLoad load = NextLoad(format);
    // Banners take their pay from the show settings, read at load time; the default 1500000 micros
    // are 1.5 USD.
    const std::optional<AdValue> paid = ShowOf(format).paid;
    Deliver(
        [view, load, paid] {
            if (load.error) {
                view->FailLoad(*load.error);
            } else {
                // A script may clear the response and still fill, in which case the view gets an
                // empty one.
                view->CompleteLoad(load.response.value_or(ResponseInfo{}), paid);
            }
        },
        0.0);
}
