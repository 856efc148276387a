/*
 * Launches the character upward once on entry, then pulls it back and down on each velocity update
 * while the rotation eases round to the same backward direction. OnStateEnter fixes that
 * direction, so it must run before either update.
 */
#include "game/States/ClimbJump.h"

#include "engine/animation/Animator.h"
#include "game/States/Facing.h"
#include "utilities/Manager/AudioManager.h"

#include <cmath>

void ClimbJump::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayJumpSound();
    }
    ICharacterMotor* motor = Motor();
    if (motor) {
        // Taken once, before any turning: recomputed from the live facing, it would swing round
        // with the character.
        m_reverseDirection = -motor->CharacterForward();
        motor->BaseVelocity = Vec3::up * m_jumpUpSpeed;
    }
    if (::Animator* target = animator()) {
        target->SetBool("Grounded", false);
    }
}

void ClimbJump::OnStateExit() {}

void ClimbJump::OnStateUpdate(float /*dt*/) {}

void ClimbJump::AfterCharacterUpdate(float /*deltaTime*/) {}

void ClimbJump::BeforeCharacterUpdate(float /*deltaTime*/) {}

void ClimbJump::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    // Exponential easing keeps the turn independent of the frame rate: at 15 and 0.02 s, t is
    // about 0.26.
    const float t = 1.0f - std::exp(-m_turnSpeed * deltaTime);
    const Vector3 facing =
        Vec3::Normalize(Facing::TurnToward(motor->CharacterForward(), m_reverseDirection, motor->CharacterUp(), t));
    currentRotation = Quat::LookRotation(facing, motor->CharacterUp());
}

void ClimbJump::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    // With the defaults the rise ends after 0.1 s, about 0.15 units up.
    currentVelocity += (Vec3::down * m_fallSpeed + m_reverseDirection * m_jumpOutSpeed) * deltaTime;
}
