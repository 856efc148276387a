/*
 * Turns the blackboard's stick and jump input into the motor's rotation and velocity. The state
 * update stores the input, and the physics callbacks use it later, so a jump press is kept as a
 * request until a step grants it or it expires. Within a step, velocity is built from ground or
 * air movement, then the jump, then outside pushes. The closing callback settles the jump timers
 * and feeds the animator.
 */
#include "character/StateMachine/States/NormalMovement.h"

#include "engine/animation/Animator.h"

#include <cmath>

namespace {
// 1 - e^(-sharpness * dt): the share of the gap a sharpness closes in one step, whatever the step length.
float SharpnessFactor(float sharpness, float deltaTime) { return 1.0f - std::exp(-sharpness * deltaTime); }
}  // namespace

void NormalMovement::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    // The physics steps before this state's first update must not replay the stick of its last visit
    // (after a respawn that push would walk the character straight back into what killed it).
    _moveInputVector = MoveInputInCameraFrame();
    // A zero look direction fails the length test in UpdateRotation, so the character keeps its
    // facing until the first UpdateInput.
    _lookInputVector = Vec3::zero;
}

void NormalMovement::OnStateExit() {}

void NormalMovement::OnStateUpdate(float /*dt*/) { UpdateInput(); }

// Calls made between two velocity updates add up, and the sum is applied in one go.
void NormalMovement::AddVelocity(const Vector3& velocity) { _internalVelocityAdd += velocity; }

void NormalMovement::UpdateInput() {
    _moveInputVector = MoveInputInCameraFrame();
    KuboInputHolder& input = InputHolder();

    if (OrientationMethod == ::OrientationMethod::TowardsMovement) {
        // Normalizing lets a light push turn the character too: a stick of length 0.2 has a
        // squared length of 0.04, under the 0.1 that UpdateRotation asks for, but as a unit vector
        // it passes.
        _lookInputVector = Vec3::Normalize(_moveInputVector);
    } else {
        _lookInputVector = input.ExternalPlanarDirection;
    }

    if (input.JumpDown) {
        _timeSinceJumpRequested = 0.0f;
        _jumpRequested = true;
        // Clearing the shared flag makes one press count once; left set, it would renew the
        // request and restart its timer on every update.
        input.JumpDown = false;
    }
}

void NormalMovement::BeforeCharacterUpdate(float /*deltaTime*/) {
    if (::Animator* target = animator(); target && Motor()) {
        target->SetBool(IsGroundedParameter, Motor()->GroundingStatus.IsStableOnGround);
    }
}

void NormalMovement::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    // The test is on squared length, so look vectors shorter than about 0.32 leave the facing
    // alone.
    if (Vec3::SqrMagnitude(_lookInputVector) > 0.1f && OrientationSharpness > 0.0f) {
        const Vector3 smoothedLook = Vec3::Normalize(
            Vec3::Slerp(motor->CharacterForward(), _lookInputVector, SharpnessFactor(OrientationSharpness, deltaTime)));
        currentRotation = Quat::LookRotation(smoothedLook, motor->CharacterUp());
    }
    // This second turn pulls the character's up axis back toward world up, and it runs even when
    // there is no look direction.
    const Vector3 currentUp = Quat::Rotate(currentRotation, Vec3::up);
    const Vector3 smoothedUp = Vec3::Slerp(currentUp, Vec3::up, SharpnessFactor(BonusOrientationSharpness, deltaTime));
    currentRotation = Quat::FromToRotation(currentUp, smoothedUp) * currentRotation;
}

void NormalMovement::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    if (motor->GroundingStatus.IsStableOnGround) {
        UpdateStableVelocity(currentVelocity, deltaTime);
    } else {
        UpdateAirVelocity(currentVelocity, deltaTime);
    }
    // The jump cancels existing vertical speed, so outside pushes are added after it; added
    // earlier, their upward part would be lost on a jump.
    UpdateJump(currentVelocity, deltaTime);
    if (_internalVelocityAdd != Vec3::zero) {
        currentVelocity += _internalVelocityAdd;
        _internalVelocityAdd = Vec3::zero;
    }
}

void NormalMovement::UpdateStableVelocity(Vector3& velocity, float deltaTime) const {
    const ICharacterMotor& motor = *Motor();
    const Vector3 groundNormal = motor.GroundingStatus.GroundNormal;
    // Speed is measured before the turn onto the surface, so a change of slope redirects the
    // motion without slowing it.
    const float speed = Vec3::Magnitude(velocity);
    velocity = motor.GetDirectionTangentToSurface(velocity, groundNormal) * speed;

    // The two cross products tilt the stick's heading into the ground plane. The stick's length
    // then sets the speed, so a half push aims for 5 at the default maximum of 10, uphill or down.
    const Vector3 inputRight = Vec3::Cross(_moveInputVector, motor.CharacterUp());
    const Vector3 target =
        Vec3::Normalize(Vec3::Cross(groundNormal, inputRight)) * Vec3::Magnitude(_moveInputVector) * MaxStableMoveSpeed;
    velocity = Vec3::Lerp(velocity, target, SharpnessFactor(StableMovementSharpness, deltaTime));
}

