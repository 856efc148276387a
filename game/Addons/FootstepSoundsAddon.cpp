/*
 * Drives two sounds separately: the jump sound comes from the walking state's event, the footstep
 * loop from polling the motor.
 */
#include "game/Addons/FootstepSoundsAddon.h"

#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/Debug.h"
#include "engine/physics/ICharacterMotor.h"
#include "utilities/Manager/AudioManager.h"

void FootstepSoundsAddon::Awake() {
    NormalMovement* movement = m_movement.get();
    // Failing here skips only the jump listener; CheckState tests the motor itself.
    if (!movement || !m_motor) {
        Debug::LogError("FootstepSoundsAddon: no walking state or motor set");
        return;
    }
    movement->OnJumpPerformed.AddListener(*this, [] {
        if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->PlayJumpSound();
        }
    });
}

void FootstepSoundsAddon::CheckState() {
    const ICharacterMotor* motor = m_motor.get();
    if (!motor) {
        return;
    }
    const Vector3& velocity = motor->BaseVelocity;
    // Vertical speed is left out. A planar velocity of (0.03, 0.03) gives 0.0018 and counts as
    // walking on stable ground, (0.02, 0.02) gives 0.0008 and does not.
    const bool walking =
        velocity.x * velocity.x + velocity.z * velocity.z > kWalkingSqrSpeed && motor->GroundingStatus.IsStableOnGround;
    if (walking == m_currentState) {
        return;
    }
    m_currentState = walking;
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->SetFootStepSound(walking);
    }
}
