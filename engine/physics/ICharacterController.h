#pragma once
// What a character motor calls back during its physics step (the movement states implement it).
//
// Per step the motor calls, in this order: BeforeCharacterUpdate; OnGroundHit for each ground
// contact of the ground probe; PostGroundingUpdate; UpdateRotation; UpdateVelocity; during the
// move, IsColliderValidForCollisions for each collider met and, per obstruction,
// ProcessHitStabilityReport then OnMovementHit; OnDiscreteCollisionDetected for each overlap when
// the motor's discrete collision events are on; AfterCharacterUpdate. deltaTime is the step's length.
// Collider pointers are never null and stay valid for the rest of the frame.

#include "engine/math/Math.h"
#include "engine/physics/HitStabilityReport.h"

class Collider;

class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    // currentRotation comes in as the motor's rotation; what is left in it becomes the new one.
    virtual void UpdateRotation(Quaternion& currentRotation, float deltaTime) = 0;
    // currentVelocity comes in as the motor's base velocity; what is left in it becomes the new one.
    virtual void UpdateVelocity(Vector3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float deltaTime) = 0;
    virtual void PostGroundingUpdate(float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;
    // False makes the motor pass through coll.
    virtual bool IsColliderValidForCollisions(Collider* coll) = 0;
    virtual void OnGroundHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                             HitStabilityReport& hitStabilityReport) = 0;
    virtual void OnMovementHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                               HitStabilityReport& hitStabilityReport) = 0;
    // May change the report before OnMovementHit receives it.
    virtual void ProcessHitStabilityReport(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                                           const Vector3& atCharacterPosition, const Quaternion& atCharacterRotation,
                                           HitStabilityReport& hitStabilityReport) = 0;
    virtual void OnDiscreteCollisionDetected(Collider* hitCollider) = 0;
};
