/*
 * Holds one banner's state and passes its loads and visibility changes to the two handlers given
 * at construction. The network answers a load through CompleteLoad or FailLoad, which call the
 * game's events. Those are copied out under the mutex and called without it, so a handler may call
 * back into the view. Once the view is destroyed, Events() is empty and later loads, shows and
 * hides do nothing.
 */
#include "platform/ads/BannerView.h"

BannerView::BannerView(int id, std::string adUnitId, BannerSize size, BannerPosition position, LoadHandler onLoad,
                       ChangeHandler onChange)
    : m_id(id), m_adUnitId(std::move(adUnitId)), m_size(size), m_position(position), m_onLoad(std::move(onLoad)),
      m_onChange(std::move(onChange)) {}

AdFormat BannerView::format() const {
    return m_size.kind == BannerSize::Kind::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
}

void BannerView::LoadAd(const AdRequest&) {
    if (!m_destroyed.load() && m_onLoad) {
        // Passes a shared pointer, so the view must be owned by one, and a load in progress can
        // keep it alive.
        m_onLoad(shared_from_this());
    }
}

void BannerView::Show() {
    if (m_destroyed.load()) {
        return;
    }
    m_visible.store(true);
    if (m_onChange) {
        m_onChange(*this);
    }
}

void BannerView::Hide() {
    if (m_destroyed.load()) {
        return;
    }
    m_visible.store(false);
    if (m_onChange) {
        m_onChange(*this);
    }
}

void BannerView::Destroy() {
    // The exchange lets only the first call through, even with two threads at once, so the change
    // is reported once.
    if (m_destroyed.exchange(true)) {
        return;
    }
    if (m_onChange) {
        m_onChange(*this);
    }
}

std::optional<ResponseInfo> BannerView::GetResponseInfo() const {
    const std::lock_guard lock{m_mutex};
    return m_response;
}

void BannerView::SetEvents(AdEvents events) {
    const std::lock_guard lock{m_mutex};
    m_events = std::move(events);
}

AdEvents BannerView::Events() const {
    if (m_destroyed.load()) {
        return {};
    }
    const std::lock_guard lock{m_mutex};
    return m_events;
}

void BannerView::CompleteLoad(const ResponseInfo& response, const std::optional<AdValue>& paid) {
    {
        const std::lock_guard lock{m_mutex};
        m_response = response;
    }
    // The response and the flag are stored before the events go out, so a loaded handler can
    // already read them.
    m_loaded.store(true);
    // One copy serves all three events: if the first handler replaces the events or destroys the
    // view, the remaining ones still go to the old handlers.
    const AdEvents events = Events();
    if (events.onBannerLoaded) {
        events.onBannerLoaded();
    }
    if (events.onImpressionRecorded) {
        events.onImpressionRecorded();
    }
    if (paid && events.onPaid) {
        events.onPaid(*paid);
    }
}

void BannerView::FailLoad(const AdError& error) {
    if (const auto handler = Events().onBannerLoadFailed) {
        handler(error);
    }
}

void BannerView::RaiseClickThrough() const {
    // A click raises clicked, opened and closed in that order, one straight after the other.
    const AdEvents events = Events();
    if (events.onClicked) {
        events.onClicked();
    }
    if (events.onFullScreenContentOpened) {
        events.onFullScreenContentOpened();
    }
    if (events.onFullScreenContentClosed) {
        events.onFullScreenContentClosed();
    }
}
