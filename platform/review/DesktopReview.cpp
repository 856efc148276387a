/*
 * Plays the store's review flow with a dialog card and timers. A request settles its result at
 * once but reports it after a delay; a launch shows the card, logs the answer and opens the store
 * page if that button was chosen. The caller of a launch learns only that the flow ended.
 */
#include "platform/review/DesktopReview.h"

#include "platform/common/MainThreadTimers.h"
#include "platform/common/PlatformLog.h"

DesktopReview::DesktopReview(std::shared_ptr<IDialogPresenter> presenter, std::function<bool()> isOnline,
                             DesktopReviewSettings settings, std::shared_ptr<ISystemOpener> opener)
    : m_presenter(std::move(presenter)), m_isOnline(std::move(isOnline)), m_settings(std::move(settings)),
      m_opener(std::move(opener)) {}

std::string DesktopReview::StorePageUrl(const std::string& applicationId) {
    return "https://play.google.com/store/apps/details?id=" + applicationId;
}

void DesktopReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> onDone) {
    // Sampled when the request is made, not when the timer fires; with no probe set, the device
    // counts as online.
    const bool online = !m_isOnline || m_isOnline();
    const ReviewInfo info{m_nextId++};
    MainThreadTimers::After(m_settings.latencySeconds, [online, info, onDone = std::move(onDone)] {
        if (!onDone) {
            return;
        }
        if (online) {
            onDone(info, ReviewErrorCode::NoError);
        } else {
            onDone(std::nullopt, ReviewErrorCode::NetworkError);
        }
    });
}

DialogRequest DesktopReview::Card() const {
    DialogRequest request{
        "Rate " + m_settings.productName, "How do you like the game? Your review helps us.", {kSubmitButton}};
    // Offering the button only with both an opener and an address is what lets Answered use
    // m_opener without a check.
    if (m_opener && !m_settings.storePageUrl.empty()) {
        request.buttons.emplace_back(kStorePageButton);
    }
    request.buttons.emplace_back(kNotNowButton);
    return request;
}

void DesktopReview::LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> onDone) {
    if (!m_presenter) {
        MainThreadTimers::After(0.0, [onDone = std::move(onDone)] {
            if (onDone) {
                onDone(ReviewErrorCode::PlayStoreNotFound);
            }
        });
        return;
    }
    const DialogRequest card = Card();
    // The open dialog must not extend this object's life. If the object is gone, or was never
    // owned by a shared_ptr, the answer is dropped but onDone still runs.
    const std::weak_ptr<const DesktopReview> weak = weak_from_this();
    m_presenter->ShowDialog(card, [weak, labels = card.buttons, onDone = std::move(onDone)](int button) {
        // The index is resolved through the card's own labels because the store button may be
        // absent: "Not now" is 1 without it and 2 with it.
        if (const auto self = weak.lock(); self && button >= 0 && button < static_cast<int>(labels.size())) {
            self->Answered(labels[static_cast<size_t>(button)]);
        }
        // As on phones, the flow ends well whatever the player chose.
        if (onDone) {
            onDone(ReviewErrorCode::NoError);
        }
    });
}

void DesktopReview::Answered(const std::string& button) const {
    if (button == kSubmitButton) {
        PlatformLog::Info("[Review] the player left a review");
    } else if (button == kStorePageButton) {
        PlatformLog::Info("[Review] the player went on to the store page");
        m_opener->OpenURL(m_settings.storePageUrl);
    } else {
        PlatformLog::Info("[Review] the player closed the review");
    }
}
