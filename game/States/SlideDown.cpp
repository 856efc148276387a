/*
 * Slides the character along a fixed direction, gaining speed until it reaches the landing height.
 * Entry clears the speed and the landing test's memory, UpdateVelocity builds up the speed, and
 * IsDoneSliding reports the end. OnStateExit then corrects the height and gives ground solving
 * back to the motor.
 */
#include "game/States/SlideDown.h"

#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>

void SlideDown::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    ICharacterMotor* motor = Motor();
    if (motor) {
        motor->BaseVelocity = Vec3::zero;
    }
    m_onStateChanged.Invoke(true);
    if (motor) {
        // Faces world +X. UpdateRotation is empty, so this state does not turn the character
        // again.
        motor->SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f), true);
    }
    if (::Animator* target = animator()) {
        target->SetBool("IsSliding", true);
    }
    if (motor) {
        motor->SetGroundSolving(false);
    }
    // Without this reset a second slide would start at the final speed of the one before.
    m_currentFallSpeed = 0.0f;
    // Nothing tested yet: the slider counts as coming from above, so a slide that begins at or below the
    // landing height ends at its first test instead of never.
    m_lastTestedHeight = std::numeric_limits<float>::infinity();
}

void SlideDown::OnStateUpdate(float /*dt*/) {}

void SlideDown::AfterCharacterUpdate(float /*deltaTime*/) {}

void SlideDown::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SlideDown::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void SlideDown::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    // With the default growth of 50 and steps of 0.02, each update adds 1, so half a second gives
    // a speed of 25. The direction is not normalized here, so its length scales the result.
    m_currentFallSpeed += m_fallSpeed * deltaTime;
    currentVelocity = m_slideDir * m_currentFallSpeed;
}

bool SlideDown::IsDoneSliding() {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return false;
    }
    const float height = motor->TransientPosition.y;
    const float landing = m_arrivePos.y;
    const bool within = std::fabs(height - landing) < kLandingWindow;
    // With the landing at 2.0, a slider tested at 2.3 and then at 1.8 misses the window both
    // times, but this comparison catches it. The stored height must be overwritten after this
    // line, not before.
    const bool crossed = m_lastTestedHeight > landing && height <= landing;
    m_lastTestedHeight = height;
    return within || crossed;
}

void SlideDown::OnStateExit() {
    ICharacterMotor* motor = Motor();
    if (motor) {
        // Corrects the overshoot or shortfall of the last step in height alone; x and z stay where
        // the slide ended.
        motor->TransientPosition.y = m_arrivePos.y;
    }
    m_onStateChanged.Invoke(false);
    if (motor) {
        motor->SetGroundSolving(true);
    }
    if (::Animator* target = animator()) {
        target->SetBool("IsSliding", false);
    }
    if (motor) {
        motor->BaseVelocity = Vec3::zero;
    }
}
