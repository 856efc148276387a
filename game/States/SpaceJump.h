#pragma once
// The fly-to-space launch: a fixed stretch forward at high speed, then straight up under gravity.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Event.h"

class SpaceJump : public BaseMovementKuboState {
public:
    // Speed of the launch's forward stretch and its length, in units.
    static constexpr float kLaunchSpeed = 60.0f;
    static constexpr float kLaunchDistance = 15.0f;

    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Upward launch speed (a scene value).
    float m_jumpUpSpeed = 3.0f;
    // Vertical acceleration during the flight.
    float m_gravity = -10.0f;
    // Raised with true on entry and with false on exit; the flight's wallet follows it.
    Event<bool> OnStateChanged;

    float currentJumpSpeed() const { return m_currentJumpSpeed; }
    // Horizontal distance flown so far in this launch.
    float horizontalDistance() const { return m_timeLimit; }
    bool flyingForward() const { return m_updateHorizontal; }

private:
    // Moves the horizontal part of the velocity on, cutting the last step short so the stretch ends at exactly
    // its length; the step after it drops the horizontal part.
    void UpdateHorizontal(Vector3& velocity, float deltaTime);

    float m_currentJumpSpeed = 0.0f;
    float m_timeLimit = 0.0f;
    bool m_updateHorizontal = true;
    bool m_stopHorizontal = false;
};
