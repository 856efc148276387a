/*
 * Plays the climbing scene with injected touches, direct button clicks and stepped frames, then
 * checks what the player would see, hear and own afterwards. Each test starts in a freshly opened
 * scene, and some open it again midway to prove that a value was stored. Climbing and landing go
 * through shared helpers whose assertions leave just the helper, so callers wrap them in
 * ASSERT_NO_FATAL_FAILURE. Sounds, events and vibrations are counted over the whole test, so most
 * checks compare with a count taken shortly before.
 */
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Camera/FollowTargetTouchController.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/Effects/TweenAnimationController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/UI/AutoClimbButton.h"
#include "game/UI/FreePopup.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/PauseButton.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/UIMenuButtons.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

// The state pointers belong to the scene that is open at the moment and are renewed by Open.
class ClimbAndJumpSceneTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        Open();
    }

    // Also serves as a reload in the middle of a test. Whatever a test fetched from the earlier
    // scene must be fetched again after it.
    void Open() {
        OpenScene(ClimbAndJump::kSceneName);
        // A failed ASSERT in OpenScene returns from that function alone, so without this check the
        // lines below could use a controller that was not found.
        if (HasFatalFailure()) {
            return;
        }
        climb = controller->GetComponent<SimpleTrussClimb>();
        jump = controller->GetComponent<ClimbJump>();
        fall = controller->GetComponent<ClimbFall>();
        ASSERT_TRUE(climb && jump && fall);
    }

    // The thumb pushes the stick straight up: walk into the tower and climb it above `height`, still pushing.
    void ClimbAbove(float height) {
        // Waits until the player stands before touching the stick. On return finger 0 is still
        // down at kThumb plus 200 upwards, and a caller that wants the stick released has to lift
        // it there.
        ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
        EventSystem::InjectPointerDown(0, kThumb);
        // Gives the press a frame of its own before the drag starts.
        Step();
        EventSystem::InjectPointerMove(0, kThumb + Vector2(0.0f, 200.0f));
        ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
        // The time allowed grows with the height, one second for each 5 units and 2 on top: 12
        // seconds for a height of 50, 3 for a height of 5.
        ASSERT_TRUE(RunUntil([&] { return motor->TransientPosition.y > height; }, height / 5.0f + 2.0f));
    }
    // Uses finger 1, so the stick can stay pushed by finger 0 meanwhile. The release is injected
    // but not stepped; it is left to the frames the caller runs next.
    void TapJump() {
        // The position comes from the default settings, so the tap follows the button if its
        // default place changes.
        const TouchControlsSettings controls;
        EventSystem::InjectPointerDown(1, controls.jumpButtonPosition);
        Step();
        EventSystem::InjectPointerUp(1, controls.jumpButtonPosition);
    }
    // The jump button: off the tower backwards, into the fast fall, and down to the ground.
    void JumpOffAndLand() {
        // Expects the player on the tower. The three waits follow the order of the states, so the
        // message of the one that fails tells how far the fall got.
        TapJump();
        ASSERT_TRUE(RunUntil([&] { return In(jump); }, 0.5)) << "never jumped off";
        ASSERT_TRUE(RunUntil([&] { return In(fall); }, 3.0)) << "never fell fast";
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, 10.0)) << "never landed";
    }

    static constexpr Vector2 kThumb{200.0f, 300.0f};

    // What the notice slots show or showed last.
    std::set<std::string> Notices() const {
        std::set<std::string> shown;
        for (const Ref<Text>& slot : UINotify::Instance->txtNotifies) {
            shown.insert(slot->text());
        }
        return shown;
    }

    SimpleTrussClimb* climb = nullptr;
    ClimbJump* jump = nullptr;
    ClimbFall* fall = nullptr;
};

}  // namespace

