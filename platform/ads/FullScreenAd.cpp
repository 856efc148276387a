/*
 * Lets an ad be shown once and passes the network's events on to the handlers that were set. Show
 * claims the ad through m_shown and gives it to the show handler; the Raise methods fetch their
 * handler through Events, which hands out an empty set after Destroy.
 */
#include "platform/ads/FullScreenAd.h"

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, std::optional<ResponseInfo> response,
                           ShowHandler onShow)
    : m_format(format), m_adUnitId(std::move(adUnitId)), m_response(std::move(response)), m_onShow(std::move(onShow)) {}

bool FullScreenAd::CanShowAd() const { return !m_shown.load() && !m_destroyed.load(); }

void FullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    if (m_destroyed.load()) {
        return;
    }
    // exchange sets the flag and returns its old value in one step, so if two threads call Show
    // together, one goes on and the other raises the failure.
    if (m_shown.exchange(true)) {
        RaiseFailed(AdError{19, "The ad has already been shown."});
        return;
    }
    if (m_onShow) {
        m_onShow(shared_from_this(), std::move(onUserEarnedReward));
    }
}

void FullScreenAd::Destroy() { m_destroyed.store(true); }

void FullScreenAd::SetEvents(AdEvents events) {
    const std::lock_guard lock{m_mutex};
    m_events = std::move(events);
}

AdEvents FullScreenAd::Events() const {
    if (m_destroyed.load()) {
        return {};
    }
    const std::lock_guard lock{m_mutex};
    // Returns a copy, so the handler runs after the lock is released and may itself call SetEvents
    // without a deadlock.
    return m_events;
}

void FullScreenAd::RaisePaid(const AdValue& value) const {
    if (const auto handler = Events().onPaid) {
        handler(value);
    }
}

void FullScreenAd::RaiseImpression() const {
    if (const auto handler = Events().onImpressionRecorded) {
        handler();
    }
}

void FullScreenAd::RaiseClicked() const {
    if (const auto handler = Events().onClicked) {
        handler();
    }
}

void FullScreenAd::RaiseOpened() const {
    if (const auto handler = Events().onFullScreenContentOpened) {
        handler();
    }
}

void FullScreenAd::RaiseClosed() const {
    if (const auto handler = Events().onFullScreenContentClosed) {
        handler();
    }
}

void FullScreenAd::RaiseFailed(const AdError& error) const {
    if (const auto handler = Events().onFullScreenContentFailed) {
        handler(error);
    }
}
