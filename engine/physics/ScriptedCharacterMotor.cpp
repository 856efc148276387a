/*
 * Drives a character controller through one step with no collision queries, feeding it hits queued
 * beforehand. The overrides log the call and then hand over to the base motor, so its state
 * changes as usual. Simulate takes in outside moves first, lets the controller set velocity, then
 * replays hits and writes the pose last.
 */
#include "engine/physics/ScriptedCharacterMotor.h"

#include "engine/physics/Collider.h"

#include <fmt/format.h>

void ScriptedCharacterMotor::ForceUnground(float time) {
    Calls.push_back(fmt::format("ForceUnground {}", time));
    ICharacterMotor::ForceUnground(time);
}

void ScriptedCharacterMotor::SetPosition(const Vector3& position, bool bypassInterpolation) {
    Calls.emplace_back("SetPosition");
    ICharacterMotor::SetPosition(position, bypassInterpolation);
}

void ScriptedCharacterMotor::SetRotation(const Quaternion& rotation, bool bypassInterpolation) {
    Calls.emplace_back("SetRotation");
    ICharacterMotor::SetRotation(rotation, bypassInterpolation);
}

void ScriptedCharacterMotor::Simulate(float deltaTime) {
    ++m_steps;
    AdoptExternalMoves();
    ConsumeUngroundTime(deltaTime);
    // Without a controller the queued hits stay queued, while the step still counts and the pose
    // is written.
    ICharacterController* controller = CharacterController();
    if (!controller) {
        WritePose();
        return;
    }
    controller->BeforeCharacterUpdate(deltaTime);
    for (ScriptedHit& hit : GroundHits) {
        if (hit.collider) {
            controller->OnGroundHit(hit.collider.get(), hit.normal, hit.point, hit.report);
        }
    }
    UpdateFromController(*controller, deltaTime);
    // Runs after the controller has updated, so this step's velocity counts: 2 units per second
    // over 0.5 s moves 1 unit.
    if (IntegrateVelocity) {
        TransientPosition += BaseVelocity * deltaTime;
    }
    // Emptied before the callbacks run, so a hit queued from inside one waits for the next step.
    std::vector<ScriptedHit> hits = std::move(MovementHits);
    MovementHits.clear();
    for (ScriptedHit& hit : hits) {
        if (hit.collider && controller->IsColliderValidForCollisions(hit.collider.get())) {
            controller->ProcessHitStabilityReport(hit.collider.get(), hit.normal, hit.point, TransientPosition,
                                                  m_transientRotation, hit.report);
            controller->OnMovementHit(hit.collider.get(), hit.normal, hit.point, hit.report);
        }
    }
    // Taken even when discrete events are off, so those entries are dropped rather than delivered
    // later.
    std::vector<Ref<Collider>> overlaps = std::move(DiscreteCollisions);
    DiscreteCollisions.clear();
    if (discreteCollisionEvents()) {
        for (const Ref<Collider>& collider : overlaps) {
            if (collider) {
                controller->OnDiscreteCollisionDetected(collider.get());
            }
        }
    }
    controller->AfterCharacterUpdate(deltaTime);
    WritePose();
}
