/*
 * Plays a tired climber or slider through the stamina popups and the auto-climb button, and checks
 * what each ad outcome grants. The fixture puts the minigame index, the ad adapter and the
 * analytics observer in place; a test then builds its rig first and the popup over that rig's
 * climb state second. A tap on an accept button opens a rewarded request that stays pending until
 * the test fails or completes it, so both outcomes can be checked from the same popup. Results are
 * read from the climb state, the popup and the requests, counters and event names recorded along
 * the way.
 */
#include "scenes/prefabs/StaminaPopups.h"
#include "game/GameManager.h"
#include "game/UI/AutoClimbButton.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/StaminaSlidePopup.h"
#include "scenes/prefabs/UIKit.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/game/slide/SlideRig.h"
#include "tests/game/states/ClimbRig.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

using where = AdsAdapter::where;
constexpr int kMinigame = 2;
constexpr const char* kAdFailed = "Watch video failed! Try again!";

// The player, the ad layer (holding every rewarded ad until the test ends it), the analytics and minigame 2.
class StaminaPopupsTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = kMinigame;
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
        // The name arrives as a view, so it is copied into a string that stays valid after the
        // call.
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
    }
    void TearDown() override {
        // The observer captures this fixture, so it must be removed before the fixture goes away;
        // a later event would write into a destroyed vector.
        TrackingEvent::SetObserver(nullptr);
        ClimbFixture::TearDown();
    }

    void LeaveClimb(ClimbRig& rig) {
        rig.input().JumpDown = true;
        StepPhysics(2);
        rig.input().JumpDown = false;
        // An ASSERT in a helper leaves only the helper: the calling test carries on after the
        // failure is recorded.
        ASSERT_FALSE(rig.In(rig.climb));
    }
    static void Tap(ButtonEffectLogic* button) { button->onClick.Invoke(); }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    void ExpectInterstitials(size_t count) const {
        // A wrong count returns before the loop. With a count of 0 the loop body doesn't run, and
        // otherwise every request made so far is checked, not just the latest.
        ASSERT_EQ(ads->interstitials.size(), count);
        for (const auto& request : ads->interstitials) {
            EXPECT_EQ(request.level, kMinigame);
            EXPECT_EQ(request.placement, where::inter_stamina_popup);
            EXPECT_FALSE(request.immediately);
            EXPECT_FALSE(request.inter2);
        }
    }

    ScriptedAdsAdapter* ads = nullptr;
    std::vector<std::string> events;
};