TEST_F(ClimbAndJumpSceneTest, TheTowerStandsOnTheGroundAndTopsOutAtItsHeightOnTheTrussLayer) {
    const auto* truss = GameObject::Find(ClimbAndJump::kTowerColliderName)->GetComponent<BoxCollider>();
    ASSERT_NE(truss, nullptr);
    EXPECT_EQ(truss->gameObject().layer(), ClimbAndJump::kTrussLayer);
    EXPECT_NEAR(truss->bounds().max().y, ClimbAndJump::kTowerTop, 1e-3f);
    EXPECT_NEAR(truss->bounds().min().y, 0.0f, 1e-3f);
    // The segments are counted from 0, so number 1 is the second and stands exactly one spacing
    // up.
    const GameObject* second = GameObject::Find("Truss Segment 1");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->transform().position().y, ClimbAndJump::kSegmentSpacing, 1e-3f);
    for (const char* name :
         {"Jump Button", "Camera Touch Area", "Joystick", ClimbAndJump::kCupName, ClimbAndJump::kCoinCounterName,
          ClimbAndJump::kGemCounterName, ClimbAndJump::kCupCounterName}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    EXPECT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
    EXPECT_TRUE(In(normal));
}

TEST_F(ClimbAndJumpSceneTest, TheAvatarStandsOnItsShadowAndTakesTheClimbPoseOnTheTower) {
    const auto* pose = controller->GetComponentInChildren<AvatarPose>();
    const auto* shadow = controller->GetComponent<BlobShadow>();
    ASSERT_TRUE(pose && shadow);
    ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
    // One more frame after the landing, so that the pose and the shadow can follow the new state
    // before they are read.
    Step();
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Idle);
    EXPECT_GT(shadow->spot().opacity, 0.3f);
    EXPECT_NEAR(shadow->spot().point.y, 0.0f, 0.1f);
    // The shadow has to lie under the player, so its x is compared with the motor's and not with a
    // fixed spot.
    EXPECT_NEAR(shadow->spot().point.x, motor->TransientPosition.x, 0.01f);

    EventSystem::InjectPointerDown(0, kThumb);
    Step();
    EventSystem::InjectPointerMove(0, kThumb + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
    // As above, the pose gets one frame to follow the change to climbing.
    Step();
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Climb);
}

TEST_F(ClimbAndJumpSceneTest, AScriptedClimbRestsJumpsFallsLandsAndKeepsThePayoutAcrossAReload) {
    // Taken before the climb, because the payout is judged as a difference and not against a fixed
    // total.
    const double before = IdleGameBase_PrefData::GetCoins();
    ASSERT_NO_FATAL_FAILURE(ClimbAbove(50.0f));
    EXPECT_GT(coins->m_currentPotentialMoney, 4.0);

    // Keep pushing until the stamina runs out, then let go and rest.
    ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, ClimbAndJump::kMaxStamina + 1.0)) << "never tired";
    EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f));
    // The stamina offer comes up over the screen; turned down, the climber rests.
    StaminaPopup* offer = FindObjectOfType<StaminaPopup>();
    ASSERT_TRUE(offer && offer->isShow) << "no stamina offer";
    // Clicks the close button through its listener, so neither the popup's place on the screen nor
    // its opening movement matters.
    offer->btnClose->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !climb->isTired(); }, SimpleTrussClimb::kRestSeconds + 0.5));
    // Resting must not drop the player: the climb state goes on throughout.
    EXPECT_TRUE(In(climb));
    const std::set<std::string> notices = Notices();
    EXPECT_TRUE(notices.count(SimpleTrussClimb::NEED_TO_REST));
    EXPECT_TRUE(notices.count(SimpleTrussClimb::RESTED));

    const float jumpHeight = motor->TransientPosition.y;
    // The expected amount keeps its fraction and is not rounded to whole coins. The height is read
    // just before the jump, and the tolerance of 0.2 takes up small differences from what the
    // scene counted.
    const double earned = jumpHeight / ClimbAndJump::kHeightPerCoin;
    EXPECT_NEAR(coins->m_currentPotentialMoney, earned, 0.2);
    ASSERT_NO_FATAL_FAILURE(JumpOffAndLand());
    EXPECT_LT(motor->TransientPosition.y, 0.5f);

    // Leaves a few frames after the landing for the payout to be booked.
    Frames(5);
    const double paid = coins->m_totalMoney - before;
    EXPECT_NEAR(paid, earned, 0.2);
    // The potential money is back at zero once paid, so the same climb cannot be paid again at the
    // next landing.
    EXPECT_EQ(coins->m_currentPotentialMoney, 0.0);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), before + paid);
    EXPECT_GE(Played("jump"), 1);
    // The wind must start exactly once for the fall, while the jump, the impact and the footsteps
    // may be heard more often.
    EXPECT_EQ(Played("wind"), 1);
    EXPECT_GE(Played("fall_impact"), 1);
    EXPECT_GE(Played("footsteps"), 1);

    Open();
    // The reopened scene reads its total from the store, so this shows that the payout was saved
    // and not just held in memory.
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + paid);
}

