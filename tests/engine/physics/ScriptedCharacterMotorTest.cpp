/*
 * Checks a motor that does no collision detection of its own in these tests but replays hits a
 * test has queued. During a step it drives the controller through the callback sequence, moves by
 * the velocity the controller returns and writes the pose to the transform. It also keeps a list
 * of the calls made on it from outside, separate from the controller's list.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/ScriptedCharacterMotor.h"

namespace {

using ScriptedCharacterMotorTest = PhysicsTest;

TEST_F(ScriptedCharacterMotorTest, RunsTheCallbacksInTheMotorsOrderWithScriptedHits) {
    BoxCollider* wall = Box("Wall", Vector3(0, 0, 10), Vector3(1, 1, 1));
    GameObject* object = GameObject::Create("Player");
    auto* motor = object->AddComponent<ScriptedCharacterMotor>();
    auto* controller = object->AddComponent<WalkerController>(*motor);
    motor->SetCharacterController(controller);
    motor->SetDiscreteCollisionEvents(true);
    // Grounding is scripted too. Marked as stable, it sends the controller down its walking
    // branch, so no gravity is added.
    motor->GroundingStatus.FoundAnyGround = motor->GroundingStatus.IsStableOnGround = true;
    motor->GroundHits.push_back({wall});
    // The same wall is queued twice to show that hits are not merged: the validity check, the
    // stability report and the movement hit appear once for each entry. The ground hit brings
    // neither of the first two with it.
    motor->MovementHits.push_back({wall});
    motor->MovementHits.push_back({wall});
    motor->DiscreteCollisions.emplace_back(wall);
    controller->MoveVelocity = Vector3(0, 0, 2);
    PhysicsSteps(1);

    EXPECT_EQ(controller->Calls,
              (std::vector<std::string>{"BeforeCharacterUpdate", "OnGroundHit", "PostGroundingUpdate", "UpdateRotation",
                                        "UpdateVelocity", "IsColliderValidForCollisions", "ProcessHitStabilityReport",
                                        "OnMovementHit", "IsColliderValidForCollisions", "ProcessHitStabilityReport",
                                        "OnMovementHit", "OnDiscreteCollisionDetected", "AfterCharacterUpdate"}));
    EXPECT_EQ(motor->steps(), 1);
    // One step moves the motor by 2 * 0.02 = 0.04, and the transform has the same value by the end
    // of the frame.
    EXPECT_NEAR(motor->TransientPosition.z, 0.04f, 1e-5f);
    EXPECT_NEAR(object->transform().position().z, 0.04f, 1e-5f);

    controller->Calls.clear();
    PhysicsSteps(1);  // movement hits were for one step only; ground hits stay
    EXPECT_EQ(std::count(controller->Calls.begin(), controller->Calls.end(), "OnMovementHit"), 0);
    EXPECT_EQ(std::count(controller->Calls.begin(), controller->Calls.end(), "OnGroundHit"), 1);
}

TEST_F(ScriptedCharacterMotorTest, RecordsTeleportsAndUngrounding) {
    GameObject* object = GameObject::Create("Player");
    auto* motor = object->AddComponent<ScriptedCharacterMotor>();
    motor->ForceUnground(0.1f);
    motor->SetPosition(Vector3(1, 2, 3));
    motor->SetRotation(Quat::Euler(0, 90, 0));
    // The calls are logged in order, with the time given to ForceUnground as part of its entry.
    EXPECT_EQ(motor->Calls, (std::vector<std::string>{"ForceUnground 0.1", "SetPosition", "SetRotation"}));
    EXPECT_EQ(motor->TransientPosition, Vector3(1, 2, 3));
    // Turning 90 degrees about y takes the forward direction from +z to +x.
    EXPECT_NEAR(motor->CharacterForward().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(motor->mustUngroundTime(), 0.1f);
    PhysicsSteps(1);  // no controller: the pose holds
    EXPECT_EQ(object->transform().position(), Vector3(1, 2, 3));
}

}  // namespace
