/*
 * Pins down what callers can rely on from the ad, tracking and rating services when no real
 * backend answers. The inert ad layer fails a rewarded request one step later and drops
 * interstitials, while the scripted one records requests and ends them on command. A layer becomes
 * AdsAdapter::Instance when its component is added, so the tests create one before making
 * requests.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/ads/AdsAdapter.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "services/rate/PWRate.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using SeamsTest = GameFixture;

TEST_F(SeamsTest, TheInertAdLayerNeverLeavesACallerWaiting) {
    AdsAdapter* ads = GameObject::Create("Ads")->AddComponent<AdsAdapter>();
    int completed = 0;
    int failed = 0;
    ads->ShowRewardedVideo(
        0, [&] { ++completed; }, [&] { ++failed; }, AdsAdapter::where::rw_climb_free_spin);
    EXPECT_EQ(failed, 0);  // not within the call
    Step();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);

    // Even when the adapter goes away or the game is paused meanwhile.
    ads->ShowRewardedVideo(
        0, nullptr, [&] { ++failed; }, AdsAdapter::where::rw_climb_free);
    // The request is still open when its adapter is destroyed and time stops. Its failure must
    // arrive on the next step all the same, taking the count from 1 to 2.
    Destroy(&ads->gameObject());
    Time::SetTimeScale(0);
    Step();
    Time::SetTimeScale(1);
    EXPECT_EQ(failed, 2);
}

TEST_F(SeamsTest, TheInertAdLayerRefusesInterstitials) {
    AdsAdapter* ads = GameObject::Create("Ads")->AddComponent<AdsAdapter>();
    int actions = 0;
    ads->ShowInterstitial(
        1, AdsAdapter::where::inter_back_home, false, [&] { ++actions; }, [&] { ++actions; }, false);
    // Both actions count into the same variable, so 0 means that neither ran: a caller must not
    // wait for one.
    Frames(3);
    EXPECT_EQ(actions, 0);
    EXPECT_STREQ(AdsAdapter::ToString(AdsAdapter::where::inter_back_home), "inter_back_home");
    EXPECT_STREQ(AdsAdapter::ToString(AdsAdapter::where::rw_climb_free), "rw_climb_free");
    EXPECT_STREQ(AdsAdapter::ToString(AdsAdapter::ads_where::ads_rewarded_completed), "ads_rewarded_completed");
}

TEST_F(SeamsTest, TheScriptedAdLayerEndsRewardedAdsOnCommand) {
    ScriptedAdsAdapter* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    ASSERT_EQ(AdsAdapter::Instance.get(), ads);
    std::vector<std::string> outcomes;
    // The name is captured by value because the callbacks can run after this lambda has returned
    // and its argument is gone.
    const auto request = [&](const std::string& name) {
        AdsAdapter::Instance->ShowRewardedVideo(
            3, [&, name] { outcomes.push_back(name + " done"); }, [&, name] { outcomes.push_back(name + " failed"); },
            AdsAdapter::where::rw_climb_stamina);
    };
    request("a");
    request("b");
    EXPECT_EQ(ads->PendingRewarded(), 2u);
    // Requests end in the order they were made: the failure goes to a, the completion to b, and a
    // third command finds nothing left and returns false.
    EXPECT_TRUE(ads->FailRewarded());
    EXPECT_TRUE(ads->CompleteRewarded());
    EXPECT_FALSE(ads->CompleteRewarded());
    ads->rewardedMode = ScriptedAdsAdapter::RewardedMode::CompleteAtOnce;
    request("c");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a failed", "b done", "c done"}));
    ASSERT_EQ(ads->rewardedRequests.size(), 3u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_stamina);
}

TEST_F(SeamsTest, AMinigameStartAsksForAnInterstitialEveryTimeAndLogsOncePerVisit) {
    ScriptedAdsAdapter* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    GameManager* manager = GameObject::Create("Game")->AddComponent<GameManager>();
    EXPECT_EQ(manager->MiniGameIndex(), -1);
    // The same index twice gives one event but two interstitial requests.
    TrackingEvent::LogStartLv(2);
    TrackingEvent::LogStartLv(2);
    EXPECT_EQ(events, std::vector<std::string>{"start_game_2"});
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_EQ(ads->interstitials[1].level, 2);
    EXPECT_EQ(ads->interstitials[1].placement, AdsAdapter::where::inter_play_game);
    EXPECT_FALSE(ads->interstitials[1].immediately);
}

TEST_F(SeamsTest, TheInertRatingPromptShowsNothing) {
    PWRate* rate = GameObject::Create("Rate")->AddComponent<PWRate>();
    EXPECT_EQ(PWRate::Instance.get(), rate);
    // False tells the caller that no prompt came up. The static flag must stay false too, as
    // interstitials are refused while it is set.
    EXPECT_FALSE(rate->ShowRate());
    EXPECT_FALSE(PWRate::PopupShowing);
}

}  // namespace
