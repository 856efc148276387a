/*
 * Sends the player up the runway with one push of the stick and follows the whole round: run,
 * launch, fall, landing, payout and respawn. The states follow one another in that order, and each
 * wait starts from the state the previous one reached. Two coin counters take part: the flight's
 * own, which grows in the air, and the player's, which receives the amount on landing and saves
 * it. Another test checks the runway's objects and the camera's turning speed.
 */
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/EventSystem.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "game/States/ClimbFall.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "scenes/BuildList.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"

#include <functional>

namespace {

class FlyToSpaceSceneTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        Open();
    }

    void Open() {
        OpenScene(FlyToSpace::kSceneName);
        // Stops when the scene or its player wasn't found, because the lines below use the
        // controller without checking it.
        if (HasFatalFailure()) {
            return;
        }
        run = controller->GetComponent<SpaceRun>();
        launch = controller->GetComponent<SpaceJump>();
        fall = controller->GetComponent<ClimbFall>();
        stand = controller->GetComponent<SpaceStand>();
        // The flight's counter sits on an object of its own, not on the player, so it is found by
        // name.
        flight = GameObject::Find(FlyToSpace::kSpaceWalletName)->GetComponent<SpaceMoneyController>();
        ASSERT_TRUE(run && launch && fall && stand && flight);
    }

    static constexpr Vector2 kThumb{200.0f, 300.0f};
    SpaceRun* run = nullptr;
    SpaceJump* launch = nullptr;
    ClimbFall* fall = nullptr;
    SpaceStand* stand = nullptr;
    SpaceMoneyController* flight = nullptr;
};

}  // namespace

TEST_F(FlyToSpaceSceneTest, TheRunwayHasTwoBoostersAndTheRespawnPointAndTheCameraFollowsTheSensitivity) {
    for (const char* name : {FlyToSpace::kFirstBoosterName, FlyToSpace::kSecondBoosterName,
                             FlyToSpace::kRespawnPointName, "Jump Button", "Camera Touch Area", "Joystick"}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    // The player runs toward larger z, so the booster that starts the run has to come before the
    // one that launches.
    EXPECT_LT(GameObject::Find(FlyToSpace::kFirstBoosterName)->transform().position().z,
              GameObject::Find(FlyToSpace::kSecondBoosterName)->transform().position().z);
    LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed,
                    DataController::Setting_Sensitivity() * CameraSensSetter::kSpeedPerUnit);
    EXPECT_FLOAT_EQ(aim.VerticalAxis.MaxSpeed, aim.HorizontalAxis.MaxSpeed * CameraSensSetter::kVerticalShare);
}

TEST_F(FlyToSpaceSceneTest, AWalkOntoTheBoostersRunsLaunchesLandsAndPaysTheFlightIntoTheSavedCoins) {
    ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
    const double before = IdleGameBase_PrefData::GetCoins();

    // A short push up the runway onto the first booster; the run carries on by itself.
    EventSystem::InjectPointerDown(0, kThumb);
    Step();
    EventSystem::InjectPointerMove(0, kThumb + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(RunUntil([&] { return In(run); }, 6.0)) << "never reached the first booster";
    // The pose is read one frame after the state change, which gives the avatar time to take it
    // up.
    Frames(1);
    EXPECT_EQ(controller->GetComponentInChildren<AvatarPose>()->pose(), AvatarPose::Pose::SpaceRun);
    // The stick is let go before the second booster, so reaching it proves that the run needs no
    // further input.
    EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f));
    ASSERT_TRUE(RunUntil([&] { return In(launch); }, 8.0)) << "never reached the second booster";
    // The start for measuring how far the flight carries the player along the runway.
    const float launchZ = motor->TransientPosition.z;

    ASSERT_TRUE(RunUntil([&] { return In(fall); }, 20.0)) << "the launch never turned into a fall";
    // Read as the rise turns into the fall, while the amount still stands in the flight's counter.
    const double earned = flight->m_currentPotentialMoney;
    // The expected height is the launch speed squared over 20: a speed of 40 would give 1600 / 20
    // = 80 units. Dividing by the height per coin turns it into coins.
    EXPECT_NEAR(earned, FlyToSpace::kJumpUpSpeed * FlyToSpace::kJumpUpSpeed / 20.0 / FlyToSpace::kHeightPerCoin, 1.5);
    ASSERT_TRUE(RunUntil([&] { return In(stand); }, 20.0)) << "never landed";
    EXPECT_NEAR(motor->TransientPosition.z - launchZ, 15.0f, 1.5f);
    Frames(5);
    // The player's total grows by the flight's amount, and the flight's counter must be empty so
    // that the same height can't be paid twice.
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), before + earned);
    EXPECT_EQ(flight->m_currentPotentialMoney, 0.0);

    // Stood for the respawn time, then back at the respawn point, walking.
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, FlyToSpace::kRespawnTime + 0.5));
    EXPECT_NEAR(Vec3::Distance(motor->TransientPosition, FlyToSpace::kRespawnPoint), 0.0f, 0.1f);
    // Half a minute of frames isn't needed: a run or launch left armed would show up within these
    // thirty.
    Frames(30);
    EXPECT_TRUE(In(normal)) << "nothing left armed starts another run";
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned) << "one landing, one payout";

    // After the reload the total comes from the save, so this proves that the payout was stored
    // and not just shown.
    Open();
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
}
