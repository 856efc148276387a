#pragma once
// Base of every movement state: a node of the state graph and, while current, the motor's controller.

#include "character/StateMachine/IKuboState.h"
#include "character/StateMachine/KuboStateBlackboard.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICharacterController.h"
#include "engine/physics/ICharacterMotor.h"

#include <memory>
#include <vector>

class BaseMovementKuboState : public Component, public IKuboState, public ICharacterController {
public:
    void SetBlackboard(std::shared_ptr<KuboStateBlackboard> blackboard);

    // Toward the graph. Every state's own enter calls this one first.
    void OnStateEnter() override;

    // Toward the motor; the defaults below suit most states.
    bool IsColliderValidForCollisions(Collider* coll) override;
    void OnDiscreteCollisionDetected(Collider* hitCollider) override;
    void OnGroundHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                     HitStabilityReport& hitStabilityReport) override;
    void OnMovementHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                       HitStabilityReport& hitStabilityReport) override;
    void PostGroundingUpdate(float deltaTime) override;
    void ProcessHitStabilityReport(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                                   const Vector3& atCharacterPosition, const Quaternion& atCharacterRotation,
                                   HitStabilityReport& hitStabilityReport) override;

    // Scene set-up: the animations this state plays, if it has its own set.
    void SetStateAnimationController(RuntimeAnimatorControllerHandle controller) {
        m_stateAnimationController = std::move(controller);
    }

    // Colliders the motor passes through while this state is current.
    std::vector<Ref<Collider>> IgnoredColliders;
    // Raised for every obstruction the motor reports while this state is current.
    Event<Collider*, Vector3, Vector3> OnWallHitEvent;

    ICharacterMotor* Motor() const { return m_blackboard->Motor.get(); }
    KuboInputHolder& InputHolder() const { return *m_blackboard->InputHolder; }

protected:
    KuboStateBlackboard& blackboard() const { return *m_blackboard; }
    ::Animator* animator() const;
    // The holder's stick turned into the camera's planar frame (world axes without a camera).
    Vector3 MoveInputInCameraFrame() const;

    std::shared_ptr<KuboStateBlackboard> m_blackboard = std::make_shared<KuboStateBlackboard>();
    RuntimeAnimatorControllerHandle m_stateAnimationController;
};
