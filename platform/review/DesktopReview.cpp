#include "platform/review/DesktopReview.h"

#include "platform/common/MainThreadTimers.h"
#include "platform/common/PlatformLog.h"

DesktopReview::DesktopReview(std::shared_ptr<IDialogPresenter> presenter, std::function<bool()> isOnline,
                             std::string productName, double latencySeconds)
    : m_presenter(std::move(presenter)), m_isOnline(std::move(isOnline)), m_productName(std::move(productName)),
      m_latencySeconds(latencySeconds) {}

void DesktopReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> onDone) {
    const bool online = !m_isOnline || m_isOnline();
    const ReviewInfo info{m_nextId++};
    MainThreadTimers::After(m_latencySeconds, [online, info, onDone = std::move(onDone)] {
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

void DesktopReview::LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> onDone) {
    if (!m_presenter) {
        MainThreadTimers::After(0.0, [onDone = std::move(onDone)] {
            if (onDone) {
                onDone(ReviewErrorCode::PlayStoreNotFound);
            }
        });
        return;
    }
    const DialogRequest request{"Rate " + m_productName, "How do you like the game? Your review helps us.",
                                {"Submit 5 stars", "Not now"}};
    m_presenter->ShowDialog(request, [onDone = std::move(onDone)](int button) {
        PlatformLog::Info(button == 0 ? "[Review] the player left a review" : "[Review] the player closed the review");
        if (onDone) {
            onDone(ReviewErrorCode::NoError);
        }
    });
}
