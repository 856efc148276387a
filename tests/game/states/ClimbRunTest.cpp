/*
 * Plays one continuous run through the climb-and-jump states on the motor that sweeps real
 * colliders, where the other climb tests feed contacts by hand. The fixture builds ground, truss
 * and player itself, then the test only sets stick and jump and waits for each state in turn.
 * Every stage starts from where the one before ended, so the waits cannot be reordered. Each wait
 * has a time limit, which turns a missed transition into a failure instead of an endless loop.
 */
#include "engine/physics/KinematicCharacterMotor.h"
#include "tests/game/states/ClimbRig.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The whole climb-and-jump loop on the real swept motor: walk in, climb, tire, rest, jump off, fall, land.
class ClimbRunTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        World::BuildScope scope;
        MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 0);
        // The truss rises from y 0 to y 30 with its near face at z 2.5, so the player has to walk
        // about 2 units before the capsule touches it.
        truss = MakeTruss(Vector3(0, 15, 3), Vector3(1, 30, 1));

        GameObject* player = GameObject::Create("Player");
        motor = player->AddComponent<KinematicCharacterMotor>();
        // Radius 0.5, height 2 and center at 1 put the capsule's foot at the object's origin, so a
        // position of y 0 means standing on the ground.
        motor->SetCapsuleDimensions(0.5f, 2.0f, 1.0f);
        auto* animator = player->AddComponent<Animator>();
        brain = player->AddComponent<KuboBrain>();
        normal = player->AddComponent<NormalMovement>();
        climb = player->AddComponent<SimpleTrussClimb>();
        climb->m_baseClimbSpeed = 4.0f;
        climb->m_climbSpeed = 4.0f;
        // Small on purpose: 1.5 s of stamina at 4 units a second tire the player after about 6
        // units, far below the top of the truss.
        climb->m_maxStamina = 1.5f;
        fall = player->AddComponent<ClimbFall>();
        jump = player->AddComponent<ClimbJump>();
        controller = player->AddComponent<KuboStateController>();
        controller->SetBrain(brain);
        controller->SetInitialState(normal);
        KuboStateBlackboard& board = controller->blackboard();
        board.Motor = motor;
        board.Animator = animator;
        board.m_trussLayer = LayerMask::FromLayer(ClimbRig::kTrussLayer);
        graph = player->AddComponent<VezezIvuDidoStateMachineInitializer>();
        graph->Configure(controller, normal, climb, fall, jump);
        graph->OnGroundHitEvent.AddListener([this] { ++landings; });
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        // Hides the base version and fixes the step length; the qualified name is needed to reach
        // the hidden one.
        return ClimbFixture::RunUntil(condition, seconds, kStep);
    }
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }
    KuboInputHolder& input() const { return *brain->InputHolder(); }

    BoxCollider* truss = nullptr;
    KinematicCharacterMotor* motor = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    SimpleTrussClimb* climb = nullptr;
    ClimbFall* fall = nullptr;
    ClimbJump* jump = nullptr;
    KuboStateController* controller = nullptr;
    VezezIvuDidoStateMachineInitializer* graph = nullptr;
    int landings = 0;
};

}  // namespace

TEST_F(ClimbRunTest, WalkInClimbTireRestJumpOffFallAndLandOnce) {
    ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
    input().moveInputVector = Vector3(0, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return In(climb); }, 3.0)) << "never reached the truss";
    EXPECT_EQ(climb->CurrentTruss(), truss);

    ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, 3.0));
    const float tiredAt = motor->TransientPosition.y;
    EXPECT_NEAR(tiredAt, 1.5f * 4.0f, 0.5f);
    // Releasing the stick keeps the player hanging while resting, and also keeps it from walking
    // back into the truss after the landing.
    input().moveInputVector = Vector3(0);
    // The rest takes 5 s; the extra 0.2 s allow ten more steps for the change to be seen.
    ASSERT_TRUE(RunUntil([&] { return !climb->isTired(); }, 5.2));
    EXPECT_NEAR(motor->TransientPosition.y, tiredAt, 0.05f);  // hanging while resting
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You need to rest for 5 seconds!", "You feel rested!"}));

    input().JumpDown = true;
    ASSERT_TRUE(RunUntil([&] { return In(jump); }, 0.2));
    EXPECT_EQ(Played("jump"), 1);
    // The height gained matters here: going from 3 up to 11 down at 30 a second costs about 1.9
    // units, which leaves some 4 units of the 6 for the fall.
    ASSERT_TRUE(RunUntil([&] { return In(fall); }, 2.0)) << "the jump-off never turned into a fast fall";
    EXPECT_EQ(landings, 0);
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 3.0)) << "never landed";
    EXPECT_EQ(landings, 1);
    // A capsule of radius 0.5 against the face at z 2.5 stands at z 2.0, so anything less has left
    // the truss.
    EXPECT_LT(motor->TransientPosition.z, 2.0f);  // away from the truss, on the ground
    EXPECT_NEAR(motor->TransientPosition.y, 0.0f, 0.1f);

    // Standing still after the landing neither climbs nor lands again.
    RunUntil([] { return false; }, 1.0);
    EXPECT_TRUE(In(normal));
    EXPECT_EQ(landings, 1);
}
