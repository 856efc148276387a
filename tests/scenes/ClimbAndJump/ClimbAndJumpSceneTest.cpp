/*
 * Drives the climbing scene through injected touches and checks its layout, the avatar's pose and
 * shadow, the camera's sensitivity and one full climb with its payout. Every test starts in a
 * newly opened scene, and frames are stepped until the player's state controller reaches the
 * expected state or a time limit runs out. The state pointers belong to the player of the open
 * scene, so a reload has to go through Open, which looks them up again. Coins are compared with
 * the saved amount read at the start, so the save need not be empty.
 */
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/BlobShadow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/UI/StaminaPopup.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <functional>
#include <set>
#include <string>

namespace {

class ClimbAndJumpSceneTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        Open();
    }

    void Open() {
        OpenScene(ClimbAndJump::kSceneName);
        // A failed ASSERT inside OpenScene returns from OpenScene alone. Without this check the
        // lookups below would go through a null controller.
        if (HasFatalFailure()) {
            return;
        }
        climb = controller->GetComponent<SimpleTrussClimb>();
        jump = controller->GetComponent<ClimbJump>();
        fall = controller->GetComponent<ClimbFall>();
        ASSERT_TRUE(climb && jump && fall);
    }

    // What the notice slots show or showed last.
    std::set<std::string> Notices() const {
        // A set drops repeats and the slot order, so a test can ask whether a text was shown
        // without knowing which slot took it.
        std::set<std::string> shown;
        for (const Ref<Text>& slot : UINotify::Instance->txtNotifies) {
            shown.insert(slot->text());
        }
        return shown;
    }

    // Not owned here: these point into the loaded scene and are replaced by each Open.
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
    // Segments are counted from zero, so number 1 is the second one and sits one spacing above the
    // ground.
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
    // One more frame after the landing, so the pose and the shadow are read from a frame that
    // began on the ground.
    Step();
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Idle);
    EXPECT_GT(shadow->spot().opacity, 0.3f);
    EXPECT_NEAR(shadow->spot().point.y, 0.0f, 0.1f);
    EXPECT_NEAR(shadow->spot().point.x, motor->TransientPosition.x, 0.01f);

    const Vector2 thumb{200.0f, 300.0f};
    EventSystem::InjectPointerDown(0, thumb);
    // The press gets a frame of its own before the move, so the stick has a starting point to be
    // dragged away from.
    Step();
    EventSystem::InjectPointerMove(0, thumb + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
    Step();
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Climb);
}

TEST_F(ClimbAndJumpSceneTest, AScriptedClimbRestsJumpsFallsLandsAndKeepsThePayoutAcrossAReload) {
    ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
    // Read before any climbing, as the base for each later coin check: with 100 saved and 12.5
    // earned, the total must be 112.5.
    const double before = IdleGameBase_PrefData::GetCoins();

    // The thumb pushes the stick straight up: walk into the tower and climb it.
    const Vector2 thumb{200.0f, 300.0f};
    EventSystem::InjectPointerDown(0, thumb);
    Step();
    EventSystem::InjectPointerMove(0, thumb + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
    EXPECT_TRUE(RunUntil([&] { return motor->TransientPosition.y > 50.0f; }, 8.0));
    EXPECT_GT(coins->m_currentPotentialMoney, 4.0);

    // Keep pushing until the stamina runs out, then let go and rest.
    ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, ClimbAndJump::kMaxStamina + 1.0)) << "never tired";
    EventSystem::InjectPointerUp(0, thumb + Vector2(0.0f, 200.0f));
    // The stamina offer comes up over the screen; turned down, the climber rests.
    StaminaPopup* offer = FindObjectOfType<StaminaPopup>();
    ASSERT_TRUE(offer && offer->isShow) << "no stamina offer";
    // Invokes the close button's handler directly instead of tapping it. The offer has to be
    // turned down before the wait for the rest begins.
    offer->btnClose->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !climb->isTired(); }, SimpleTrussClimb::kRestSeconds + 0.5));
    EXPECT_TRUE(In(climb));
    // Both texts can be read after the rest is over because a slot keeps the last text it showed.
    const std::set<std::string> notices = Notices();
    EXPECT_TRUE(notices.count(SimpleTrussClimb::NEED_TO_REST));
    EXPECT_TRUE(notices.count(SimpleTrussClimb::RESTED));

    // The jump button: off the tower backwards, into the fast fall, and down to the ground.
    const float jumpHeight = motor->TransientPosition.y;
    const TouchControlsSettings controls;
    // A second pointer id keeps this tap apart from the stick's finger, which used id 0.
    EventSystem::InjectPointerDown(1, controls.jumpButtonPosition);
    Step();
    EventSystem::InjectPointerUp(1, controls.jumpButtonPosition);
    ASSERT_TRUE(RunUntil([&] { return In(jump); }, 0.5)) << "never jumped off";
    // Kept now because the landing moves this amount into the total and leaves zero behind. The
    // tolerance of 0.2 coins allows for the little height gained or lost between reading the
    // height and entering the jump.
    const double earned = coins->m_currentPotentialMoney;
    EXPECT_NEAR(earned, jumpHeight / ClimbAndJump::kHeightPerCoin, 0.2);
    ASSERT_TRUE(RunUntil([&] { return In(fall); }, 3.0)) << "never fell fast";
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 10.0)) << "never landed";
    EXPECT_LT(motor->TransientPosition.y, 0.5f);

    // A few frames for the payout to be booked and saved before the totals are read.
    Frames(5);
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
    EXPECT_EQ(coins->m_currentPotentialMoney, 0.0);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), before + earned);
    EXPECT_GE(Played("jump"), 1);
    EXPECT_EQ(Played("wind"), 1);
    EXPECT_GE(Played("fall_impact"), 1);
    EXPECT_GE(Played("footsteps"), 1);

    // The reload replaces the coin controller too, so the next check reads a total that the new
    // one took from the save.
    Open();
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
}

// The tower's camera turns at the player's sensitivity: the stored one when the scene opens, a changed one at once.
TEST_F(ClimbAndJumpSceneTest, TheCameraTurnsAtTheStoredSensitivityAndFollowsAChange) {
    const LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed,
                    DataController::Setting_Sensitivity() * CameraSensSetter::kSpeedPerUnit);
    // A setting of 10 has to give a speed of 2.0, which is 0.2 for each unit. No frame is stepped
    // before the checks, so the change must reach the camera within this call.
    DataController::SetSetting_Sensitivity(10.0f);
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed, 2.0f);
    EXPECT_FLOAT_EQ(aim.VerticalAxis.MaxSpeed, 2.0f * CameraSensSetter::kVerticalShare);
    Open();
    // The camera is looked up again because the aim reference above belongs to the scene that Open
    // has just replaced.
    EXPECT_FLOAT_EQ(FindObjectOfType<FollowCamera>()->GetLookAim().HorizontalAxis.MaxSpeed, 2.0f);
}