// A paying landing cracks the ground at the player's feet and raises the dust, once, with a short buzz unless
// vibration is off; a landing earning less than a coin leaves the ground whole.
TEST_F(ClimbAndJumpSceneTest, APayingLandingCracksTheGroundOnceAndBuzzesUnlessVibrationIsOff) {
    const auto* crack = controller->GetComponent<PlayerGroundCrackSetter>();
    ASSERT_NE(crack, nullptr);
    ASSERT_TRUE(crack->m_crackAnim && crack->m_particle);
    const GameObject* decal = GameObject::Find(std::string(AvatarEffects::kCrackName));
    ASSERT_NE(decal, nullptr);
    // The animation must sit on the very object found by name, since the loop below reaches the
    // decal through the animation.
    EXPECT_EQ(&crack->m_crackAnim->gameObject(), decal);
    EXPECT_EQ(crack->m_particle->gameObject().name(), AvatarEffects::kDustName);
    EXPECT_FALSE(decal->GetComponent<MeshRenderer>()->enabled()) << "the ground shows a crack before any landing";

    // The crack depends on the height alone, the buzz on both the crack and the setting. The three
    // rows therefore add 0, 1 and 0 buzzes.
    struct Case {
        const char* name;
        float height;
        bool vibration;
        bool cracks;
    };
    for (const Case& c : {Case{"short of a coin", 5.0f, true, false}, Case{"paying", 20.0f, true, true},
                          Case{"paying, vibration off", 20.0f, false, true}}) {
        SCOPED_TRACE(c.name);
        Open();
        // The scene was just opened again, so the pointers from before the loop or from the
        // previous case lead to objects of an earlier scene.
        crack = controller->GetComponent<PlayerGroundCrackSetter>();
        decal = &crack->m_crackAnim->gameObject();
        DataController::SetSetting_Vibrate(c.vibration);
        // The device's list goes on growing through all three cases, so each one counts from here.
        const size_t buzzes = device->vibrations().size();
        ASSERT_NO_FATAL_FAILURE(ClimbAbove(c.height));
        // The stick is let go first, or the player would walk on after landing and away from the
        // crack.
        EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f));
        ASSERT_NO_FATAL_FAILURE(JumpOffAndLand());
        Frames(10);
        const Vector3 feet = motor->TransientPosition;
        EXPECT_EQ(device->vibrations().size(), buzzes + (c.cracks && c.vibration ? 1 : 0));
        if (c.cracks && c.vibration) {
            EXPECT_EQ(device->vibrations().back(), PlayerGroundCrackSetter::kVibrationMilliseconds);
        }
        EXPECT_EQ(crack->m_particle->isAlive(), c.cracks);
        EXPECT_EQ(crack->m_crackAnim->IsPlaying(), c.cracks);
        if (c.cracks) {
            // Ten frames after the landing the crack is still playing but already more than half
            // its size. After 120 more it has shrunk to nothing and is hidden.
            EXPECT_GT(decal->transform().localScale().x, 0.5f);
            EXPECT_TRUE(decal->GetComponent<MeshRenderer>()->enabled());
            EXPECT_NEAR(decal->transform().position().x, feet.x, 0.3f);
            EXPECT_NEAR(decal->transform().position().z, feet.z, 0.3f);
            EXPECT_NEAR(decal->transform().position().y, PlayerGroundCrackSetter::kLift, 0.1f);
            // Once per landing: the crack closes again and nothing replays while the player stands.
            Frames(120);
            EXPECT_FLOAT_EQ(decal->transform().localScale().x, 0.0f);
            EXPECT_FALSE(decal->GetComponent<MeshRenderer>()->enabled());
            EXPECT_EQ(device->vibrations().size(), buzzes + (c.vibration ? 1 : 0));
        }
    }
    // The last case left vibration off in the settings, so it is switched back on.
    DataController::SetSetting_Vibrate(true);
}

