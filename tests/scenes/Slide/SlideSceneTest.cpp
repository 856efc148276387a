/*
 * Plays the slide scene from start to finish through injected touches: stick up to climb, then
 * either over the top or a tap on the slide button, down the slide and back to normal movement.
 * The fixture opens the scene and looks up the climb and slide states, which the tests poll with
 * RunUntil to learn how far the player has got. Money follows the same path: a climb builds up
 * potential money, and the end of the slide moves it into the total and the stored coins. Helpers
 * have to run in that order, since the slide button can be found only during a climb.
 */
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/AI/SlideAI.h"
#include "game/Addons/SlideBodyTrailAddon.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Effects/ParticleManager.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Slide/SlideData.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "game/UI/ProgressBar.h"
#include "game/UI/StaminaSlidePopup.h"
#include "scenes/BuildList.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/SlidePlayer.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class SlideSceneTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
        // Opened last, so the scene loads with the build list, the scripted device and the
        // settings cache already in place.
        Open();
    }
    void TearDown() override {
        TrackingEvent::SetObserver(nullptr);
        MinigameSceneFixture::TearDown();
    }

    // Also serves as a reload in mid-test. It looks up both states again, because the player they
    // belong to is found anew with the scene.
    void Open() {
        OpenScene(Slide::kSceneName);
        // A failed ASSERT leaves only the function it stands in, so without this check a missing
        // controller would be dereferenced below.
        if (HasFatalFailure()) {
            return;
        }
        climb = controller->GetComponent<SlideClimb>();
        slide = controller->GetComponent<SlideDown>();
        ASSERT_TRUE(climb && slide);
    }

    // The thumb pushes the stick straight up: the camera looks up the slope, so the player walks into it.
    void PushStick() {
        EventSystem::InjectPointerDown(0, kThumb);
        // A frame between press and move lets the press land on the stick before the drag begins.
        Step();
        EventSystem::InjectPointerMove(0, kThumb + Vector2(0.0f, 200.0f));
    }
    void ReleaseStick() { EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f)); }
    // Waits for firm ground before touching the stick, and returns with the stick still held, so
    // the climb goes on until the test calls ReleaseStick.
    void ClimbOnto() {
        ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
        PushStick();
        ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the slope";
    }
    // Mid-climb: the slide button puts the climber onto the slide.
    void TapSlideButton(double dt = 1.0 / 60.0) {
        // The button appears with the climb; this frame gives it time to show, or Find would
        // return null.
        Step(dt);
        GameObject* button = GameObject::Find(Slide::kSlideButtonName);
        ASSERT_NE(button, nullptr);
        const Vector2 at = button->transform().position();
        // Pointer 1, as pointer 0 is the thumb on the stick. The canvas position of the button
        // serves directly as the touch position.
        EventSystem::InjectPointerDown(1, at);
        Step(dt);
        EventSystem::InjectPointerUp(1, at);
        ASSERT_TRUE(RunUntil([&] { return In(slide); }, 1.0, dt)) << "the button never started the slide";
    }
    // Null when no object is found under the name.
    static const Transform* Part(const char* name) {
        const GameObject* part = GameObject::Find(name);
        return part ? &part->transform() : nullptr;
    }
    static const Transform* Floatie() { return Part(SlidePlayer::kFloatieName); }

    // Where the thumb goes down; PushStick drags it from (200, 300) to (200, 500), and
    // ReleaseStick lifts it at that same end point.
    static constexpr Vector2 kThumb{200.0f, 300.0f};
    // Both states belong to the player of the open scene and are not owned here; Open replaces
    // them.
    SlideClimb* climb = nullptr;
    SlideDown* slide = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SlideSceneTest, TheMarkersLayTheSlopeAndTheSlideAlongXAndTheLandingOnTheGround) {
    const auto* data = GameObject::Find(Slide::kSlideDataName)->GetComponent<SlideData>();
    ASSERT_NE(data, nullptr);
    // The slope rises towards negative x and the slide drops towards positive x, so the player
    // comes down facing away from the climb.
    EXPECT_LT(data->GetClimbDirection().x, 0.0f);
    EXPECT_GT(data->GetClimbDirection().y, 0.0f);
    EXPECT_GT(data->GetSlideDirection().x, 0.0f);
    EXPECT_LT(data->GetSlideDirection().y, 0.0f);
    EXPECT_GE(data->m_waypoints.size(), 2u);
    // Exactly zero, because the other tests expect the slider to come to rest at height 0 within
    // 0.0001.
    EXPECT_FLOAT_EQ(SlideData::PositionOf(data->m_slideLandPoint).y, 0.0f);
    for (const char* name : {Slide::kClimbVolumeName, Slide::kSlideVolumeName, Slide::kCupName, "Jump Button",
                             "Camera Touch Area", "Joystick"}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    // The camera turns at the stored sensitivity.
    LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    const float sensitivity = DataController::Setting_Sensitivity();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed, sensitivity * CameraSensSetter::kSpeedPerUnit);
    EXPECT_FLOAT_EQ(aim.VerticalAxis.MaxSpeed, aim.HorizontalAxis.MaxSpeed * CameraSensSetter::kVerticalShare);
    // The slide button waits, hidden, until the player climbs.
    EXPECT_EQ(GameObject::Find(Slide::kSlideButtonName), nullptr);
    EXPECT_TRUE(In(normal));
}