TEST_F(StaminaPopupsTest, TiringOpensTheOfferAndAWatchedVideoPaysUnlimitedStaminaWhileAFailurePaysNothing) {
    ClimbRig rig;
    // A maximum this small is used up within the 60 steps below, so the popup opens through real
    // tiring and not through a hand-fired event.
    rig.climb->m_maxStamina = 1.0f;
    BoxCollider* truss = MakeTruss(Vector3(0, 500, 1), Vector3(1, 1000, 1));
    StaminaPopup* popup = StaminaPopups::BuildClimbAndJump(*rig.climb);
    StepPhysics();  // the canvas's manager hooks the popup before the first frame
    ASSERT_TRUE(popup->m_climbState);
    EXPECT_FALSE(popup->gameObject().activeSelf());

    StartClimb(rig, truss);
    StepPhysics(60);
    ASSERT_TRUE(rig.climb->isTired());
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(ads->mrecShows, 1);

    // No video: the notice, and the popup stays open over a tired climber.
    Tap(popup->m_acceptButton.get());
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(ads->rewardedRequests[0].gameID, kMinigame);
    EXPECT_EQ(ads->rewardedRequests[0].placement, where::rw_climb_stamina);
    ASSERT_TRUE(ads->FailRewarded());
    EXPECT_EQ(Notices().back(), kAdFailed);
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(rig.climb->isTired());
    EXPECT_FALSE(rig.climb->unlimitedStamina());
    // Hiding the rectangle and asking for the interstitial belong to closing the popup, not to the
    // end of a video. The popup is still open after the failure, so neither has happened.
    EXPECT_EQ(ads->mrecHides, 0);
    ExpectInterstitials(0);
    EXPECT_EQ(Count(StaminaPopup::kRewardEvent), 0);

    Tap(popup->m_acceptButton.get());
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_EQ(Count(StaminaPopup::kRewardEvent), 1);
    EXPECT_TRUE(rig.climb->unlimitedStamina());
    // The limit is 200 although m_maxStamina was set to 1, so the reward decides it and not the
    // configured maximum.
    EXPECT_FLOAT_EQ(rig.climb->currentTimeLimit(), 200.0f);
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->mrecHides, 1);
    ExpectInterstitials(1);
    // isShow drops within the tap itself, while the object may stay active a little longer; the 60
    // steps leave time for the closing to finish.
    StepPhysics(60);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(StaminaPopupsTest, ClosingTheClimbAndJumpOfferHidesTheRectangleAndAsksForTheInterstitial) {
    ClimbRig rig;
    StaminaPopup* popup = StaminaPopups::BuildClimbAndJump(*rig.climb);
    StepPhysics();
    // Firing the event directly skips the climb and the waiting. The popup has to be open as soon
    // as Invoke returns, with no step in between.
    rig.climb->OnTired().Invoke();
    ASSERT_TRUE(popup->isShow);
    StepPhysics();
    Tap(popup->btnClose.get());
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->mrecShows, 1);
    EXPECT_EQ(ads->mrecHides, 1);
    ExpectInterstitials(1);
    EXPECT_TRUE(ads->rewardedRequests.empty());
}

TEST_F(StaminaPopupsTest, WithoutAPlayerClimbThePopupStaysClosed) {
    // Built with UIKit instead of StaminaPopups, so no climb state is handed over and Init has to
    // cope with what it finds in the scene.
    auto* popup = UIKit::BuildPopup<StaminaPopup>("Stamina", UIKit::GameCanvas(), Vector2(400.0f), "Tired");
    popup->Init();  // no motor at all
    EXPECT_FALSE(popup->m_climbState);
    GameObject::Create("Walker")->AddComponent<ScriptedCharacterMotor>();
    popup->Init();  // a motor without a climb
    EXPECT_FALSE(popup->m_climbState);
    StepPhysics(2);
    EXPECT_FALSE(popup->isShow);
}

TEST_F(StaminaPopupsTest, TheSlideOfferShowsNoOtherAdAndAWatchedVideoPaysTwoHundredSeconds) {
    SlideRig rig;
    StaminaSlidePopup* popup = StaminaPopups::BuildSlide(*rig.climb);
    StepPhysics();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    rig.climb->OnTired().Invoke();
    ASSERT_TRUE(popup->isShow);
    Tap(popup->m_acceptButton.get());
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    // The slide offer uses the same placement and the same reward event as the climb offer; the
    // two differ in the other ads around them.
    EXPECT_EQ(ads->rewardedRequests[0].placement, where::rw_climb_stamina);
    ASSERT_TRUE(ads->FailRewarded());
    EXPECT_TRUE(popup->isShow);
    EXPECT_FALSE(rig.climb->unlimitedStamina());

    Tap(popup->m_acceptButton.get());
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_EQ(Count(StaminaPopup::kRewardEvent), 1);
    EXPECT_TRUE(rig.climb->unlimitedStamina());
    EXPECT_FLOAT_EQ(rig.climb->currentTimeLimit(), 200.0f);
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_FALSE(popup->isShow);

    // Opened again and closed by hand: still no rectangle and no interstitial.
    rig.climb->OnTired().Invoke();
    StepPhysics();
    Tap(popup->btnClose.get());
    EXPECT_FALSE(popup->isShow);
    // These counters run from the start of the test, so one check covers the failed video, the
    // paid one and the close by hand.
    EXPECT_EQ(ads->mrecShows, 0);
    EXPECT_EQ(ads->mrecHides, 0);
    EXPECT_TRUE(ads->interstitials.empty());
}

