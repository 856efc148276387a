/*
 * Sets a straight running velocity once, on entry, and then leaves both velocity and rotation
 * alone. SetRunDirection must come before entry, because later changes of direction do not reach
 * the motor until the state is entered again.
 */
#include "game/States/SpaceRun.h"

#include "engine/animation/Animator.h"

// Flattening before normalizing keeps the speed independent of slope: (3, 4, 0) becomes (1, 0, 0).
void SpaceRun::SetRunDirection(const Vector3& dir) { m_runDir = Vec3::Normalize(Vec3::ProjectOnPlane(dir, Vec3::up)); }

void SpaceRun::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    if (ICharacterMotor* motor = Motor()) {
        motor->BaseVelocity = m_runDir * m_runSpeed;
    }
    if (::Animator* target = animator()) {
        target->SetBool("SpaceRunning", true);
        target->SetBool("Grounded", true);
    }
}

void SpaceRun::OnStateExit() {
    if (::Animator* target = animator()) {
        target->SetBool("SpaceRunning", false);
    }
}

void SpaceRun::OnStateUpdate(float /*dt*/) {}

void SpaceRun::AfterCharacterUpdate(float /*deltaTime*/) {}

void SpaceRun::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SpaceRun::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void SpaceRun::UpdateVelocity(Vector3& /*currentVelocity*/, float /*deltaTime*/) {}
