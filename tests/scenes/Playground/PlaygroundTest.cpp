/*
 * Takes the character through the playground by touch and keyboard: walking, climbing a truss,
 * leaving it at the top, dying in the kill zone and respawning. SetUp loads the scene and collects
 * the character's states, its motor and the joystick, and the tests compare the controller's
 * current state with those pointers. The long test is one chain, so each stage needs the position
 * and state left by the one before.
 */
#include "scenes/Playground/Playground.h"
#include "character/DeathAndRespawn/DeathState.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "character/StateMachine/States/TrussClimbing.h"
#include "character/UI/TarvoJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/EventSystem.h"
#include "scenes/BuildList.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace {

class PlaygroundTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BuildList::Install();
        SceneManager::LoadScene(Playground::kSceneName);
        Step();
        Step();
        controller = FindObjectOfType<KuboStateController>();
        ASSERT_NE(controller, nullptr);
        normal = controller->GetComponent<NormalMovement>();
        climbing = controller->GetComponent<TrussClimbing>();
        death = controller->GetComponent<DeathState>();
        motor = controller->GetComponent<ICharacterMotor>();
        joystick = FindObjectOfType<TarvoJoystick>();
        ASSERT_TRUE(normal && climbing && death && motor && joystick);
    }

    // Compares addresses, so it asks for this very component on the character and not just for a
    // state of the same type.
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }

    KuboStateController* controller = nullptr;
    NormalMovement* normal = nullptr;
    TrussClimbing* climbing = nullptr;
    DeathState* death = nullptr;
    ICharacterMotor* motor = nullptr;
    TarvoJoystick* joystick = nullptr;
};

}  // namespace

TEST_F(PlaygroundTest, TheSceneHasTheControlsAndTheCharacterStartsWalking) {
    EXPECT_TRUE(In(normal));
    EXPECT_NE(GameObject::Find("Jump Button"), nullptr);
    EXPECT_NE(GameObject::Find("Camera Touch Area"), nullptr);
    EXPECT_NE(GameObject::Find("Kill Zone"), nullptr);
    EXPECT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
}

TEST_F(PlaygroundTest, AScriptedRunClimbsATrussLeavesAtTheTopDiesAndRespawns) {
    ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));

    // The thumb lands in the joystick zone and pushes straight up: walk toward the truss.
    const Vector2 thumb{200.0f, 300.0f};
    EventSystem::InjectPointerDown(0, thumb);
    Step();
    EventSystem::InjectPointerMove(0, thumb + Vector2(0.0f, 200.0f));
    Step();
    // Checks the stick before the walk, so a failure in the touch input isn't mistaken for a truss
    // out of reach.
    EXPECT_GT(joystick->Vertical(), 0.9f);

    ASSERT_TRUE(RunUntil([&] { return In(climbing); }, 3.0)) << "never reached the truss";
    EXPECT_TRUE(Logged("Hit Truss", LogLevel::Info));
    EXPECT_NE(climbing->CurrentTruss(), nullptr);

    // Keep pushing: up the truss and off its top.
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 5.0)) << "never left the truss";
    // The climbing state keeps its last ladder state after it ends, which tells leaving at the top
    // from dropping off lower down.
    EXPECT_EQ(climbing->ladderState(), LadderState::LEAVING_TOP);
    // The centre plus half the height: a centre at 3 with a height of 6 would put the top at 6.
    const float trussTop = Playground::kTrussCenter.y + Playground::kTrussSize.y * 0.5f;
    EXPECT_GT(motor->TransientPosition.y, trussTop - 0.5f);

    // Let go of the stick and walk left with the keyboard into the kill zone.
    EventSystem::InjectPointerUp(0, thumb + Vector2(0.0f, 200.0f));
    // The key stays down until the character dies and is then released, so that it doesn't walk on
    // after the respawn.
    Input::SetKey(KeyCode::LeftArrow, true);
    ASSERT_TRUE(RunUntil([&] { return In(death); }, 5.0)) << "never reached the kill zone";
    Input::SetKey(KeyCode::LeftArrow, false);
    EXPECT_TRUE(Logged("Player has died!", LogLevel::Info));
    EXPECT_FALSE(motor->enabled());
    const Vector3 diedAt = motor->TransientPosition;

    // This wait is meant to time out: the character must still be dead 0.1 seconds before the
    // respawn time. The next wait of 0.3 seconds then spans the respawn, from 0.1 before it to 0.2
    // after.
    EXPECT_FALSE(RunUntil([&] { return !In(death); }, Playground::kRespawnTime - 0.1));
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, 0.3)) << "never respawned";
    EXPECT_TRUE(motor->enabled());
    // The respawn happens where the character died, so the position must not have moved.
    EXPECT_NEAR(Vec3::Distance(motor->TransientPosition, diedAt), 0.0f, 1e-4f);
    // Back on its feet, not climbing anything.
    Frames(10);
    EXPECT_TRUE(In(normal)) << (In(death) ? "dead again" : In(climbing) ? "climbing" : "?");
}
