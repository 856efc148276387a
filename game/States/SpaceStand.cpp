/*
 * Holds the character for a timed wait and then sets CanMove. Leaving the state moves the
 * character to the respawn point.
 */
#include "game/States/SpaceStand.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

void SpaceStand::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    m_currentRespawnTime = 0.0f;
    CanMove = false;
    if (::Animator* target = animator()) {
        target->SetFloat("PlanarSpeed", 0.0f);
    }
}

void SpaceStand::OnStateUpdate(float dt) {
    m_currentRespawnTime += dt;
    // A respawn time of 0 ends the wait at the first update, not on entry.
    if (m_currentRespawnTime >= m_respawnTime) {
        CanMove = true;
    }
}

void SpaceStand::OnStateExit() {
    ICharacterMotor* motor = Motor();
    // If the motor or the point is missing, the character stays where it is.
    if (const Transform* point = m_respawnPoint.get(); motor && point) {
        motor->TransientPosition = point->position();
    }
}

void SpaceStand::AfterCharacterUpdate(float /*deltaTime*/) {}

void SpaceStand::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SpaceStand::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void SpaceStand::UpdateVelocity(Vector3& /*currentVelocity*/, float /*deltaTime*/) {}
