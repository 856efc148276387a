/*
 * Launches the character along its current heading, then lets it fly under gravity. Entry sets the
 * launch velocity, and UpdateVelocity adds gravity while UpdateHorizontal measures the forward
 * stretch. Two flags take the stretch through its phases: flying, one shortened step, one step
 * that clears the horizontal speed, and then vertical motion alone.
 */
#include "game/States/SpaceJump.h"

#include "engine/animation/Animator.h"

void SpaceJump::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    m_currentJumpSpeed = m_jumpUpSpeed;
    if (ICharacterMotor* motor = Motor()) {
        // The heading comes from the velocity the character already has, so that must be set
        // before entry. The vertical part is overwritten after scaling, which makes the upward
        // speed exactly m_jumpUpSpeed.
        Vector3 velocity = Vec3::Normalize(motor->BaseVelocity) * kLaunchSpeed;
        velocity.y = m_currentJumpSpeed;
        motor->BaseVelocity = velocity;
    }
    if (::Animator* target = animator()) {
        target->SetBool("Grounded", false);
    }
    m_updateHorizontal = true;
    m_stopHorizontal = false;
    m_timeLimit = 0.0f;
    // Raised last, so listeners find the launch velocity and the counters already set.
    OnStateChanged.Invoke(true);
}

void SpaceJump::OnStateExit() { OnStateChanged.Invoke(false); }

void SpaceJump::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    currentVelocity += Vec3::up * m_gravity * deltaTime;
    UpdateHorizontal(currentVelocity, deltaTime);
}

void SpaceJump::UpdateHorizontal(Vector3& velocity, float deltaTime) {
    // Checked first because this flag is set by the previous update's shortened step, whose
    // velocity still has to be used for that step.
    if (m_stopHorizontal) {
        velocity.x = 0.0f;
        velocity.z = 0.0f;
        m_stopHorizontal = false;
        return;
    }
    if (!m_updateHorizontal) {
        return;
    }
    // Distance is counted as speed times time, not read from the position. At speed 60 and steps
    // of 0.02 each step is 1.2, so twelve steps cover 14.4; the thirteenth has 0.6 left, gets a
    // share of 0.5 and flies at 30.
    const float step = Vec3::Magnitude(Vector3(velocity.x, 0.0f, velocity.z)) * deltaTime;
    const float remaining = kLaunchDistance - m_timeLimit;
    if (step < remaining) {
        m_timeLimit += step;
        return;
    }
    // Zeroing the speed in the step that reaches the length would leave up to one step short of it.
    const float share = step > 0.0f ? remaining / step : 0.0f;
    velocity.x *= share;
    velocity.z *= share;
    m_timeLimit = kLaunchDistance;
    m_updateHorizontal = false;
    m_stopHorizontal = true;
}

void SpaceJump::OnStateUpdate(float /*dt*/) {}

void SpaceJump::AfterCharacterUpdate(float /*deltaTime*/) {}

void SpaceJump::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SpaceJump::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}
