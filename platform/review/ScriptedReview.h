#pragma once
// The review flow for tests: the request's and the launch's errors and when they answer are set
// by the test (by default on the main thread in the next frame).

#include "platform/common/ScriptedCallbacks.h"
#include "platform/review/IReview.h"

class ScriptedReview : public IReview {
public:
    ScriptedReview();

    ScriptedCallbacks& callbacks() { return m_callbacks; }
    void SetRequestError(ReviewErrorCode error) { m_requestError = error; }
    void SetLaunchError(ReviewErrorCode error) { m_launchError = error; }

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode error)> onDone) override;

    int requestCount() const { return m_requests; }
    int launchCount() const { return m_launches; }

private:
    ReviewErrorCode m_requestError = ReviewErrorCode::NoError;
    ReviewErrorCode m_launchError = ReviewErrorCode::NoError;
    int m_requests = 0;
    int m_launches = 0;
    ScriptedCallbacks m_callbacks{"scripted-review"};
};
