/*
 * Moves the character up or down a straight slope from stick input and drains stamina while it
 * climbs. UpdateVelocity turns the stick, or auto-climb when the stick is idle, into one signed
 * drive value; that value sets the speed, feeds UseStamina and is cached for UpdateRotation. Entry
 * switches the motor's ground solving and the entry trigger off, and OnStateExit switches both
 * back on, so the two must stay paired. IsAtTop is the exit test and also moves the character, so
 * it belongs before OnStateExit.
 */
#include "game/States/SlideClimb.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/States/ClimbSpeed.h"
#include "game/States/Facing.h"
#include "game/States/SpeedTrails.h"
#include "utilities/DebugLogger.h"
#include "utilities/UI/UINotify.h"

#include <algorithm>
#include <cmath>

namespace {
// Stick values this close to 0 count as idle (auto-climb then decides).
constexpr float kIdleStick = 0.1f;
// The foot exit needs the stick strictly below this, so an idle stick at the foot does not end the
// climb.
constexpr float kPullBack = -0.1f;
constexpr float kMinClimbSpeed = 0.1f;
// Decay rate per second of the turn in UpdateRotation; a larger value turns faster.
constexpr float kTurnSharpness = 20.0f;
// The top exit steps onto the platform behind the slope's top, the foot exit onto the ground in front of it.
constexpr float kTopStepBack = 2.0f;
constexpr float kTopLift = 0.5f;
// Serves twice: at or below this height the climb counts as being at the foot, and the foot exit
// places the character at this same height.
constexpr float kFootHeight = 0.02f;
constexpr float kFootStepOut = 3.0f;
}  // namespace

void SlideClimb::SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The climb speed includes the global multiplier, but the trails are chosen from the base speed
// plus the bonus alone. A base of 4 with a bonus of 8 selects the trail for 12, whatever the
// global factor is.
void SlideClimb::SetSpeed(float multiplier) {
    m_climbSpeed = ClimbSpeed::WithBonus(m_baseClimbSpeed, multiplier, m_currentGlobalMultiplier);
    SetTrails(m_baseClimbSpeed + multiplier);
}

// Adjusts the stored climb speed from the old factor to the new one, so the bonus from the last
// SetSpeed need not be known here. The trails are left alone because they do not depend on this
// factor.
void SlideClimb::SetCurrentGlobalMultiplier(float multiplier) {
    ClimbSpeed::Rescale(m_climbSpeed, m_currentGlobalMultiplier, multiplier, "SlideClimb");
}

// Restarts the countdown at the full time; a second call does not add to what is left. The time
// runs down in UseStamina, so it passes only while this state updates its velocity, and entering
// or leaving the climb does not reset it.
void SlideClimb::SetUnlimitedStamina() {
    m_unlimitedStamina = true;
    m_currentTimeLimit = kUnlimitedStaminaSeconds;
    SetTired(false, false);
}

// Sets the flag and the stamina together so they cannot disagree. It does not raise the tired
// event; UseStamina does that when the stamina runs out.
void SlideClimb::SetTired(bool isTired, bool /*notify*/) {
    m_isTired = isTired;
    if (!isTired) {
        DebugLogger::Log("NOTIFYING");
    }
    m_currentStamina = isTired ? 0.0f : m_maxStamina;
}

void SlideClimb::SetTrails(float speed) { SpeedTrails::Select(m_lightningTrails, m_currentLightningTrails, speed); }

void SlideClimb::SetBar(float fill) {
    if (Image* image = m_staminaImage.get()) {
        image->SetFillAmount(fill);
    }
}

void SlideClimb::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    SetTired(false, false);
    m_onStateChanged.Invoke(true);
    SetShown(m_lightningParent, true);
    _moveInputVector = InputHolder().moveInputVector;
    m_currentStamina = m_maxStamina;
    SetBar(1.0f);
    SetShown(m_staminaParent, true);
    // This is just a message: the climb still starts, at whatever speed is stored.
    if (m_climbSpeed < kMinClimbSpeed) {
        if (UINotify* notify = UINotify::Instance.get()) {
            notify->Notify(TOO_SLOW);
        }
    }
    if (ICharacterMotor* motor = Motor()) {
        // The slope is no ground to stand on: the climb carries the character along it.
        motor->SetGroundSolving(false);
        motor->ForceUnground(0.1f);
        // A yaw of -90 faces world -X, the heading UpdateRotation also turns to when climbing up.
        motor->SetRotation(Quat::Euler(0.0f, -90.0f, 0.0f), true);
    }
    if (::Animator* target = animator()) {
        target->SetBool("Grounded", true);
    }
    // The trigger stays off for the whole climb; OnStateExit enables it again.
    if (Collider* trigger = m_triggerEnterColl.get()) {
        trigger->SetEnabled(false);
    }
}

void SlideClimb::OnStateUpdate(float /*dt*/) { _moveInputVector = InputHolder().moveInputVector; }