// The tower's camera turns at the player's sensitivity: the stored one when the scene opens, a changed one at once.
TEST_F(ClimbAndJumpSceneTest, TheCameraTurnsAtTheStoredSensitivityAndFollowsAChange) {
    // A reference to the camera's live aim, so the change made below shows through it without
    // another search.
    const LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed,
                    DataController::Setting_Sensitivity() * CameraSensSetter::kSpeedPerUnit);
    DataController::SetSetting_Sensitivity(10.0f);
    // A sensitivity of 10 giving a speed of 2 means 0.2 for each unit of the setting.
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed, 2.0f);
    EXPECT_FLOAT_EQ(aim.VerticalAxis.MaxSpeed, 2.0f * CameraSensSetter::kVerticalShare);
    Open();
    // Searched for again because the earlier reference belongs to the camera of the scene that was
    // open before.
    EXPECT_FLOAT_EQ(FindObjectOfType<FollowCamera>()->GetLookAim().HorizontalAxis.MaxSpeed, 2.0f);
}

// The camera stands back while the player is on the tower, so more of the climb is in view, and comes back to
// its walking distance once the player is off it.
TEST_F(ClimbAndJumpSceneTest, TheCameraPullsBackForTheClimbAndComesBackAfterIt) {
    const FramingBody& frame = FindObjectOfType<FollowCamera>()->GetFramingBody();
    EXPECT_FLOAT_EQ(frame.CameraDistance, ClimbAndJump::kCameraDistance);
    ASSERT_NO_FATAL_FAILURE(ClimbAbove(15.0f));
    // At this point the camera may still be on its way, so just the direction is checked. After 70
    // more frames, a little over a second, it must be exactly at the climbing distance.
    EXPECT_GT(frame.CameraDistance, ClimbAndJump::kCameraDistance);
    Frames(70);
    EXPECT_FLOAT_EQ(frame.CameraDistance, ClimbAndJump::kClimbCameraDistance);
    EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f));
    TapJump();
    // The way back is timed from leaving the climb state, not from the landing, so the fall itself
    // need not be waited for.
    ASSERT_TRUE(RunUntil([&] { return !In(climb); }, 0.5)) << "never jumped off";
    Frames(70);
    EXPECT_FLOAT_EQ(frame.CameraDistance, ClimbAndJump::kCameraDistance);
}

// The wheel is heard as it starts, once per spin; the popup it sits in is heard as it opens. The spin is counted,
// its use stored, and the drawn slot paid with the congratulation when the wheel stops.
TEST_F(ClimbAndJumpSceneTest, TheLuckySpinIsHeardAsTheWheelStartsAndPaysWhenItStops) {
    auto* side = GameObject::Find(RewardPopups::kSpinButtonName);
    ASSERT_NE(side, nullptr);
    LuckySpin* spin = FindObjectOfType<LuckySpin>(true);
    ASSERT_NE(spin, nullptr);
    // Opening the scene may have made sounds of its own, so the popup's is counted from here.
    const int popups = Played("popup");
    side->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    // Half a second for the popup to open. The wheel must still be silent after it, since nobody
    // has started it yet.
    Frames(30);
    ASSERT_TRUE(spin->isShow);
    EXPECT_EQ(Played("popup"), popups + 1);
    EXPECT_EQ(Played("lucky_spin"), 0);
    const int spins = IdleGameBase_PrefData::SpinsLeft();
    // A player without spins could not start the wheel, and the checks below would fail for the
    // wrong reason.
    ASSERT_GT(spins, 0);
    const int cheers = Played("congrats");
    spin->m_spin->onClick.Invoke();
    Step();
    EXPECT_EQ(Played("lucky_spin"), 1);
    EXPECT_EQ(EventCount(LuckySpin::kSpinEvent), 1);
    // The spin is taken from the store with its payout, in one commit.
    EXPECT_EQ(IdleGameBase_PrefData::SpinsLeft(), spins);
    spin->m_spin->onClick.Invoke();  // while it turns: nothing
    // The longest turn and one second more, turned into frames at 60 a second, so the wheel has
    // stopped whatever slot was drawn.
    Frames(static_cast<int>((LuckySpin::kMaxTurnSeconds + 1.0f) * 60.0f));
    // Down by one and not two, which also shows that the click made during the turn took nothing.
    EXPECT_EQ(IdleGameBase_PrefData::SpinsLeft(), spins - 1);
    EXPECT_EQ(Played("lucky_spin"), 1);
    EXPECT_EQ(EventCount(LuckySpin::kSpinEvent), 1);
    EXPECT_GT(Played("congrats"), cheers);
}

