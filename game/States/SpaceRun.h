#pragma once
// The fly-to-space run: straight along a booster's heading at a fixed speed, without turning.

#include "character/StateMachine/States/BaseMovementKuboState.h"

class SpaceRun : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    // Empty: the motor carries the velocity set on entry from step to step.
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Keeps only the horizontal part of dir, as a unit vector (zero for an upright or zero dir).
    void SetRunDirection(const Vector3& dir);

    float m_runSpeed = 3.0f;

    const Vector3& runDirection() const { return m_runDir; }

private:
    Vector3 m_runDir{0.0f};
};
