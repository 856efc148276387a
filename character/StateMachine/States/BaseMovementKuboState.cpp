/*
 * Connects a movement state to the shared blackboard and the motor. Entering a state hands the
 * motor that state as its controller, and the motor's callbacks then reach the overrides here.
 * Obstruction hits go on to the listeners of OnWallHitEvent, while the other hit and grounding
 * callbacks do nothing until a state overrides them.
 */
#include "character/StateMachine/States/BaseMovementKuboState.h"

#include "engine/animation/Animator.h"

#include <algorithm>

void BaseMovementKuboState::SetBlackboard(std::shared_ptr<KuboStateBlackboard> blackboard) {
    // A null argument keeps the blackboard the state already has, because the accessors
    // dereference it without a test.
    if (!blackboard) {
        return;
    }
    m_blackboard = std::move(blackboard);
    // States read their input through the blackboard, so it must always hold one.
    if (!m_blackboard->InputHolder) {
        m_blackboard->InputHolder = std::make_shared<KuboInputHolder>();
    }
}

::Animator* BaseMovementKuboState::animator() const { return m_blackboard->Animator.get(); }

// The result keeps the stick's length, so a half push stays a half push for the speed code.
// Without a motor, world up stands in for the character's up.
Vector3 BaseMovementKuboState::MoveInputInCameraFrame() const {
    const ICharacterMotor* motor = Motor();
    const Vector3 up = motor ? motor->CharacterUp() : Vec3::up;
    const KuboInputHolder& input = InputHolder();
    return Quat::Rotate(Quat::LookRotation(input.ExternalPlanarDirection, up), input.moveInputVector);
}

void BaseMovementKuboState::OnStateEnter() {
    ::Animator* target = animator();
    // A state without its own animation set leaves the previous one running, and a set that is
    // already active is not assigned again.
    if (m_stateAnimationController && target && target->runtimeAnimatorController() != m_stateAnimationController) {
        target->SetRuntimeAnimatorController(m_stateAnimationController);
    }
    if (ICharacterMotor* motor = Motor()) {
        motor->SetCharacterController(this);
    }
}

// The match is by address, so an empty ignore list lets the motor collide with everything.
bool BaseMovementKuboState::IsColliderValidForCollisions(Collider* coll) {
    return std::none_of(IgnoredColliders.begin(), IgnoredColliders.end(),
                        [coll](const Ref<Collider>& ignored) { return ignored.get() == coll; });
}

void BaseMovementKuboState::OnDiscreteCollisionDetected(Collider* /*hitCollider*/) {}

void BaseMovementKuboState::OnGroundHit(Collider* /*hitCollider*/, const Vector3& /*hitNormal*/,
                                        const Vector3& /*hitPoint*/, HitStabilityReport& /*hitStabilityReport*/) {}

void BaseMovementKuboState::OnMovementHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                                          HitStabilityReport& /*hitStabilityReport*/) {
    OnWallHitEvent.Invoke(hitCollider, hitNormal, hitPoint);
}

void BaseMovementKuboState::PostGroundingUpdate(float /*deltaTime*/) {}

void BaseMovementKuboState::ProcessHitStabilityReport(Collider* /*hitCollider*/, const Vector3& /*hitNormal*/,
                                                      const Vector3& /*hitPoint*/,
                                                      const Vector3& /*atCharacterPosition*/,
                                                      const Quaternion& /*atCharacterRotation*/,
                                                      HitStabilityReport& /*hitStabilityReport*/) {}
