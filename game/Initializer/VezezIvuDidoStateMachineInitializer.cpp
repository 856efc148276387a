/*
 * Connects walking, truss climbing, the jump-off and the fast fall, and reports landings through
 * OnGroundHitEvent. Wall hits from the walking state reach CheckTruss, which picks the truss and
 * raises a flag that CanClimb uses up in the walk-to-climb test. A jump-off that drops too fast
 * goes back to walking without the event, and FastFallStarts takes it from there. Several tests
 * clear the flag or raise the event, so calling them outside the graph has side effects.
 */
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"

namespace {
// Hits whose normal points up more than this are floors, never truss faces.
constexpr float kFloorNormalY = 0.5f;
// Limit on the angle between the character's facing and the way into the truss; the limit itself
// is already too wide.
constexpr float kMaxClimbAngle = 30.0f;
// Least forward input that counts as pushing into the truss; exactly this much is enough.
constexpr float kMinForwardPush = 0.1f;
}  // namespace

void VezezIvuDidoStateMachineInitializer::Configure(KuboStateController* controller, NormalMovement* normalMovement,
                                                    SimpleTrussClimb* trussClimbing, ClimbFall* climbFall,
                                                    ClimbJump* climbJump) {
    StateController = controller;
    m_normalMovement = normalMovement;
    m_trussClimbing = trussClimbing;
    m_climbFall = climbFall;
    m_climbJump = climbJump;
}

void VezezIvuDidoStateMachineInitializer::Awake() {
    KuboStateController* controller = StateController.get();
    NormalMovement* normal = m_normalMovement.get();
    SimpleTrussClimb* climbing = m_trussClimbing.get();
    ClimbFall* fall = m_climbFall.get();
    ClimbJump* jump = m_climbJump.get();
    // Checked before the listener and the transitions are added, so a missing state leaves nothing
    // partly wired.
    if (!controller || !normal || !climbing || !fall || !jump) {
        Debug::LogError("VezezIvuDidoStateMachineInitializer: the controller or one of its states is not set");
        return;
    }
    m_blackboard = controller->sharedBlackboard();

    normal->OnWallHitEvent.AddListener(
        *this, [this](Collider* hit, Vector3 normalVector, Vector3 point) { CheckTruss(hit, normalVector, point); });

    controller->AddTransition(normal, fall, WhileAlive(*this, [this] { return FastFallStarts(); }));
    controller->AddTransition(fall, normal, WhileAlive(*this, [this] { return ClimbFallToNormalMovement(); }));
    controller->AddTransition(normal, climbing, WhileAlive(*this, [this] { return CanClimb(); }));
    // Both exits from the climb hold the climb state itself. Once it is gone the jump test answers
    // false and the walk test true, so the character falls back to walking.
    Ref<SimpleTrussClimb> climbingRef = climbing;
    controller->AddTransition(climbing, jump, [climbingRef] {
        const SimpleTrussClimb* state = climbingRef.get();
        return state != nullptr && state->JumpRequested();
    });
    controller->AddTransition(climbing, normal, [climbingRef] {
        SimpleTrussClimb* state = climbingRef.get();
        return state == nullptr || state->CheckExit();
    });
    controller->AddTransition(jump, normal, WhileAlive(*this, [this] { return ClimbJumpToNormalMovement(); }));
}

bool VezezIvuDidoStateMachineInitializer::FastFallStarts() {
    const ICharacterMotor* motor = m_blackboard ? m_blackboard->Motor.get() : nullptr;
    // Falling speeds are negative: at exactly -10 the walk goes on, at -10.1 with no ground found
    // the fast fall starts.
    if (motor == nullptr || motor->GroundingStatus.FoundAnyGround || motor->Velocity().y >= m_fallSpeedThreshold) {
        return false;
    }
    // A truss brushed in the frame the fall begins must not start a climb on it after the landing.
    m_canClimb = false;
    return true;
}

bool VezezIvuDidoStateMachineInitializer::ClimbFallToNormalMovement() {
    const ClimbFall* fall = m_climbFall.get();
    if (fall == nullptr || !fall->HitGround) {
        return false;
    }
    // Raised inside the test itself, so a second call while HitGround still holds would report the
    // landing twice.
    OnGroundHitEvent.Invoke();
    return true;
}

// With the default threshold the jump is left below -11, which is already past the walk's own
// limit of -10, so the fast fall can follow at once if there is still no ground.
bool VezezIvuDidoStateMachineInitializer::ClimbJumpToNormalMovement() {
    const ICharacterMotor* motor = m_blackboard ? m_blackboard->Motor.get() : nullptr;
    if (motor == nullptr) {
        return false;
    }
    // Ground is tested before speed, so a hard landing still raises the event instead of passing
    // for a fall.
    if (motor->GroundingStatus.FoundAnyGround) {
        OnGroundHitEvent.Invoke();
        return true;
    }
    // Falling too fast: back to walking in mid-air, where the fast fall takes over and lands with the event.
    return motor->Velocity().y < m_fallSpeedThreshold - 1.0f;
}

bool VezezIvuDidoStateMachineInitializer::IsClimbableHit(const Collider& hitCollider, const Vector3& hitNormal) const {
    // The blackboard is used without a null test because CheckTruss has made one; a new caller
    // must do the same.
    const ICharacterMotor* motor = m_blackboard->Motor.get();
    if (motor == nullptr || !m_blackboard->m_trussLayer.Contains(hitCollider.gameObject().layer())) {
        return false;
    }
    if (m_blackboard->InputHolder == nullptr || m_blackboard->InputHolder->moveInputVector.z < kMinForwardPush) {
        return false;
    }
    // The normal points out of the face, so its reverse, flattened to the horizontal, leads into
    // the truss: (0, 0.2, -1) becomes (0, 0, 1), and a character facing that way has an angle of
    // 0.
    const Vector3 intoTruss(-hitNormal.x, 0.0f, -hitNormal.z);
    return Vec3::Angle(intoTruss, motor->CharacterForward()) < kMaxClimbAngle;
}

void VezezIvuDidoStateMachineInitializer::CheckTruss(Collider* hitCollider, const Vector3& hitNormal,
                                                     const Vector3& /*hitPoint*/) {
    if (!m_blackboard) {
        return;
    }
    // The cast also yields null for a null collider, so a hit without one is turned down along
    // with shapes that are not boxes.
    auto* truss = dynamic_cast<BoxCollider*>(hitCollider);
    // The climb reads its top from the truss's box, so only a box can be climbed.
    if (hitNormal.y > kFloorNormalY || truss == nullptr || !IsClimbableHit(*truss, hitNormal)) {
        // Turning a hit down also cancels an earlier good one: a floor reported after a truss
        // leaves the flag false.
        m_canClimb = false;
        return;
    }
    // The truss is handed over before the flag goes up, so a climb that CanClimb allows already
    // knows its box.
    if (SimpleTrussClimb* climbing = m_trussClimbing.get()) {
        climbing->SetCurrentTruss(truss);
    }
    m_canClimb = true;
}

// The flag is cleared whatever the answer, so another climb needs a fresh hit; canClimb reads it
// without clearing.
bool VezezIvuDidoStateMachineInitializer::CanClimb() {
    const bool canClimb = m_canClimb;
    m_canClimb = false;
    return canClimb;
}
