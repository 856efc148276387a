/*
 * Keeps at most one showing in m_current and the latest panel for each id, with nothing drawn. A
 * timer, Close or a newer ad ends a showing, and all three go through Finish, which empties
 * m_current before the result is reported.
 */
#include "platform/ads/HeadlessAdPresenter.h"

#include "engine/core/Time.h"
#include "platform/common/MainThreadTimers.h"

void HeadlessAdPresenter::PresentFullScreen(const FullScreenPresentation& presentation, std::function<void()> onClicked,
                                            std::function<void(PresentationResult)> onClosed) {
    if (m_current) {
        // One full-screen ad at a time: the one underneath counts as closed early.
        Finish(false);
    }
    const uint64_t serial = ++m_serial;
    m_current =
        AdShowing{presentation, Time::unscaledTimeAsDouble(), serial, std::move(onClicked), std::move(onClosed)};
    if (!m_autoClose) {
        return;
    }
    const std::weak_ptr<HeadlessAdPresenter> weak = weak_from_this();
    MainThreadTimers::After(presentation.countdownSeconds, [weak, serial] {
        const auto self = weak.lock();
        // The timer is not cancelled when its ad ends early, so the serial tells whether that ad
        // is still up. If ad 1 gives way to ad 2 after 3 of its 5 seconds, its timer later finds
        // serial 2 and does nothing.
        if (self && self->m_current && self->m_current->serial == serial) {
            self->Finish(true);
        }
    });
}

void HeadlessAdPresenter::UpdatePanel(const AdPanel& panel) {
    if (panel.removed) {
        m_panels.erase(panel.id);
    } else {
        m_panels[panel.id] = panel;
    }
}

std::optional<FullScreenPresentation> HeadlessAdPresenter::current() const {
    if (!m_current) {
        return std::nullopt;
    }
    return m_current->presentation;
}

double HeadlessAdPresenter::remainingSeconds() const {
    if (!m_current) {
        return 0.0;
    }
    return m_current->RemainingAt(Time::unscaledTimeAsDouble());
}

void HeadlessAdPresenter::Close() {
    if (m_current) {
        Finish(remainingSeconds() <= 0.0);
    }
}

bool HeadlessAdPresenter::ClickPanel(int id) {
    const auto found = m_panels.find(id);
    if (found == m_panels.end() || !found->second.onClicked) {
        return false;
    }
    found->second.onClicked();
    return true;
}

void HeadlessAdPresenter::Click() {
    if (m_current && m_current->onClicked) {
        m_current->onClicked();
    }
}

void HeadlessAdPresenter::Finish(bool watchedToEnd) {
    // Needs a current showing. It is moved out and cleared first, so a callback that presents
    // another ad does not finish this one again.
    AdShowing finished = std::move(*m_current);
    m_current.reset();
    AdShowing::Finish(std::move(finished), watchedToEnd);
}