void NormalMovement::UpdateAirVelocity(Vector3& velocity, float deltaTime) const {
    const ICharacterMotor& motor = *Motor();
    const Vector3 up = motor.CharacterUp();
    if (Vec3::SqrMagnitude(_moveInputVector) > 0.0f) {
        Vector3 added = _moveInputVector * AirAccelerationSpeed * deltaTime;
        const Vector3 planar = Vec3::ProjectOnPlane(velocity, up);
        // Below the limit, steering is trimmed to reach it exactly: at 14.9 with 0.3 added
        // straight ahead, only 0.1 is kept. Above it, for example after an outside push, steering
        // may turn or brake but not add forward speed.
        if (Vec3::Magnitude(planar) < MaxAirMoveSpeed) {
            added = Vec3::ClampMagnitude(planar + added, MaxAirMoveSpeed) - planar;
        } else if (Vec3::Dot(planar, added) > 0.0f) {
            added = Vec3::ProjectOnPlane(added, Vec3::Normalize(planar));
        }
        // Steering must not carry the character up a slope it cannot stand on.
        if (motor.GroundingStatus.FoundAnyGround && Vec3::Dot(velocity + added, added) > 0.0f) {
            // This normal is the horizontal part of the ground normal, so the projection keeps
            // only steering across the slope.
            const Vector3 obstructionNormal =
                Vec3::Normalize(Vec3::Cross(Vec3::Cross(up, motor.GroundingStatus.GroundNormal), up));
            added = Vec3::ProjectOnPlane(added, obstructionNormal);
        }
        velocity += added;
    }
    velocity += Gravity * deltaTime;
    // Dividing keeps the factor between 0 and 1 for any positive drag and step, so drag can't
    // reverse the motion. It also slows the fall, since gravity is already included.
    velocity *= 1.0f / (1.0f + Drag * deltaTime);
}

bool NormalMovement::OnJumpableGround() const {
    const auto& grounding = Motor()->GroundingStatus;
    return AllowJumpingWhenSliding ? grounding.FoundAnyGround : grounding.IsStableOnGround;
}

void NormalMovement::UpdateJump(Vector3& velocity, float deltaTime) {
    ICharacterMotor& motor = *Motor();
    // Cleared at each step so that AfterCharacterUpdate sees only a jump made in this same step.
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += deltaTime;
    if (!_jumpRequested || _jumpConsumed) {
        return;
    }
    // With a grace time of 0.1, a jump 0.08 seconds after leaving a ledge still works. The
    // consumed flag tested above stops that window from giving a second jump.
    if (!OnJumpableGround() && _timeSinceLastAbleToJump > JumpPostGroundingGraceTime) {
        return;
    }
    const auto& grounding = motor.GroundingStatus;
    const Vector3 up = motor.CharacterUp();
    // On ground too steep to stand on, the jump pushes off along the surface normal instead of
    // straight up.
    const Vector3 jumpDirection =
        (grounding.FoundAnyGround && !grounding.IsStableOnGround) ? grounding.GroundNormal : up;

    motor.ForceUnground(0.1f);
    OnJumpPerformed.Invoke();
    // Removing the old vertical speed makes jumps equally strong: falling at 4, an upward jump of
    // 10 leaves at 10, not 6.
    velocity += jumpDirection * JumpUpSpeed - Vec3::Project(velocity, up);
    velocity += _moveInputVector * JumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = true;
    _jumpedThisFrame = true;
}

void NormalMovement::AfterCharacterUpdate(float deltaTime) {
    const ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    // The request expires only after UpdateJump has had its try, so even with zero grace time a
    // press gets one step to succeed.
    if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) {
        _jumpRequested = false;
    }
    if (OnJumpableGround()) {
        // Grounding may still read as jumpable in the step that jumped, and clearing the flag then
        // would allow another jump at once.
        if (!_jumpedThisFrame) {
            _jumpConsumed = false;
        }
        _timeSinceLastAbleToJump = 0.0f;
    } else {
        _timeSinceLastAbleToJump += deltaTime;
    }
    if (::Animator* target = animator()) {
        const Vector3 baseVelocity = motor->BaseVelocity;
        target->SetFloat(VerticalSpeedParameter, baseVelocity.y);
        target->SetFloat(PlanarSpeedParameter, Vec3::Magnitude(baseVelocity));
    }
}
