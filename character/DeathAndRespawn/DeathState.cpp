#include "character/DeathAndRespawn/DeathState.h"

#include "engine/physics/CapsuleCollider.h"

void DeathState::AfterCharacterUpdate(float /*deltaTime*/) {}
void DeathState::BeforeCharacterUpdate(float /*deltaTime*/) {}
void DeathState::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}
void DeathState::UpdateVelocity(Vector3& /*currentVelocity*/, float /*deltaTime*/) {}

void DeathState::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    SetBodyEnabled(false);
    // The run that carried the character into the kill zone must not carry it back in after the respawn.
    if (ICharacterMotor* motor = Motor()) {
        motor->BaseVelocity = Vec3::zero;
    }
    m_currentRespawnTime = 0.0f;
}

void DeathState::OnStateExit() { SetBodyEnabled(true); }

void DeathState::OnStateUpdate(float dt) {
    m_currentRespawnTime += dt;
    if (m_currentRespawnTime >= m_respawnTime) {
        OnDeathStateComplete.Invoke();
    }
}

void DeathState::SetBodyEnabled(bool enabled) {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    motor->SetEnabled(enabled);
    motor->Capsule().SetEnabled(enabled);
}
