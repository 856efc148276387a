#include "character/StateMachine/States/TrussClimbing.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace {
constexpr float kRayLift = 0.03f;
constexpr float kRayReach = 0.1f;
// Pushing away from the truss by more than this many degrees while standing leaves it at the bottom.
constexpr float kLeaveBottomAngle = 125.0f;
constexpr float kIdleStick = 0.01f;
constexpr float kTopStepForward = 0.2f;
constexpr float kTopLift = 0.01f;
// A climb ends at the top only when it ended this much above where it began: going up a little and
// back down leaves rounding noise (around 1e-6, more high up the tower) that must not read as a rise.
// One frame of climbing rises by more than this.
constexpr float kTopExitRise = 0.01f;
}  // namespace

void TrussClimbing::OnStateEnter() {
    BaseMovementKuboState::OnStateEnter();
    m_debugCos = 1.0f;
    // Each climb judges its own top or bottom exit from where it began, not from an earlier climb's exit.
    m_ladderState = LadderState::CLIMBING;
    m_prevY = CharacterPosition().y;
    if (::Animator* target = animator()) {
        target->SetBool(IsClimbingParameter, true);
    }
}

void TrussClimbing::OnStateUpdate(float /*dt*/) {
    const KuboInputHolder& input = InputHolder();
    _moveInputVector = MoveInputInCameraFrame();
    // The request stays set so that the walking state after the climb sees it too.
    if (input.JumpDown) {
        _jumpRequested = true;
    }
}

void TrussClimbing::BeforeCharacterUpdate(float /*deltaTime*/) {}

void TrussClimbing::UpdateRotation(Quaternion& /*currentRotation*/, float /*deltaTime*/) {}

void TrussClimbing::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    Vector3 facing = motor->CharacterForward();
    facing.y = 0.0f;
    // The angle reads 0 when either vector is zero, so an idle facing or stick gives the factor 1.
    const float angle = Vec3::Angle(facing, _moveInputVector);
    float factor = std::cos(angle * Mathf::Deg2Rad);
    m_debugCos = angle;
    if (Vec3::Magnitude(_moveInputVector) <= kIdleStick) {
        m_debugCos = 1.0f;
        factor = 0.0f;
    } else if (factor > kIdleStick && motor->GroundingStatus.FoundAnyGround) {
        motor->ForceUnground(0.1f);
    }
    const Vector3 target = motor->CharacterUp() * factor * m_climbSpeed;
    currentVelocity = Vec3::MoveTowards(currentVelocity, target, m_verticalAcceleration * deltaTime);
}

void TrussClimbing::AfterCharacterUpdate(float /*deltaTime*/) {
    ::Animator* target = animator();
    if (target && Motor()) {
        target->SetFloat(VerticalSpeedParameter, Motor()->BaseVelocity.y);
    }
}

Vector3 TrussClimbing::CharacterPosition() const {
    return Motor() ? Motor()->TransientPosition : transform().position();
}

TrussClimbing::ClimbRays TrussClimbing::MakeClimbRays(ICharacterMotor& motor) const {
    const Vector3 lift = Vec3::up * kRayLift;
    const Vector3 direction = Vec3::Normalize(motor.CharacterForward());
    return {Ray{CharacterPosition() + lift, direction},
            Ray{CharacterPosition() + motor.CharacterTransformToCapsuleTop() + lift, direction},
            motor.Capsule().radius() + kRayReach};
}

bool TrussClimbing::RaycastCurrentTruss() const {
    const BoxCollider* truss = m_currentTruss.get();
    ICharacterMotor* motor = Motor();
    if (truss == nullptr || motor == nullptr) {
        return false;
    }
    const ClimbRays rays = MakeClimbRays(*motor);
    RaycastHit hit;
    return truss->Raycast(rays.feet, hit, rays.length) || truss->Raycast(rays.head, hit, rays.length);
}

Collider* TrussClimbing::RaycastTrussLayer() const {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return nullptr;
    }
    const ClimbRays rays = MakeClimbRays(*motor);
    const LayerMask trussLayer = blackboard().m_trussLayer;
    RaycastHit hit;
    if (Physics::Raycast(rays.feet, hit, rays.length, trussLayer) ||
        Physics::Raycast(rays.head, hit, rays.length, trussLayer)) {
        return hit.collider;
    }
    return nullptr;
}

bool TrussClimbing::CheckExit() {
    if (_jumpRequested) {
        RecordExit();
        return true;
    }
    if (RaycastCurrentTruss()) {
        const ICharacterMotor* motor = Motor();
        if (motor && motor->GroundingStatus.IsStableOnGround && m_debugCos > kLeaveBottomAngle) {
            RecordExit();
            return true;
        }
        return false;
    }
    if (Collider* neighbour = RaycastTrussLayer()) {
        m_currentTruss = dynamic_cast<BoxCollider*>(neighbour);
        m_prevY = CharacterPosition().y;
        return false;
    }
    RecordExit();
    return true;
}

void TrussClimbing::RecordExit() {
    const float height = CharacterPosition().y;
    m_ladderState = height > m_prevY + kTopExitRise ? LadderState::LEAVING_TOP : LadderState::LEAVING_BOTTOM;
    m_prevY = height;
}

void TrussClimbing::OnStateExit() {
    ICharacterMotor* motor = Motor();
    if (_jumpRequested) {
        if (motor) {
            motor->BaseVelocity = motor->CharacterForward() * -2.0f;
        }
        _jumpRequested = false;
    } else if (m_ladderState == LadderState::LEAVING_TOP) {
        PlaceOnTrussTop();
    }
    if (::Animator* target = animator()) {
        target->SetBool(IsClimbingParameter, false);
    }
}

void TrussClimbing::PlaceOnTrussTop() {
    ICharacterMotor* motor = Motor();
    if (motor == nullptr) {
        return;
    }
    const Vector3 forward = motor->CharacterForward();
    if (const BoxCollider* truss = m_currentTruss.get()) {
        const Vector3 position = CharacterPosition();
        const float trussTop = truss->ClosestPoint(position).y;
        Vector3 placed = position + forward * kTopStepForward;
        placed.y = trussTop + kTopLift + kTopStepForward * forward.y;
        motor->SetPosition(placed, true);
    }
    motor->BaseVelocity = forward;
}
