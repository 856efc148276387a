/*
 * Runs a climb in which the stick's forward value sets the vertical speed and also drains stamina.
 * OnStateUpdate samples the input, UpdateVelocity turns it into motion and passes it to
 * CountStamina, and CheckExit compares the stored stick value and the truss height cached on entry
 * with their limits. CheckExit also records which end was left, and OnStateExit uses that to place
 * the character. The truss must be set before entry. Speed bonus, map factor and unlimited stamina
 * outlast a single climb.
 */
#include "game/States/SimpleTrussClimb.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/States/ClimbSpeed.h"
#include "game/States/SpeedTrails.h"
#include "utilities/DebugLogger.h"
#include "utilities/UI/UINotify.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace {
// Compared with a squared length, so the stick counts as idle up to a deflection of about 0.032.
constexpr float kIdleStickSqr = 0.001f;
constexpr float kPushThreshold = 0.01f;
constexpr float kPullBackThreshold = -0.1f;
constexpr float kMinClimbSpeed = 0.1f;
constexpr float kTopStepForward = 0.2f;
constexpr float kTopLift = 0.01f;
}  // namespace

void SimpleTrussClimb::ShowNotice(const char* text) {
    if (UINotify* notify = UINotify::Instance.get()) {
        notify->Notify(text);
    }
}

void SimpleTrussClimb::SetSpeed(float multiplier) {
    m_climbSpeed = ClimbSpeed::WithBonus(m_baseClimbSpeed, multiplier, m_currentGlobalMultiplier);
    // The trails follow the speed without the map factor, so a change of that factor leaves them
    // as they are.
    SetTrails(m_baseClimbSpeed + multiplier);
}

void SimpleTrussClimb::SetCurrentGlobalMultiplier(float multiplier) {
    ClimbSpeed::Rescale(m_climbSpeed, m_currentGlobalMultiplier, multiplier, "SimpleTrussClimb");
}

void SimpleTrussClimb::SetUnlimitedStamina() {
    m_unlimitedStamina = true;
    // Overwrites the time left, so a second grant restarts the spell instead of extending it.
    // CountStamina does the countdown, so time spent off the truss does not use it up.
    m_currentTimeLimit = kUnlimitedStaminaSeconds;
    SetTired(false, true);
}

void SimpleTrussClimb::SetTired(bool isTired, bool notify) {
    // Either change of state restarts the rest timer here and the stamina count below, so the next
    // spell of rest or climbing is measured from zero.
    m_currentTiredTime = 0.0f;
    m_isTired = isTired;
    if (!isTired) {
        DebugLogger::Log("NOTIFYING");
    }
    if (notify) {
        ShowNotice(isTired ? NEED_TO_REST : RESTED);
    }
    m_currentStamina = 0.0f;
}

void SimpleTrussClimb::SetTrails(float speed) {
    SpeedTrails::Select(m_lightningTrails, m_currentLightningTrails, speed);
}

void SimpleTrussClimb::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    if (m_lightningParent) {
        m_lightningParent->SetActive(true);
    }
    // Starts the climb rested and without a notice.
    SetTired(false, false);
    m_onStateChanged.Invoke(true);
    // Dropped so that a jump request left from the last climb cannot end this one at once.
    _jumpRequested = false;
    // A value above the pull-back threshold, so standing at the foot does not count as leaving
    // before the first velocity update.
    m_debugCos = 1.0f;
    if (::Animator* target = animator()) {
        target->SetBool(IsClimbingParameter, true);
    }
    // A truss gone since the hit leaves no top to climb to: the first exit test then ends the climb.
    const BoxCollider* truss = m_currentTruss.get();
    m_trussHeight = truss ? truss->bounds().max().y : -std::numeric_limits<float>::infinity();
    if (ICharacterMotor* motor = Motor()) {
        motor->BaseVelocity = Vec3::zero;
    }
    _moveInputVector = InputHolder().moveInputVector;
    m_currentStamina = 0.0f;
    // Copied on entry, so a changed m_maxStamina counts from the next climb.
    m_currentTargetStamina = m_maxStamina;
    if (m_climbSpeed < kMinClimbSpeed) {
        ShowNotice(TOO_SLOW);
    }
}

void SimpleTrussClimb::OnStateUpdate(float /*dt*/) {
    KuboInputHolder& input = InputHolder();
    _moveInputVector = input.moveInputVector;
    if (input.JumpDown) {
        // The press is latched until the next entry and cleared in the shared input, so it is
        // acted on once.
        _jumpRequested = true;
        input.JumpDown = false;
    }
}