TEST_F(StaminaPopupsTest, AutoClimbShowsOnlyWhileClimbingIsUnlockedByOneVideoAndEveryClimbStartsWithItOff) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 500, 1), Vector3(1, 1000, 1));
    StaminaPopups::BuildClimbAndJump(*rig.climb);
    StepPhysics();
    // The button is inactive at this point, so the search must be told to include inactive
    // objects.
    AutoClimbButton* button = FindObjectOfType<AutoClimbButton>(true);
    ASSERT_NE(button, nullptr);
    ButtonEffectLogic* toggle = button->m_autoClimbButton.get();
    EXPECT_FALSE(button->gameObject().activeSelf());

    StartClimb(rig, truss);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->autoClimbState());
    EXPECT_TRUE(button->m_adIcon->activeSelf());

    // A failed video changes nothing and the next tap asks again.
    Tap(toggle);
    ASSERT_TRUE(ads->FailRewarded());
    EXPECT_FALSE(button->autoClimbState());
    EXPECT_EQ(Notices().back(), kAdFailed);
    Tap(toggle);
    ASSERT_EQ(ads->rewardedRequests.size(), 2u);
    // Index 0 is the failed request and index 1 the repeated one.
    EXPECT_EQ(ads->rewardedRequests[1].placement, where::rw_climb_auto_climb);
    EXPECT_EQ(ads->rewardedRequests[1].gameID, kMinigame);
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_EQ(Count(AutoClimbButton::kRewardEvent), 1);
    EXPECT_TRUE(button->autoClimbState());
    EXPECT_FALSE(button->m_adIcon->activeSelf());
    EXPECT_TRUE(button->m_climbed->activeSelf());
    EXPECT_FALSE(button->m_hasNotClimbed->activeSelf());

    // On, an idle stick climbs.
    rig.input().moveInputVector = Vector3(0);
    // The two steps let the released stick take effect before the height is noted; any rise after
    // that comes from auto climb alone.
    StepPhysics(2);
    const float before = rig.motor->TransientPosition.y;
    StepPhysics(5);
    EXPECT_GT(rig.motor->TransientPosition.y, before + 0.5f);

    // From now on taps toggle without a video.
    Tap(toggle);
    EXPECT_FALSE(button->autoClimbState());
    EXPECT_TRUE(button->m_hasNotClimbed->activeSelf());
    Tap(toggle);
    EXPECT_TRUE(button->autoClimbState());
    EXPECT_EQ(ads->rewardedRequests.size(), 2u);

    LeaveClimb(rig);
    EXPECT_FALSE(button->gameObject().activeSelf());
    // Leaving the climb switches auto climb off as well as hiding the button, although the last
    // tap had left it on.
    EXPECT_FALSE(button->autoClimbState());
    rig.Stand();
    StepPhysics(60);
    StartClimb(rig, truss);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->autoClimbState());
    rig.input().moveInputVector = Vector3(0);
    StepPhysics(2);
    const float idle = rig.motor->TransientPosition.y;
    StepPhysics(5);
    // The counterpart of the earlier rise: with auto climb off, an idle stick holds the same
    // height over the same five steps.
    EXPECT_FLOAT_EQ(rig.motor->TransientPosition.y, idle);
    Tap(toggle);
    EXPECT_TRUE(button->autoClimbState());
    // Still two requests, so the unlock outlives the climb and only the on/off state is reset.
    EXPECT_EQ(ads->rewardedRequests.size(), 2u);
}

TEST_F(StaminaPopupsTest, ASceneThatStartsInAClimbShowsTheButtonFromTheStart) {
    ClimbRig rig;
    // No contact leads into this climb, so the truss is set by hand before the climb becomes the
    // initial state.
    rig.climb->SetCurrentTruss(MakeTruss());
    rig.controller->SetInitialState(rig.climb);
    StaminaPopups::BuildClimbAndJump(*rig.climb);
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.climb));
    AutoClimbButton* button = FindObjectOfType<AutoClimbButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace
