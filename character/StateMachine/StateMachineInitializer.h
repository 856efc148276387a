#pragma once
// The package's ready-made graph: walking, truss climbing, and dying on objects with the kill tag.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <memory>

class DeathState;
class KuboStateBlackboard;
class KuboStateController;
class NormalMovement;
class TrussClimbing;

class StateMachineInitializer : public Component {
public:
    // Scene set-up, before Awake.
    void Configure(KuboStateController* controller, NormalMovement* normalMovement, TrussClimbing* trussClimbing,
                   DeathState* deathState);

    void Awake() override;

    // Listeners of the walking state's movement hits; the truss check runs first.
    void CheckTruss(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint);
    void CheckKillblock(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint);
    // One-shot: true once per climbable hit.
    bool CanClimb();

    bool isDead() const { return m_isDead; }

private:
    bool IsClimbableHit(const Collider& hitCollider, const Vector3& hitNormal) const;

    Ref<KuboStateController> StateController;
    Ref<NormalMovement> m_normalMovement;
    Ref<TrussClimbing> m_trussClimbing;
    Ref<DeathState> m_deathState;
    std::shared_ptr<KuboStateBlackboard> m_blackboard;
    bool m_canClimb = false;
    bool m_isDead = false;
};
