#pragma once
// The review flow on the desktop: a request answers after a latency (failing offline), and the
// launch shows a review card the player answers; the stored choice is not reported, as on phones.

#include "platform/dialogs/IDialogPresenter.h"
#include "platform/review/IReview.h"

#include <memory>

class DesktopReview : public IReview, public std::enable_shared_from_this<DesktopReview> {
public:
    DesktopReview(std::shared_ptr<IDialogPresenter> presenter, std::function<bool()> isOnline,
                  std::string productName, double latencySeconds = 0.3);

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode error)> onDone) override;

private:
    const std::shared_ptr<IDialogPresenter> m_presenter;
    const std::function<bool()> m_isOnline;
    const std::string m_productName;
    const double m_latencySeconds;
    int m_nextId = 1;
};