// The side buttons each open their own popup once, through one listener: the menu buttons the shops, the pet bag
// and the timed rewards, the pause button the settings with the game running on behind it.
TEST_F(ClimbAndJumpSceneTest, EachSideButtonOpensItsPopupOnce) {
    const UIMenuButtons* menu = FindObjectOfType<UIMenuButtons>();
    ASSERT_NE(menu, nullptr);
    auto* settings = FindObjectOfType<SettingPopup>(true);
    ASSERT_NE(settings, nullptr);
    GameObject* pause = GameObject::Find(SettingsPopup::kButtonName);
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(pause->GetComponent<PauseButton>(), nullptr);

    // The wired button is the one the menu itself holds. It is null for the settings, whose button
    // belongs to the pause button and not to the menu.
    struct Case {
        const char* button;
        const BasePopup* popup;
        const ButtonEffectLogic* wired;
    };
    const Case cases[] = {
        {"Skin Shop Button", FindObjectOfType<SkinShopListDisplayPopup>(true), menu->m_skin.get()},
        {"Wing Shop Button", FindObjectOfType<WingShopListDisplayPopup>(true), menu->m_shop.get()},
        {PetBagPopup::kOpenButtonName, FindObjectOfType<InventoryListDisplayPopup>(true), menu->m_inventory.get()},
        {RewardPopups::kRewardsButtonName, FindObjectOfType<RewardItemManager>(true), menu->m_rewards.get()},
        {SettingsPopup::kButtonName, settings, nullptr},
    };
    // Compares the popups the menu holds with those found in the scene by type, so a swapped pair
    // would be noticed before any button is pressed.
    const std::pair<const BasePopup*, const BasePopup*> roles[] = {{menu->m_skinPopup.get(), cases[0].popup},
                                                                   {menu->m_shopPopup.get(), cases[1].popup},
                                                                   {menu->m_inventoryPopup.get(), cases[2].popup},
                                                                   {menu->m_rewardsPopup.get(), cases[3].popup}};
    for (const auto& [held, expected] : roles) {
        EXPECT_EQ(held, expected);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* object = GameObject::Find(c.button);
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<ButtonEffectLogic>();
        if (c.wired) {
            EXPECT_EQ(button, c.wired);
        }
        ASSERT_NE(c.popup, nullptr);
        // A second listener would run the opening twice on a single click.
        EXPECT_EQ(button->onClick.ListenerCount(), 1u);
        const int popups = Played("popup");
        button->onClick.Invoke();
        Step();
        EXPECT_TRUE(c.popup->isShow);
        EXPECT_EQ(Played("popup"), popups + 1);
        // Opening a popup must not stop the game: the time scale stays at 1.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // The table holds pointers to const because the checks just read, while hiding changes the
        // popup. The 40 frames let it close before the next button is tried.
        const_cast<BasePopup*>(c.popup)->Hide();
        Frames(40);
    }
}

