#pragma once
// Test double of the ad layer: records every request and completes or fails rewarded ads on command.
// It runs none of the layer's rules or clocks and never starts the ad network.

#include "services/ads/AdsAdapter.h"

#include <deque>
#include <vector>

class ScriptedAdsAdapter : public AdsAdapter {
public:
    // What a new rewarded request does: wait for CompleteRewarded/FailRewarded, or end at once.
    enum class RewardedMode { Hold, CompleteAtOnce, FailAtOnce };

    struct InterstitialRequest {
        int level;
        where placement;
        bool immediately;
        bool inter2;
    };
    struct RewardedRequest {
        int gameID;
        where placement;
    };

    RewardedMode rewardedMode = RewardedMode::Hold;
    // When true an interstitial request starts at once (its completion action runs, as when an ad starts);
    // otherwise it is refused and neither action runs.
    bool showInterstitials = false;

    std::vector<InterstitialRequest> interstitials;
    std::vector<RewardedRequest> rewardedRequests;
    int bannerShows = 0;
    int bannerHides = 0;
    int mrecShows = 0;
    int mrecHides = 0;
    int aoaRequests = 0;

    void Awake() override { Instance = this; }
    void Start() override {}
    void Update() override {}

    void ShowInterstitial(int level, where placement, bool immediately, Action onInterComplete, Action onInterFail,
                          bool inter2) override;
    void ShowRewardedVideo(int gameID, Action onRwComplete, Action onRwFail, where placement) override;
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void ShowMrec() override { ++mrecShows; }
    void HideMrec(bool /*showBanner*/) override { ++mrecHides; }
    void ForceHideMrec() override { ++mrecHides; }
    void ShowAoa() override { ++aoaRequests; }

    size_t PendingRewarded() const { return m_pending.size(); }
    // End the oldest held rewarded request; false when none is held.
    bool CompleteRewarded();
    bool FailRewarded();

private:
    struct Pending {
        Action onComplete;
        Action onFail;
    };
    bool Finish(bool completed);

    std::deque<Pending> m_pending;
};
