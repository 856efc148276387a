#pragma once
// The climb-and-jump graph: walk, truss climb, jump-off and fast fall, and the landing event the payout hangs on.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <memory>

class ClimbFall;
class ClimbJump;
class KuboStateBlackboard;
class KuboStateController;
class NormalMovement;
class SimpleTrussClimb;

class VezezIvuDidoStateMachineInitializer : public Component {
public:
    // Scene set-up, before Awake.
    void Configure(KuboStateController* controller, NormalMovement* normalMovement, SimpleTrussClimb* trussClimbing,
                   ClimbFall* climbFall, ClimbJump* climbJump);

    void Awake() override;

    // Listener of the walking state's movement hits; the last hit of a physics step decides.
    void CheckTruss(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint);
    // One-shot: true once per climbable hit.
    bool CanClimb();
    // Landing predicates: each raises OnGroundHitEvent when it answers true because of ground.
    bool ClimbFallToNormalMovement();
    bool ClimbJumpToNormalMovement();

    // Vertical speed below which an airborne walk becomes a fast fall.
    float m_fallSpeedThreshold = -10.0f;
    // Raised once per landing of a fall or a jump-off, in the frame's transition test, before the switch.
    Event<> OnGroundHitEvent;

    bool canClimb() const { return m_canClimb; }

private:
    bool IsClimbableHit(const Collider& hitCollider, const Vector3& hitNormal) const;
    bool FastFallStarts();

    Ref<KuboStateController> StateController;
    Ref<NormalMovement> m_normalMovement;
    Ref<SimpleTrussClimb> m_trussClimbing;
    Ref<ClimbFall> m_climbFall;
    Ref<ClimbJump> m_climbJump;
    std::shared_ptr<KuboStateBlackboard> m_blackboard;
    bool m_canClimb = false;
};