// The cup on the tower's roof, its glow breathing, reached: the confetti bursts over the screen with the
// congratulation, the cup is paid into its counter, and the glow goes out.
TEST_F(ClimbAndJumpSceneTest, TakingTheCupOnTheRoofBurstsTheConfettiWithTheCongratulation) {
    ASSERT_TRUE(ParticleManager::Instance && ParticleManager::Instance->m_confetti);
    const UIParticleEffect& confetti = *ParticleManager::Instance->m_confetti;
    EXPECT_EQ(confetti.gameObject().name(), MinigameHud::kConfettiName);
    EXPECT_FALSE(confetti.isPlaying());
    const GameObject* cup = GameObject::Find(ClimbAndJump::kCupName);
    ASSERT_NE(cup, nullptr);
    // The glow is the cup's first child. A cup without children gives null here, so the assertion
    // below reports it instead of the test crashing.
    const GameObject* glow = cup->transform().GetChild(0) ? &cup->transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_NE(glow, nullptr);
    const TweenAnimation* breath = glow->GetComponent<TweenAnimation>();
    ASSERT_NE(breath, nullptr);
    EXPECT_NE(glow->GetComponent<TweenAnimationController>(), nullptr);
    const float size = glow->transform().localScale().x;
    Frames(20);
    EXPECT_TRUE(breath->IsPlaying());
    // The size is compared with the one read 20 frames earlier, while the glow is still in the
    // growing part of its breath.
    EXPECT_GT(glow->transform().localScale().x, size);
    const int cheers = Played("congrats");
    const double cups = IdleGameBase_PrefData::GetCups();
    // Puts the player straight onto the cup, so that the test does not have to climb the whole
    // tower.
    motor->SetPosition(cup->transform().position());
    ASSERT_TRUE(RunUntil([&] { return confetti.isPlaying(); }, 1.0)) << "the cup was not taken";
    EXPECT_EQ(Played("congrats"), cheers + 1);
    // The name is put together from the current game and map 0: for game 2 it would be
    // climb_take_cup_game_2_map_0.
    EXPECT_EQ(EventCount("climb_take_cup_game_" + std::to_string(TrackingEvent::CurrentGame()) + "_map_0"), 1);
    // Three seconds, enough for the cup to be paid into the store and for a second taking to show
    // itself.
    Frames(180);
    EXPECT_EQ(Played("congrats"), cheers + 1) << "taken once";
    EXPECT_GT(IdleGameBase_PrefData::GetCups(), cups) << "the cup was not paid into the store";
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(breath->IsPlaying());
}

// A drag on the screen turns the camera round the player, through the game's touch controller on the touch area.
TEST_F(ClimbAndJumpSceneTest, ADragOnTheScreenTurnsTheCamera) {
    GameObject* area = GameObject::Find("Camera Touch Area");
    ASSERT_NE(area, nullptr);
    EXPECT_NE(area->GetComponent<FollowTargetTouchController>(), nullptr);
    const LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    const float heading = aim.HorizontalAxis.Value;
    const Vector2 finger{500.0f, 900.0f};
    // Finger 2 is neither the stick's nor the jump button's in this fixture, so the drag cannot be
    // mixed up with theirs.
    EventSystem::InjectPointerDown(2, finger);
    Step();
    // Ten moves of 20 units, one in each frame, add up to the 200 at which the finger is lifted.
    // The camera gets a drag spread over time and not one jump.
    for (int i = 1; i <= 10; ++i) {
        EventSystem::InjectPointerMove(2, finger + Vector2(20.0f * static_cast<float>(i), 0.0f));
        Step();
    }
    EventSystem::InjectPointerUp(2, finger + Vector2(200.0f, 0.0f));
    Step();
    // Either direction of turning will do; what counts is that the heading moved by more than 1.
    EXPECT_GT(std::abs(aim.HorizontalAxis.Value - heading), 1.0f);
}

// The auto-climb button shows on the tower; a watched video turns the climb automatic, counted once, so the
// climber goes on up with the stick let go; from then on the button switches it off and on without a video.
TEST_F(ClimbAndJumpSceneTest, AWatchedVideoTurnsTheClimbAutomaticAndTheButtonThenSwitchesIt) {
    // In its default mode the adapter holds the request until CompleteRewarded is called, so the
    // test can look at the state between the click and the end of the video.
    auto* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    const AutoClimbButton* autoClimb = FindObjectOfType<AutoClimbButton>(true);
    ASSERT_NE(autoClimb, nullptr);
    const GameObject* object = &autoClimb->gameObject();
    EXPECT_FALSE(object->activeSelf());
    ASSERT_NO_FATAL_FAILURE(ClimbAbove(10.0f));
    ASSERT_TRUE(object->activeSelf());
    // With the stick released, any further rise must come from the automatic climb.
    EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f));

    ButtonEffectLogic* toggle = autoClimb->m_autoClimbButton.get();
    toggle->onClick.Invoke();
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_auto_climb);
    // The click alone must not switch the climb over; that waits for the video to be completed.
    EXPECT_FALSE(autoClimb->autoClimbState());
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_TRUE(autoClimb->autoClimbState());
    EXPECT_EQ(EventCount(AutoClimbButton::kRewardEvent), 1);
    const float height = motor->TransientPosition.y;
    Frames(60);
    // The player has to gain more than 3 units within one second, so a small drift would not pass.
    EXPECT_GT(motor->TransientPosition.y, height + 3.0f) << "the automatic climb stood still";

    toggle->onClick.Invoke();
    EXPECT_FALSE(autoClimb->autoClimbState());
    toggle->onClick.Invoke();
    EXPECT_TRUE(autoClimb->autoClimbState());
    // Switching off and on again must ask for no second video, so the number of requests and of
    // reward events stays at one.
    EXPECT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(EventCount(AutoClimbButton::kRewardEvent), 1);
}