void SimpleTrussClimb::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SimpleTrussClimb::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void SimpleTrussClimb::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    // The stick's own forward value: the climb ignores where the camera looks.
    float z = _moveInputVector.z;
    m_debugCos = z;
    // The whole stick vector is tested, so a purely sideways push is not idle: it holds off
    // auto-climb and leaves z near 0.
    if (Vec3::SqrMagnitude(_moveInputVector) <= kIdleStickSqr) {
        m_debugCos = 0.0f;
        z = static_cast<float>(m_autoStateSpeed);
    }
    if (z > kPushThreshold && motor->GroundingStatus.FoundAnyGround) {
        // A grounded motor would hold the character to the floor and the climb could not start.
        // Pulling down skips this and keeps the ground contact that CheckExit needs at the foot.
        motor->ForceUnground(0.1f);
    }
    // Replaces the velocity outright, so gravity and earlier motion do not add up. When tired,
    // wings and map factor have no effect.
    currentVelocity = Vec3::up * z * (m_isTired ? kTiredSpeed : m_climbSpeed);
    CountStamina(z, deltaTime);
}

void SimpleTrussClimb::CountStamina(float z, float deltaTime) {
    // During the unlimited spell neither stamina nor rest is counted.
    if (m_unlimitedStamina) {
        m_currentTimeLimit -= deltaTime;
        if (m_currentTimeLimit <= 0.0f) {
            m_unlimitedStamina = false;
        }
        return;
    }
    if (m_isTired) {
        // Only hanging still or climbing down counts as rest; climbing up starts the rest over.
        if (z < kPushThreshold) {
            m_currentTiredTime += deltaTime;
            if (m_currentTiredTime >= kRestSeconds) {
                SetTired(false, true);
            }
        } else {
            m_currentTiredTime = 0.0f;
        }
        return;
    }
    // Weighted by the stick: a limit of 10 lasts 10 s at full push and 20 s at half. Climbing down
    // has a negative z and lowers the count.
    m_currentStamina += z * deltaTime;
    if (m_currentStamina >= m_currentTargetStamina) {
        // Raised before SetTired, so listeners still read isTired() as false.
        m_onTired.Invoke();
        SetTired(true, true);
    }
}

void SimpleTrussClimb::AfterCharacterUpdate(float /*deltaTime*/) {
    ::Animator* target = animator();
    if (target && Motor()) {
        target->SetFloat(VerticalSpeedParameter, Motor()->BaseVelocity.y);
    }
}

bool SimpleTrussClimb::CheckExit() {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return false;
    }
    // Tested before the ground check, because passing the top must count with nothing underfoot.
    if (motor->TransientPosition.y > m_trussHeight) {
        m_ladderState = LadderState::LEAVING_TOP;
        return true;
    }
    if (!motor->GroundingStatus.IsStableOnGround) {
        return false;
    }
    // Reads the stick value kept by UpdateVelocity; a pull of exactly -0.1 does not leave.
    if (m_debugCos < kPullBackThreshold) {
        DebugLogger::Log(fmt::format("{}", m_debugCos));
        m_ladderState = LadderState::LEAVING_BOTTOM;
        return true;
    }
    return false;
}

void SimpleTrussClimb::OnStateExit() {
    if (m_lightningParent) {
        m_lightningParent->SetActive(false);
    }
    ICharacterMotor* motor = Motor();
    if (_jumpRequested) {
        // The jump-off sets its own velocity; the ladder state may still say top from an earlier climb.
        if (motor) {
            motor->BaseVelocity = Vec3::zero;
        }
    } else if (m_ladderState == LadderState::LEAVING_TOP) {
        PlaceOnTrussTop();
    } else if (motor) {
        motor->BaseVelocity = Vec3::zero;
    }
    if (::Animator* target = animator()) {
        target->SetBool(IsClimbingParameter, false);
    }
    m_onStateChanged.Invoke(false);
    SetTired(false, false);
}

void SimpleTrussClimb::PlaceOnTrussTop() {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    const Vector3 forward = motor->CharacterForward();
    if (const BoxCollider* truss = m_currentTruss.get()) {
        const Vector3 position = motor->TransientPosition;
        Vector3 placed = position + forward * kTopStepForward;
        // The height comes from the truss, so overshoot in the last step does not matter: an
        // upright truss topping out at 5, with a level facing, places the character at 5.01.
        placed.y = truss->ClosestPoint(position).y + kTopLift + kTopStepForward * forward.y;
        motor->SetPosition(placed, true);
    }
    // The facing doubles as the exit velocity, carrying the character onward at 1 unit per second
    // even when the truss is gone.
    motor->BaseVelocity = forward;
}
