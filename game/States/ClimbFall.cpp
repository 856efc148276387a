/*
 * Drops the character by adding downward speed on each velocity update, and latches HitGround when
 * ground is reported. Entering clears that latch and the sideways motion before listeners run.
 */
#include "game/States/ClimbFall.h"

#include "engine/animation/Animator.h"

void ClimbFall::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    // Cleared before the events below, so the landing of an earlier fall cannot pass for one of
    // this fall.
    HitGround = false;
    if (::Animator* target = animator()) {
        target->SetBool(IsFallingParameter, true);
    }
    if (ICharacterMotor* motor = Motor()) {
        // Keeps the vertical speed, so a fall begun in mid-air carries on from it, and drops the
        // rest.
        motor->BaseVelocity = Vector3(0.0f, motor->BaseVelocity.y, 0.0f);
    }
    OnStateEnterEvent.Invoke();
    m_onStateChanged.Invoke(true);
}

void ClimbFall::OnStateExit() {
    if (::Animator* target = animator()) {
        target->SetBool(IsFallingParameter, false);
    }
    m_onStateChanged.Invoke(false);
}

void ClimbFall::OnStateUpdate(float /*dt*/) {}

void ClimbFall::AfterCharacterUpdate(float /*deltaTime*/) {}

void ClimbFall::BeforeCharacterUpdate(float /*deltaTime*/) {}

void ClimbFall::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void ClimbFall::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    // At 50, a fall from rest gains 5 units per second in 0.1 s.
    currentVelocity += Vec3::down * m_fallSpeed * deltaTime;
}

void ClimbFall::OnGroundHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                            HitStabilityReport& hitStabilityReport) {
    BaseMovementKuboState::OnGroundHit(hitCollider, hitNormal, hitPoint, hitStabilityReport);
    if (::Animator* target = animator()) {
        target->SetBool(GroundedParameter, true);
    }
    HitGround = true;
    OnGroundHitEvent.Invoke();
}
