#pragma once
// The fast fall: straight down under a strong extra gravity until the motor reports ground.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Event.h"
#include "game/States/IStateChangeEvents.h"

#include <string>

class ClimbFall : public BaseMovementKuboState, public IStateChangeEvents {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnGroundHit(Collider* hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                     HitStabilityReport& hitStabilityReport) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Raised with true after the fall's own enter event, with false when the fall is left.
    Event<bool>& OnStateChanged() override { return m_onStateChanged; }

    // Extra downward acceleration, units per second squared.
    float m_fallSpeed = 50.0f;
    std::string IsFallingParameter = "IsFallingFast";
    std::string GroundedParameter = "Grounded";

    // Ground has been reported since this fall began; the graphs' landing tests read it.
    bool HitGround = false;
    // Raised for every ground contact the motor reports during the fall (one landing may report several).
    Event<> OnGroundHitEvent;
    // Raised once each time a fall begins.
    Event<> OnStateEnterEvent;

private:
    Event<bool> m_onStateChanged;
};