// The climb tires short of the top; the stamina popup's ad lets it go on over the top, where the cup waits and
// the slide starts by itself.
TEST_F(SlideSceneTest, AClimbOverTheTopWithTheStaminaAdSlidesDownLandsAndKeepsThePayoutAcrossAReload) {
    auto* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    // The reward arrives within the request itself, so no ad has to be waited for after the accept
    // button.
    ads->rewardedMode = ScriptedAdsAdapter::RewardedMode::CompleteAtOnce;
    const double before = IdleGameBase_PrefData::GetCoins();
    ClimbOnto();
    EXPECT_NE(GameObject::Find(Slide::kSlideButtonName), nullptr) << "the slide button shows while climbing";
    const auto* bar = GameObject::Find(Slide::kStaminaBarName)->GetComponent<Image>();
    ASSERT_TRUE(RunUntil([&] { return motor->TransientPosition.y > 20.0f; }, 6.0));
    EXPECT_LT(bar->fillAmount(), 1.0f) << "the stamina counts down";
    EXPECT_GT(coins->m_currentPotentialMoney, 1.0);
    // The race bar has an icon for each bot and tells the player's height, scaled to the slope's top.
    const auto* race = FindObjectOfType<ProgressBar>();
    ASSERT_TRUE(race && race->m_playerHeight);
    EXPECT_EQ(race->m_icons.size(), FindObjectsOfType<SlideAI>(true).size());
    // Equal counts would also hold with no bots and no icons at all.
    EXPECT_FALSE(race->m_icons.empty());
    EXPECT_EQ(race->m_playerHeight->text(),
              std::to_string(race->FigureFor(controller->transform().position().y)) + "m");
    // 12000 / 3 - 100 is 3900: a third of the full figure of 12000, with 100 to spare.
    EXPECT_GE(race->m_cachedHeight, 12000 / 3 - 100) << "a third of the way up";

    auto* offer = FindObjectOfType<StaminaSlidePopup>(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->isShow);
    ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, Slide::kMaxStamina)) << "never tired";
    // Tiring below the top is what makes the ad matter: without more stamina this climb could not
    // reach the cup.
    EXPECT_LT(motor->TransientPosition.y, Slide::kTopHeight);
    Frames(30);
    EXPECT_TRUE(offer->isShow) << "the tired climb offers stamina for an ad";
    offer->m_acceptButton->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(offer->isShow);
    EXPECT_TRUE(climb->unlimitedStamina());
    // Fatal, as the next line reads the first request.
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_stamina);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rw_climb_stamina"), 1);

    // Over the top: the climb steps the player off into the slide volume, and the slide starts by itself.
    ASSERT_TRUE(RunUntil([&] { return In(slide); }, Slide::kMaxStamina)) << "never slid";
    // The stick was held from ClimbOnto up to here, through the popup as well, so the climb could
    // resume as soon as the ad was rewarded.
    ReleaseStick();
    ASSERT_TRUE(ParticleManager::Instance && ParticleManager::Instance->m_confetti);
    EXPECT_TRUE(ParticleManager::Instance->m_confetti->isPlaying()) << "the cup taken at the top celebrates";
    // Read during the slide, because the payout at its end sets the potential money back to zero.
    const double earned = coins->m_currentPotentialMoney;
    // The payout comes from the height where the climb steps off, half a unit above the top,
    // divided by the height one coin takes.
    EXPECT_NEAR(earned, (Slide::kTopHeight + 0.5) / Slide::kHeightPerCoin, 1e-3);
    EXPECT_TRUE(GameObject::Find(SlidePlayer::kSlideEffectName)->activeSelf());
    EXPECT_EQ(Floatie()->parent(), Part(SlidePlayer::kSittingAnchorName));
    const auto* trails = controller->GetComponentInChildren<SlideBodyTrailAddon>();
    ASSERT_TRUE(trails && !trails->m_trailRenderers.empty());
    // all_of is true for an empty list, hence the check for at least one trail above. A missing
    // trail counts as not emitting.
    const auto trailsEmitting = [trails] {
        return std::all_of(trails->m_trailRenderers.begin(), trails->m_trailRenderers.end(),
                           [](const Ref<TrailRenderer>& trail) { return trail && trail->emitting(); });
    };
    EXPECT_TRUE(trailsEmitting());
    // Taken at the top, the cup is back for the next climb as soon as the slide starts.
    const auto* cup = FindObjectOfType<CupScript>();
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->m_currentState);
    // The name carries the current game's number: for game 2 it would be
    // "climb_take_cup_game_2_map_0".
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "climb_take_cup_game_" + std::to_string(TrackingEvent::CurrentGame()) + "_map_0"),
              1);
    // The pose is checked a frame after the state change, so the avatar has had an update in which
    // to follow it.
    Frames(1);
    EXPECT_EQ(controller->GetComponentInChildren<AvatarPose>()->pose(), AvatarPose::Pose::Slide)
        << "the avatar sits on the floatie";

    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 5.0)) << "the slide never ended";
    EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 1e-4f);
    EXPECT_EQ(Floatie()->parent(), Part(SlidePlayer::kStandingAnchorName));
    // Asks that no trail emits; negating trailsEmitting would already pass with a single trail
    // stopped.
    EXPECT_FALSE(std::any_of(trails->m_trailRenderers.begin(), trails->m_trailRenderers.end(),
                             [](const Ref<TrailRenderer>& trail) { return trail && trail->emitting(); }));
    Frames(5);
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
    EXPECT_EQ(coins->m_currentPotentialMoney, 0.0);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), before + earned);
    EXPECT_EQ(Played("wind"), 1);
    EXPECT_EQ(Played("fall_impact"), 1);
    // The cup waits where the climb steps off at the top.
    EXPECT_GE(GameObject::Find("Cup Wallet")->GetComponent<CupController>()->m_totalMoney, 1.0);

    // The reload finds a new money controller, so the total below has to come from storage and not
    // from the object that was paid.
    Open();
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
}