// The first timed reward is due as a new player opens the popup: claimed, its coins are paid and stored with the
// confetti and the congratulation, the claim counted and kept.
TEST_F(ClimbAndJumpSceneTest, AClaimedTimedRewardPaysWithTheConfettiAndIsKept) {
    GameObject* side = GameObject::Find(RewardPopups::kRewardsButtonName);
    ASSERT_NE(side, nullptr);
    RewardItemManager* rewards = FindObjectOfType<RewardItemManager>(true);
    ASSERT_NE(rewards, nullptr);
    side->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    Frames(30);
    // A reference to the live item, so the claim made below shows through it.
    const RewardItemAddon& first = *rewards->m_items[0];
    ASSERT_TRUE(first.m_canClick && !first.m_received);
    const double coins = IdleGameBase_PrefData::GetCoins();
    const int cheers = Played("congrats");
    first.m_button->onClick.Invoke();
    Step();
    EXPECT_TRUE(first.m_received);
    EXPECT_EQ(Played("congrats"), cheers + 1);
    EXPECT_TRUE(ParticleManager::Instance->m_confetti->isPlaying());
    EXPECT_EQ(EventCount(std::string(RewardItemManager::kTakeRewardEvent) + "0"), 1);
    // The character at index 0 belongs to the first reward, and '2' marks it as claimed.
    EXPECT_EQ(IdleGameBase_PrefData::RewardState()[0], '2');
    // The coins are looked for in the store three seconds after the claim, which leaves time for
    // them to be paid in.
    Frames(180);
    EXPECT_GT(IdleGameBase_PrefData::GetCoins(), coins);
}

// A wing the player cannot pay for is refused with the notice, and the free offer of coins opens in its place.
TEST_F(ClimbAndJumpSceneTest, ARefusedPurchaseSaysSoAndOpensTheFreeCoinOffer) {
    auto* wings = FindObjectOfType<WingShopListDisplayPopup>(true);
    auto* free = FindObjectOfType<FreePopup>(true);
    ASSERT_TRUE(wings && free);
    GameObject::Find("Wing Shop Button")->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    Step();
    // Emptied while the scene is running, so anything with a price is out of reach whatever the
    // player had stored.
    coins->m_totalMoney = 0;
    // The number of wings stands for "none found yet". With five wings of which the third is the
    // first to cost something, this goes from 5 to 2 and the loop ends, leaving that wing selected
    // for the purchase below.
    size_t priced = wings->m_buttons.size();
    for (size_t i = 0; i < wings->m_buttons.size() && priced == wings->m_buttons.size(); ++i) {
        wings->m_buttons[i]->m_selectButton->onClick.Invoke();
        // A wing with a price of 0 cannot be refused for lack of money, so the search goes on past
        // it.
        if (wings->m_currentDisplay && wings->m_currentDisplay->m_itemPrice > 0) {
            priced = i;
        }
    }
    ASSERT_LT(priced, wings->m_buttons.size()) << "no wing with a price";
    const int wing = VezezIvuDido_DataController::UserCurrentWing();
    wings->m_selectButton->onClick.Invoke();
    Step();
    // The refusal must cost nothing: the total stays at zero and does not go below it.
    EXPECT_EQ(coins->m_totalMoney, 0);
    EXPECT_EQ(VezezIvuDido_DataController::UserCurrentWing(), wing);
    EXPECT_TRUE(Notices().count(UINotify::NOT_ENOUGH_MONEY));
    EXPECT_TRUE(free->isShow);
    // The popup can make more than one kind of offer, so being open is not enough; it must be the
    // one for coins.
    EXPECT_EQ(free->m_currentId, FreePopup::kCoinOffer);
}
