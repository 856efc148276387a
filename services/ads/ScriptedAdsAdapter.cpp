/*
 * Logs ad requests for a test to inspect and plays the ad's outcome itself. Rewarded requests
 * queue up in m_pending, and Finish ends them oldest first, either on command or straight from
 * ShowRewardedVideo, depending on rewardedMode.
 */
#include "services/ads/ScriptedAdsAdapter.h"

void ScriptedAdsAdapter::ShowInterstitial(int level, where placement, bool immediately, Action onInterComplete,
                                          Action /*onInterFail*/, bool inter2) {
    interstitials.push_back({level, placement, immediately, inter2});
    if (showInterstitials && onInterComplete) {
        onInterComplete();
    }
}

void ScriptedAdsAdapter::ShowRewardedVideo(int gameID, Action onRwComplete, Action onRwFail, where placement) {
    rewardedRequests.push_back({gameID, placement});
    m_pending.push_back({std::move(onRwComplete), std::move(onRwFail)});
    if (rewardedMode == RewardedMode::CompleteAtOnce) {
        CompleteRewarded();
    } else if (rewardedMode == RewardedMode::FailAtOnce) {
        FailRewarded();
    }
}

bool ScriptedAdsAdapter::CompleteRewarded() { return Finish(true); }

bool ScriptedAdsAdapter::FailRewarded() { return Finish(false); }

bool ScriptedAdsAdapter::Finish(bool completed) {
    if (m_pending.empty()) {
        return false;
    }
    // Taken off the queue before its action runs, so an action that requests another rewarded ad
    // or finishes the next one never meets this request again.
    Pending request = std::move(m_pending.front());
    m_pending.pop_front();
    const Action& action = completed ? request.onComplete : request.onFail;
    if (action) {
        action();
    }
    return true;
}