// The slide ends at the landing height however coarse or fine the frames are.
TEST_F(SlideSceneTest, TheSlideButtonMidClimbSlidesAndTheSlideEndsAtCoarseAndFineFrames) {
    // A step of 1/10 covers 24 times the time of one of 1/240, so a slider that merely stopped on
    // the first frame past the ground would end well below it.
    for (const double dt : {1.0 / 10.0, 1.0 / 240.0}) {
        SCOPED_TRACE(dt);
        Open();
        // Read after the reload, since the second pass starts with what the first one earned.
        const double before = coins->m_totalMoney;
        // The approach runs at the default frame length; dt applies from the climb onwards.
        ClimbOnto();
        ASSERT_TRUE(RunUntil([&] { return motor->TransientPosition.y > 25.0f; }, 6.0, dt));
        ReleaseStick();
        ASSERT_NO_FATAL_FAILURE(TapSlideButton(dt));
        const double earned = coins->m_currentPotentialMoney;
        EXPECT_GT(earned, 2.0);
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, 5.0, dt)) << "the slide never ended";
        EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 1e-4f);
        // No extra frames are run first: the payout must be in the total by the step that returns
        // the player to normal movement.
        EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
    }
}

// The end of a paying slide cracks the ground where the slider comes to rest, once, with a short buzz unless
// vibration is off.
TEST_F(SlideSceneTest, APayingSlideEndCracksTheGroundOnceAndBuzzesUnlessVibrationIsOff) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        Open();
        ASSERT_FALSE(HasFatalFailure());
        DataController::SetSetting_Vibrate(vibration);
        // The device outlives the reload and keeps its list, so buzzes are counted from here: the
        // first pass adds one, the second must add none.
        const size_t buzzes = device->vibrations().size();
        ClimbOnto();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil([&] { return motor->TransientPosition.y > 25.0f; }, 6.0));
        ReleaseStick();
        ASSERT_NO_FATAL_FAILURE(TapSlideButton());
        EXPECT_EQ(device->vibrations().size(), buzzes) << "the slide's start is no landing";
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, 5.0)) << "the slide never ended";
        // Facing down the slide with the camera behind, the slider turns to walk on and stays on its feet.
        float leastUp = 1.0f;
        // Samples the upright direction after every single step, so a brief tumble between two
        // checks still lowers leastUp.
        const auto stepWatchingUp = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Step();
                leastUp = std::min(leastUp, controller->transform().up().y);
            }
        };
        // Few enough frames that the crack is still playing when it is checked; the 120 after it
        // let the animation run out.
        stepWatchingUp(10);
        ASSERT_NO_FATAL_FAILURE(ExpectGroundCrackAt(motor->TransientPosition, buzzes, vibration));
        stepWatchingUp(120);
        // An up.y of 0.999 is a lean of about 2.6 degrees, so the slider may turn about the
        // vertical but hardly tip.
        EXPECT_GT(leastUp, 0.999f);
        EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 0.05f);
        EXPECT_EQ(device->vibrations().size(), buzzes + (vibration ? 1 : 0)) << "one slide, one crack";
        EXPECT_FALSE(controller->GetComponent<PlayerGroundCrackSetter>()->m_crackAnim->IsPlaying());
    }
}

TEST_F(SlideSceneTest, ASlideEndingWithTheCoinsForAnEggShowsTheWayToTheFirstEggStand) {
    auto* tutorial = FindObjectOfType<EggTutorialObject>();
    ASSERT_TRUE(tutorial && tutorial->m_guideLine);
    EXPECT_FALSE(tutorial->m_guideLine->gameObject().activeSelf());
    // Puts the coins in place up front, so a short climb past height 10 is enough and the payout
    // itself need not cover the egg.
    coins->m_totalMoney = 250.0;
    ClimbOnto();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return motor->TransientPosition.y > 10.0f; }, 6.0));
    ReleaseStick();
    ASSERT_NO_FATAL_FAILURE(TapSlideButton());
    // The total already suffices here, so this shows that the line waits for the end of the slide
    // and not just for the coins.
    EXPECT_FALSE(tutorial->m_guideLine->gameObject().activeSelf()) << "not before the slide ends";
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 5.0)) << "the slide never ended";
    Frames(5);
    // Has to come last: it moves the player into the stand and ends the tutorial, after which the
    // tutorial object is gone.
    ExpectGuideLineEndingAtTheFirstStand();
}