void SlideClimb::BeforeCharacterUpdate(float /*deltaTime*/) {}

void SlideClimb::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    float z = _moveInputVector.z;
    // Auto-climb supplies 1 when on and 0 when off. A stick at 0.05 with auto on therefore climbs
    // at full drive, while a stick at -0.5 overrides auto and climbs down.
    if (std::fabs(z) <= kIdleStick) {
        z = static_cast<float>(m_autoStateSpeed);
    }
    m_cachedVel = z;
    // The velocity is replaced, not added to, so nothing builds up between updates. With the
    // default direction, a drive of 1 and a climb speed of 4 it is about (-3.46, 2, 0); when
    // tired, kTiredSpeed takes the place of the climb speed.
    currentVelocity = m_climbDir * (z * (m_isTired ? kTiredSpeed : m_climbSpeed));
    UseStamina(z, deltaTime);
}

// Stamina is spent in drive times seconds: a maximum of 10 lasts 10 seconds at full drive and 20
// at half. Climb speed does not change the cost.
void SlideClimb::UseStamina(float z, float deltaTime) {
    if (m_unlimitedStamina) {
        m_currentTimeLimit -= deltaTime;
        if (m_currentTimeLimit <= 0.0f) {
            m_unlimitedStamina = false;
        }
        return;
    }
    if (m_isTired) {
        return;
    }
    // Climbing down the slope costs nothing.
    m_currentStamina -= std::max(z, 0.0f) * deltaTime;
    SetBar(m_maxStamina > 0.0f ? m_currentStamina / m_maxStamina : 0.0f);
    // The early return for a tired climber keeps this event to one per exhaustion, until
    // SetTired(false) refills the stamina. With a maximum of 0 the first update that gets here
    // already tires the character.
    if (m_currentStamina <= 0.0f) {
        m_onTired.Invoke();
        m_isTired = true;
        m_currentStamina = 0.0f;
    }
}

void SlideClimb::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    if (std::fabs(m_cachedVel) > kIdleStick) {
        // Up the slope faces world -X, down it +X.
        const Vector3 target = m_cachedVel > 0.0f ? Vec3::left : Vec3::right;
        // The exponential makes the turn independent of frame length: a step of 0.05 gives about
        // 0.63, and two steps of 0.025 leave the same remainder as that single one.
        const float t = 1.0f - std::exp(-kTurnSharpness * deltaTime);
        const Vector3 facing =
            Vec3::Normalize(Facing::TurnToward(motor->CharacterForward(), target, motor->CharacterUp(), t));
        // A zero vector has no heading to look along, so the old rotation is kept in that case.
        if (Vec3::SqrMagnitude(facing) > 0.0f) {
            currentRotation = Quat::LookRotation(facing, motor->CharacterUp());
        }
    }
    // Turns the character's own up axis back onto world up, which removes any tilt. It also runs
    // when the drive is idle.
    currentRotation = Quat::FromToRotation(Quat::Rotate(currentRotation, Vec3::up), Vec3::up) * currentRotation;
}

void SlideClimb::AfterCharacterUpdate(float /*deltaTime*/) {
    ::Animator* target = animator();
    if (target && Motor()) {
        // Going up the slope has a negative x velocity, so the absolute value gives the animator
        // the same speed in both directions.
        target->SetFloat(PlanarSpeedParameter, std::fabs(Motor()->BaseVelocity.x));
    }
}

// Not a pure query: a true answer has already moved the character, so it should lead straight to
// leaving the state. With the top at 12, a character at x -20 and height 12.3 is put at x -22 and
// height 12.5.
bool SlideClimb::IsAtTop() {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return false;
    }
    const Vector3 position = motor->TransientPosition;
    if (position.y >= m_topPos) {
        motor->TransientPosition = Vector3(position.x - kTopStepBack, m_topPos + kTopLift, position.z);
        return true;
    }
    // A climb starts near the foot, so height alone would end it at once; pulling back is required
    // too. This reads the raw stick, not the drive value that auto-climb may have replaced.
    if (position.y <= kFootHeight && _moveInputVector.z < kPullBack) {
        motor->SetPosition(Vector3(position.x + kFootStepOut, kFootHeight, position.z), true);
        return true;
    }
    return false;
}

void SlideClimb::OnStateExit() {
    m_onStateChanged.Invoke(false);
    if (::Animator* target = animator()) {
        target->SetBool("Grounded", true);
    }
    SetShown(m_lightningParent, false);
    if (ICharacterMotor* motor = Motor()) {
        // Clears the climb velocity so that it is not carried into the next state.
        motor->BaseVelocity = Vec3::zero;
        motor->SetGroundSolving(true);
    }
    SetShown(m_staminaParent, false);
    SetTired(false, false);
    if (Collider* trigger = m_triggerEnterColl.get()) {
        trigger->SetEnabled(true);
    }
}
