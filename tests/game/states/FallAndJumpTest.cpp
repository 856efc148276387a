/*
 * Measures how the fall and the jump-off move and turn the player, step by step on the scripted
 * motor. The fall is reached through the graph by speed, while the jump-off is entered by
 * switching the controller directly, which leaves out the truss and the input.
 */
#include "tests/game/states/ClimbRig.h"

#include <cmath>

namespace {

class FallAndJumpTest : public ClimbFixture {};

}  // namespace

TEST_F(FallAndJumpTest, AFallAddsFiftyUnitsPerSecondDownwardToTheSpeedItStartedWith) {
    ClimbRig rig;
    StepPhysics();
    rig.Fly();
    rig.normal->Gravity = Vec3::zero;
    // At -11 the speed is past the -10 limit, so the next frame enters the fall, which drops the
    // sideways 3 and 2.
    rig.motor->BaseVelocity = Vector3(3, -11, 2);
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.fall));
    // Read after the fall has begun, so the 50 steps that follow are exactly one second of its own
    // acceleration.
    const float start = rig.motor->BaseVelocity.y;
    StepPhysics(50);
    EXPECT_NEAR(rig.motor->BaseVelocity.y, start - 50.0f, 1e-3f);
    EXPECT_EQ(rig.motor->BaseVelocity.x, 0.0f);
    EXPECT_EQ(rig.motor->BaseVelocity.z, 0.0f);
}

TEST_F(FallAndJumpTest, AJumpOffHopsThreeUpThenDriftsAwayFromTheTrussWhileTurningAround) {
    ClimbRig rig;
    rig.Fly();
    StepPhysics();
    rig.controller->SwitchToState(rig.climb);
    rig.motor->BaseVelocity = Vec3::zero;
    rig.controller->SwitchToState(rig.jump);
    // No step has run since the switch: entering the state sets the hop speed itself.
    EXPECT_EQ(rig.motor->BaseVelocity, Vector3(0, 3, 0));
    EXPECT_EQ(rig.jump->reverseDirection(), Vec3::back);
    EXPECT_FALSE(rig.animator->GetBool("Grounded"));
    EXPECT_EQ(Played("jump"), 1);

    StepPhysics(5);  // 0.1 s: the rise is spent
    // 3 up minus 30 a second over 0.1 s gives 0.
    EXPECT_NEAR(rig.motor->BaseVelocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(rig.motor->BaseVelocity.z, -1.0f, 1e-4f);
    // The about-turn spins round the up axis: the avatar never tips over.
    const Vector3 forward = rig.motor->CharacterForward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_LT(forward.z, 0.0f);
    StepPhysics(10);
    // A dot product above 0.999 means less than about 2.6 degrees from the target direction.
    EXPECT_GT(Vec3::Dot(rig.motor->CharacterForward(), Vec3::back), 0.999f);
    EXPECT_NEAR(Vec3::Dot(rig.motor->CharacterUp(), Vec3::up), 1.0f, 1e-4f);
    EXPECT_EQ(Played("jump"), 1);
}

TEST_F(FallAndJumpTest, TheAboutTurnStaysUprightFacingEveryWay) {
    // The quarter and half turns and the odd 37 degrees make sure the turn does not depend on
    // starting along +Z.
    for (float yaw : {0.0f, 90.0f, -90.0f, 180.0f, 37.0f}) {
        ClimbRig rig;
        rig.Fly();
        rig.motor->SetRotation(Quat::Euler(0, yaw, 0));
        StepPhysics();
        rig.controller->SwitchToState(rig.climb);
        rig.controller->SwitchToState(rig.jump);
        // Taken before the first step begins the turn; later the forward vector would already have
        // moved.
        const Vector3 away = -rig.motor->CharacterForward();
        StepPhysics();
        EXPECT_NEAR(rig.motor->CharacterForward().y, 0.0f, 1e-4f) << yaw;
        StepPhysics(20);
        EXPECT_GT(Vec3::Dot(rig.motor->CharacterForward(), away), 0.999f) << yaw;
        Destroy(rig.object);
        StepPhysics();
    }
}
