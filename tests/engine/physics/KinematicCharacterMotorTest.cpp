/*
 * Drives the character motor through whole physics steps and checks its callbacks, grounding,
 * collisions and teleports. A typical test builds boxes and a character, sets a velocity or hook
 * on the controller, runs steps and reads the motor's position and grounding status. The
 * controller also records its callbacks and hits, which some tests clear after settling so that
 * only the later steps count. Distances assume steps of 0.02 s, a capsule radius of 0.5 and a
 * resting height about 0.01 above the floor.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the first occurrence of each name, in order.
std::vector<std::string> FirstOccurrences(const std::vector<std::string>& calls) {
    // How often a callback runs in one step depends on the hits found, so repeats are dropped and
    // only the order is compared: A, B, A, C becomes A, B, C.
    std::vector<std::string> order;
    for (const std::string& call : calls) {
        if (std::find(order.begin(), order.end(), call) == order.end()) {
            order.push_back(call);
        }
    }
    return order;
}

using MotorTest = PhysicsTest;

TEST_F(MotorTest, OneStepCallsTheControllerInOrder) {
    Floor();
    // The near face is at z = 0.6 and the capsule reaches 0.5, a gap of 0.1. That is one step at
    // speed 5, so three steps are enough to arrive.
    Box("Wall", Vector3(0, 1, 0.7f), Vector3(4, 2, 0.2f));
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.motor->SetDiscreteCollisionEvents(true);
    player.controller->MoveVelocity = Vector3(0, 0, 5);
    PhysicsSteps(3);  // settle on the floor and reach the wall
    // Drops the calls made while settling. The velocity stays set, so the single step below still
    // pushes into the wall and produces the hit callbacks.
    player.controller->Calls.clear();
    PhysicsWorld::Get().Step(0.02f);

    const std::vector<std::string> expected = {"BeforeCharacterUpdate",
                                               "IsColliderValidForCollisions",
                                               "OnGroundHit",
                                               "PostGroundingUpdate",
                                               "UpdateRotation",
                                               "UpdateVelocity",
                                               "ProcessHitStabilityReport",
                                               "OnMovementHit",
                                               "OnDiscreteCollisionDetected",
                                               "AfterCharacterUpdate"};
    EXPECT_EQ(FirstOccurrences(player.controller->Calls), expected);
    // The reduced list shows first calls only, so a callback repeated after AfterCharacterUpdate
    // would go unseen without this check.
    EXPECT_EQ(player.controller->Calls.back(), "AfterCharacterUpdate");
}

TEST_F(MotorTest, StepsRunAfterFixedUpdateInCreationOrder) {
    struct Probe : Component {
        std::vector<std::string>* log;
        explicit Probe(std::vector<std::string>& l) : log(&l) {}
        void FixedUpdate() override { log->push_back("FixedUpdate"); }
    };
    std::vector<std::string> log;
    Floor();
    Character first = MakeCharacter(Vector3(0, 0.01f, 0), "First");
    Character second = MakeCharacter(Vector3(3, 0.01f, 0), "Second");
    // Created after both characters, yet it must log first: FixedUpdate runs ahead of the motors
    // whatever the creation order.
    GameObject::Create("Probe")->AddComponent<Probe>(log);
    first.controller->OnUpdateVelocity = [&](Vector3&) { log.push_back("First"); };
    second.controller->OnUpdateVelocity = [&](Vector3&) { log.push_back("Second"); };
    PhysicsSteps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "First", "Second"}));
}

TEST_F(MotorTest, WalkingOnAPlaneStaysGrounded) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.controller->MoveVelocity = Vector3(3, 0, 4);
    // One step to land before grounding is demanded on each of the following steps.
    PhysicsSteps(1);
    for (int i = 0; i < 100; ++i) {
        PhysicsSteps(1);
        ASSERT_TRUE(player.motor->GroundingStatus.IsStableOnGround) << "step " << i;
    }
    EXPECT_NEAR(player.motor->TransientPosition.y, 0.01f, 0.005f);
    // 1 + 100 steps of 0.02 s make 2.02 s of walking.
    EXPECT_NEAR(player.motor->TransientPosition.x, 3 * 2.02f, 0.1f);
    EXPECT_NEAR(player.motor->transform().position().z, 4 * 2.02f, 0.1f);
    EXPECT_NEAR(player.motor->GroundingStatus.GroundNormal.y, 1.0f, 1e-4f);
}

TEST_F(MotorTest, WalkingOffALedgeLeavesTheGroundAndFalls) {
    Box("Platform", Vector3(0, -0.5f, 0), Vector3(4, 1, 4));
    Box("Below", Vector3(0, -5.5f, 0), Vector3(40, 1, 40));
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.controller->MoveVelocity = Vector3(4, 0, 0);
    PhysicsSteps(5);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    bool leftGround = false;
    // The edge is at x = 2 and a step covers 0.08, so the center passes it after about 25 steps in
    // all. The loop stops at the first step without ground, and 60 is a limit that keeps a failure
    // from running on.
    for (int i = 0; i < 60 && !leftGround; ++i) {
        PhysicsSteps(1);
        leftGround = !player.motor->GroundingStatus.FoundAnyGround;
    }
    EXPECT_TRUE(leftGround);
    PhysicsSteps(10);
    EXPECT_LT(player.motor->TransientPosition.y, -0.5f);
    EXPECT_LT(player.motor->Velocity().y, 0.0f);
    PhysicsSteps(60);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    // The lower box has its top at -5.5 + 0.5 = -5, plus the resting gap of 0.01.
    EXPECT_NEAR(player.motor->TransientPosition.y, -5.0f + 0.01f, 0.02f);
}

// One slope angle in degrees and whether the motor should count it as stable ground.
struct SlopeCase {
    float degrees;
    bool stable;
};

class MotorSlopeTest : public PhysicsTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(MotorSlopeTest, StabilityFollowsTheSlopeLimit) {
    const SlopeCase slope = GetParam();
    // The top face passes through the origin.
    const float radians = glm::radians(slope.degrees);
    // The rotated top normal is (-sin, cos, 0), and the center lies half the thickness, 2, behind
    // the face. At 30 degrees that is (1, -1.73, 0).
    Box("Slope", Vector3(2 * std::sin(radians), -2 * std::cos(radians), 0), Vector3(20, 4, 20),
        Vector3(0, 0, slope.degrees));
    Character player = MakeCharacter(Vector3(0, 1, 0));
    // The 55 and 65 degree cases lie on either side of this limit.
    player.motor->MaxStableSlopeAngle = 60.0f;
    PhysicsSteps(20);
    // Ground that is too steep is still found and still gives its normal; only the stable flag
    // differs.
    EXPECT_TRUE(player.motor->GroundingStatus.FoundAnyGround);
    EXPECT_EQ(player.motor->GroundingStatus.IsStableOnGround, slope.stable);
    EXPECT_NEAR(Vec3::Angle(player.motor->GroundingStatus.GroundNormal, Vec3::up), slope.degrees, 1.0f);
    if (!slope.stable) {
        // Nothing holds it on a steep slope: it slides down.
        const float before = player.motor->TransientPosition.y;
        PhysicsSteps(10);
        EXPECT_LT(player.motor->TransientPosition.y, before - 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, MotorSlopeTest,
                         ::testing::Values(SlopeCase{0.0f, true}, SlopeCase{30.0f, true}, SlopeCase{55.0f, true},
                                           SlopeCase{65.0f, false}, SlopeCase{75.0f, false}));

TEST_F(MotorTest, AWallStopsTheCapsuleAndItSlidesAlong) {
    Floor();
    BoxCollider* wall = Box("Wall", Vector3(0, 1.5f, 3), Vector3(20, 3, 1));
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.controller->MoveVelocity = Vector3(2, 0, 4);
    // 60 steps are 1.2 s. Unhindered, the character would reach z = 4.8, so the wall must have
    // stopped it, while x has time to get to 2.4.
    PhysicsSteps(60);
    const Vector3 position = player.motor->TransientPosition;
    EXPECT_LE(position.z, 2.5f - 0.5f + 0.001f);  // the wall's face minus the radius
    // Shows that the character did reach the wall and did not stop early.
    EXPECT_GT(position.z, 1.9f);
    EXPECT_GT(position.x, 2.0f);  // kept moving along the wall
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    EXPECT_NEAR(player.motor->TransientPosition.y, 0.01f, 0.005f);
    ASSERT_FALSE(player.controller->MovementHits.empty());
    EXPECT_EQ(player.controller->MovementHits.back().get(), wall);
}

TEST_F(MotorTest, EveryObstructionOfAStepIsReported) {
    Floor();
    BoxCollider* left = Box("Left", Vector3(-1.05f, 1.5f, 0), Vector3(1, 3, 20));
    BoxCollider* front = Box("Front", Vector3(0, 1.5f, 1.05f), Vector3(20, 3, 1));
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    PhysicsSteps(2);
    player.controller->MovementHits.clear();
    // The faces are at x = -0.55 and z = 0.55, just 0.05 from the capsule. A step would move 0.2
    // along both axes, so the two boxes are met within the same step.
    player.controller->MoveVelocity = Vector3(-10, 0, 10);
    PhysicsSteps(1);
    const auto& hits = player.controller->MovementHits;
    EXPECT_NE(std::find(hits.begin(), hits.end(), Ref<Collider>(left)), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), Ref<Collider>(front)), hits.end());
    EXPECT_GE(player.motor->TransientPosition.x, -0.56f);
    EXPECT_LE(player.motor->TransientPosition.z, 0.56f);
}

TEST_F(MotorTest, AnIgnoredColliderIsPassedThrough) {
    Floor();
    BoxCollider* wall = Box("Wall", Vector3(0, 1.5f, 2), Vector3(20, 3, 0.5f));
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    // The wall fills z 1.75..2.25 and 50 steps cover 5 units, so passing z = 4 means going
    // straight through it. An ignored collider must not be reported as a hit either.
    player.controller->Ignored.emplace_back(wall);
    player.controller->MoveVelocity = Vector3(0, 0, 5);
    PhysicsSteps(50);
    EXPECT_GT(player.motor->TransientPosition.z, 4.0f);
    EXPECT_TRUE(player.controller->MovementHits.empty());
}

TEST_F(MotorTest, ForceUngroundSkipsGroundingForItsTime) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    // Without gravity the character stays at its resting height, so the floor remains in reach and
    // the timer alone explains the lost grounding.
    player.controller->ApplyGravity = false;
    PhysicsSteps(3);
    ASSERT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    player.motor->ForceUnground(0.1f);
    // 0.1 s is five steps of 0.02 s. The sixth step must find the ground again, so a change to the
    // step length or to when the timer counts down shows up here.
    for (int i = 0; i < 5; ++i) {
        PhysicsSteps(1);
        EXPECT_FALSE(player.motor->GroundingStatus.FoundAnyGround) << "step " << i;
    }
    PhysicsSteps(1);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
}

TEST_F(MotorTest, AJumpAfterForceUngroundLeavesTheGround) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    PhysicsSteps(3);
    bool jumped = false;
    // The hook runs inside the step. The flag limits it to one jump; without it the upward speed
    // would be set again on each step.
    player.controller->OnUpdateVelocity = [&](Vector3& velocity) {
        if (!jumped) {
            jumped = true;
            // Upward speed alone may not be enough, since stable ground within reach pulls the
            // character back. The release lasts five steps, by which time the jump should have
            // carried it out of reach.
            player.motor->ForceUnground(0.1f);
            velocity.y = 8.0f;
        }
    };
    PhysicsSteps(10);
    EXPECT_GT(player.motor->TransientPosition.y, 0.5f);
    EXPECT_FALSE(player.motor->GroundingStatus.FoundAnyGround);
}

TEST_F(MotorTest, StableGroundWithinReachIsSnappedTo) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    // With gravity off, snapping to the ground is what can bring the character down from 0.2.
    player.controller->ApplyGravity = false;
    PhysicsSteps(2);
    player.motor->SetPosition(Vector3(0, 0.2f, 0));
    // The new position can be read at once, before a step runs.
    EXPECT_FLOAT_EQ(player.motor->TransientPosition.y, 0.2f);
    PhysicsSteps(1);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    EXPECT_NEAR(player.motor->TransientPosition.y, 0.01f, 0.005f);
}

TEST_F(MotorTest, WithGroundSolvingOffNothingSnaps) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.controller->ApplyGravity = false;
    PhysicsSteps(2);
    // Same height as in the snapping test, but now the character must hang there unchanged.
    player.motor->SetGroundSolving(false);
    player.motor->SetPosition(Vector3(0, 0.2f, 0));
    PhysicsSteps(5);
    EXPECT_FALSE(player.motor->GroundingStatus.FoundAnyGround);
    EXPECT_FALSE(player.motor->GroundingStatus.IsStableOnGround);
    EXPECT_FLOAT_EQ(player.motor->TransientPosition.y, 0.2f);
    // One ground hit for each of the two settling steps, and none from the five after the switch.
    EXPECT_EQ(player.controller->GroundHits.size(), 2u);  // only from the steps before
}

TEST_F(MotorTest, AFastFallDoesNotPassThroughAThinFloor) {
    // The top face is at y = 0 and the box is 0.02 thick. At 80 units per second a step covers
    // 1.6, so testing end positions alone would miss the floor.
    Box("Thin", Vector3(0, -0.01f, 0), Vector3(10, 0.02f, 10));
    Character player = MakeCharacter(Vector3(0, 40, 0));
    player.controller->ApplyGravity = false;
    player.motor->BaseVelocity = Vector3(0, -80, 0);
    player.controller->OnUpdateVelocity = [&](Vector3& v) {
        // Restores the full speed if something reduces it on the way down. Below y = 1 the hook
        // leaves the velocity alone, so it does not work against the landing.
        if (!player.motor->GroundingStatus.FoundAnyGround && v.y > -80.0f && player.motor->TransientPosition.y > 1) {
            v.y = -80.0f;
        }
    };
    PhysicsSteps(60);
    EXPECT_GT(player.motor->TransientPosition.y, 0.0f);
    EXPECT_LT(player.motor->TransientPosition.y, 0.05f);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
}

TEST_F(MotorTest, ASmallOverlapIsResolved) {
    Floor();
    Box("Wall", Vector3(0, 1.5f, 1), Vector3(20, 3, 1));        // face at z = 0.5
    Character player = MakeCharacter(Vector3(0, 0.01f, 0.2f));  // capsule reaches z = 0.7
    PhysicsSteps(1);
    // Nothing asks the character to move, so overlap resolution must push it back by 0.2. The
    // lower bound catches a push that goes too far.
    EXPECT_LE(player.motor->TransientPosition.z, 0.0f + 0.001f);
    EXPECT_GT(player.motor->TransientPosition.z, -0.05f);
}

TEST_F(MotorTest, TeleportsAndWritingTheTransformMoveTheCharacter) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    PhysicsSteps(1);
    player.motor->SetPosition(Vector3(5, 0.01f, 5));
    // The transform follows SetPosition without a step.
    EXPECT_EQ(player.motor->transform().position(), Vector3(5, 0.01f, 5));
    player.motor->SetRotation(Quat::Euler(0, -90, 0));
    EXPECT_NEAR(player.motor->CharacterForward().x, -1.0f, 1e-5f);
    // A direct write to this field is checked on the transform after a step, and the transform
    // write below is checked on this field, so the two have to be matched in both directions.
    player.motor->TransientPosition = Vector3(-3, 0.01f, 0);
    PhysicsSteps(1);
    EXPECT_NEAR(player.motor->transform().position().x, -3.0f, 1e-4f);
    player.motor->transform().SetPosition(Vector3(7, 0.01f, 1));
    PhysicsSteps(1);
    EXPECT_NEAR(player.motor->TransientPosition.x, 7.0f, 1e-4f);
}

TEST_F(MotorTest, ADisabledMotorDoesNotSimulate) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    player.controller->MoveVelocity = Vector3(5, 0, 0);
    PhysicsSteps(2);
    player.motor->SetEnabled(false);
    // Cleared after disabling, so a call found later must come from a disabled motor.
    player.controller->Calls.clear();
    const Vector3 before = player.motor->TransientPosition;
    PhysicsSteps(5);
    EXPECT_TRUE(player.controller->Calls.empty());
    EXPECT_EQ(player.motor->TransientPosition, before);
}

TEST_F(MotorTest, CapsuleTopAndTangentFollowTheCharacter) {
    Character player = MakeCharacter(Vector3(0, 0, 0));
    EXPECT_NEAR(player.motor->CharacterTransformToCapsuleTop().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(player.motor->Capsule().radius(), 0.5f);
    // cross(n, cross(d, up)), normalised.
    const Vector3 n = Vec3::Normalize(Vector3(0, 1, -1));
    const Vector3 tangent = player.motor->GetDirectionTangentToSurface(Vector3(0, 0, 1), n);
    const Vector3 expected = Vec3::Normalize(glm::cross(n, glm::cross(Vector3(0, 0, 1), Vec3::up)));
    EXPECT_NEAR(Vec3::Distance(tangent, expected), 0.0f, 1e-5f);
    // A direction along up makes the inner cross product zero, so there is nothing to normalise
    // and the result must be zero.
    EXPECT_EQ(player.motor->GetDirectionTangentToSurface(Vec3::up, Vec3::up), Vec3::zero);
}

TEST_F(MotorTest, ADestroyedControllerIsNoLongerCalled) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    // Destroys the component and leaves the character's object in place. The motor must then
    // report a null controller and go on finding the ground without one; the pointer in player is
    // not used again.
    Destroy(player.controller);
    PhysicsSteps(3);
    EXPECT_EQ(player.motor->CharacterController(), nullptr);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
}

}  // namespace
