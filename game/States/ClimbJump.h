#pragma once
// The jump off a truss: a short hop that carries the avatar backwards while it turns to face away.

#include "character/StateMachine/States/BaseMovementKuboState.h"

class ClimbJump : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Acceleration away from the truss, units per second squared.
    float m_jumpOutSpeed = 10.0f;
    // Upward speed at the start of the jump.
    float m_jumpUpSpeed = 3.0f;
    // Downward acceleration during the jump.
    float m_fallSpeed = 30.0f;
    // Sharpness of the turn to face away.
    float m_turnSpeed = 15.0f;

    const Vector3& reverseDirection() const { return m_reverseDirection; }

private:
    Vector3 m_reverseDirection{0.0f};
};
