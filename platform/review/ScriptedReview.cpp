/*
 * Counts review requests and launches, and answers each with the error configured for its kind
 * through the scripted callbacks.
 */
#include "platform/review/ScriptedReview.h"

ScriptedReview::ScriptedReview() { m_callbacks.SetRoute(CallbackRoute{CallbackThreadKind::MainThread, 0.0}); }

void ScriptedReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> onDone) {
    const int id = ++m_requests;
    // The error is copied now, so changing it affects only later requests. The id is the running
    // request count, starting at 1.
    m_callbacks.Deliver([error = m_requestError, id, onDone = std::move(onDone)] {
        if (!onDone) {
            return;
        }
        if (error == ReviewErrorCode::NoError) {
            onDone(ReviewInfo{id}, error);
        } else {
            onDone(std::nullopt, error);
        }
    });
}

void ScriptedReview::LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> onDone) {
    ++m_launches;
    m_callbacks.Deliver([error = m_launchError, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(error);
        }
    });
}
