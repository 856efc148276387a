#pragma once
// The fly-to-space graph: walk, run, launch, fast fall and stand, driven by booster touches, and the landing event.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <memory>

class ClimbFall;
class KuboStateBlackboard;
class KuboStateController;
class NormalMovement;
class SpaceJump;
class SpaceRun;
class SpaceStand;

class FlyToSpaceStateMachineInitializer : public Component {
public:
    // Scene set-up, before Awake.
    void Configure(KuboStateController* controller, NormalMovement* normalMovement, ClimbFall* climbFall,
                   SpaceJump* spaceJump, SpaceRun* spaceRun, SpaceStand* spaceStand);

    void Awake() override;

    // A booster was touched: arms the next step of a flight and sets the run's heading. Only a walk (to start
    // the run) or a run (to launch) takes a touch; one during the launch, the fall or the stand is dropped,
    // so that it cannot start a run by itself once the character walks again.
    void BoosterTouched(const Vector3& forward);
    void SetDirection(const Vector3& forward);
    // One-shot: true once per armed touch.
    bool CanSpaceJump();
    // The fall-to-stand predicate: raises OnGroundHitEvent when it answers true.
    bool FallLanded();

    // The launch ends once the vertical speed is below this minus 1.
    float m_fallSpeedThreshold = -10.0f;
    // Raised once per flight when the fall lands, in the frame's transition test, before the stand begins;
    // the flight's payout hangs on it.
    Event<> OnGroundHitEvent;

    bool canSpaceJump() const { return m_canSpaceJump; }

private:
    bool TakesBooster() const;
    bool LaunchEnds() const;

    Ref<KuboStateController> StateController;
    Ref<NormalMovement> m_normalMovement;
    Ref<ClimbFall> m_climbFall;
    Ref<SpaceJump> m_spaceJump;
    Ref<SpaceRun> m_spaceRun;
    Ref<SpaceStand> m_spaceStand;
    std::shared_ptr<KuboStateBlackboard> m_blackboard;
    bool m_canSpaceJump = false;
};
