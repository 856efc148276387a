/*
 * Joins normal movement, truss climbing and death into one state graph. Wall hits reported by the
 * normal state set m_isDead and m_canClimb, and the transition predicates read these flags when
 * the controller next updates. Configure must run before Awake, which registers the listeners and
 * transitions.
 */
#include "character/StateMachine/StateMachineInitializer.h"

#include "character/DeathAndRespawn/DeathState.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "character/StateMachine/States/TrussClimbing.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace {
// Hits whose normal points up more than this are floors, never truss faces.
constexpr float kFloorNormalY = 0.5f;
constexpr float kMaxClimbAngle = 30.0f;
}  // namespace

void StateMachineInitializer::Configure(KuboStateController* controller, NormalMovement* normalMovement,
                                        TrussClimbing* trussClimbing, DeathState* deathState) {
    StateController = controller;
    m_normalMovement = normalMovement;
    m_trussClimbing = trussClimbing;
    m_deathState = deathState;
}

void StateMachineInitializer::Awake() {
    KuboStateController* controller = StateController.get();
    NormalMovement* normal = m_normalMovement.get();
    TrussClimbing* climbing = m_trussClimbing.get();
    DeathState* death = m_deathState.get();
    if (!controller || !normal || !climbing || !death) {
        Debug::LogError("StateMachineInitializer: the controller or one of its states is not set");
        return;
    }
    m_blackboard = controller->sharedBlackboard();

    // The states and the graph keep these listeners and predicates for good, and this component may sit on
    // another object and be gone first: once it is, they hear nothing and answer false.
    normal->OnWallHitEvent.AddListener(
        *this, [this](Collider* hit, Vector3 normalVector, Vector3 point) { CheckTruss(hit, normalVector, point); });
    normal->OnWallHitEvent.AddListener(*this, [this](Collider* hit, Vector3 normalVector, Vector3 point) {
        CheckKillblock(hit, normalVector, point);
    });
    // The death state raises this from its own update, so the graph returns to normal movement at
    // the controller's following update, once m_isDead reads false.
    death->OnDeathStateComplete.AddListener(*this, [this] {
        m_isDead = false;
        // A truss touched on the way into the death is no reason to climb after the respawn.
        m_canClimb = false;
    });

    // Added before the climbing transition and so tested first: when both flags are set, death
    // wins.
    controller->AddTransition(normal, death, WhileAlive(*this, [this] { return m_isDead; }));
    controller->AddTransition(death, normal, WhileAlive(*this, [this] { return !m_isDead; }));
    controller->AddTransition(normal, climbing, WhileAlive(*this, [this] { return CanClimb(); }));
    Ref<TrussClimbing> climbingRef = climbing;
    // Captures the climbing state rather than this component, so the way out of climbing still
    // works after this component is gone. A destroyed climbing state counts as finished.
    controller->AddTransition(climbing, normal, [climbingRef] {
        TrussClimbing* state = climbingRef.get();
        return state == nullptr || state->CheckExit();
    });
}

void StateMachineInitializer::CheckKillblock(Collider* hitCollider, const Vector3& /*hitNormal*/,
                                             const Vector3& /*hitPoint*/) {
    // Further hits while already dead change nothing.
    if (m_isDead || hitCollider == nullptr || !m_blackboard) {
        return;
    }
    if (hitCollider->gameObject().CompareTag(m_blackboard->m_killTag)) {
        m_isDead = true;
    }
}

bool StateMachineInitializer::IsClimbableHit(const Collider& hitCollider, const Vector3& hitNormal) const {
    const ICharacterMotor* motor = m_blackboard->Motor.get();
    if (motor == nullptr || !m_blackboard->m_trussLayer.Contains(hitCollider.gameObject().layer())) {
        return false;
    }
    // The normal points away from the face, so it is reversed before the comparison: walking
    // straight in gives 0 and passes, while 45 is refused, as is exactly 30.
    return Vec3::Angle(-hitNormal, motor->CharacterForward()) < kMaxClimbAngle;
}

void StateMachineInitializer::CheckTruss(Collider* hitCollider, const Vector3& hitNormal, const Vector3& /*hitPoint*/) {
    // A floor hit, such as normal (0, 1, 0), returns without touching the flag, so standing on the
    // ground does not cancel a truss touched at the same time.
    if (hitNormal.y > kFloorNormalY || !m_blackboard) {
        return;
    }
    if (hitCollider == nullptr || !IsClimbableHit(*hitCollider, hitNormal)) {
        // The last wall hit decides: a wall that cannot be climbed withdraws an earlier truss hit.
        m_canClimb = false;
        return;
    }
    Debug::Log("Hit Truss", *hitCollider);
    if (TrussClimbing* climbing = m_trussClimbing.get()) {
        climbing->SetCurrentTruss(dynamic_cast<BoxCollider*>(hitCollider));
    }
    m_canClimb = true;
}

bool StateMachineInitializer::CanClimb() {
    const bool canClimb = m_canClimb;
    // Reading uses up the request, so one truss hit allows one switch and an old hit cannot start
    // a climb later.
    m_canClimb = false;
    return canClimb;
}
