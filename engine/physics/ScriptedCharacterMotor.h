#pragma once
// A motor for tests: runs the controller's step callbacks in the real order without any
// collision world. Ground status and hits are whatever the test scripts; calls are recorded.

#include "engine/physics/ICharacterMotor.h"

#include <string>
#include <vector>

class ScriptedCharacterMotor : public ICharacterMotor {
public:
    struct ScriptedHit {
        Ref<Collider> collider;
        Vector3 normal{0.0f, 1.0f, 0.0f};
        Vector3 point{0.0f};
        HitStabilityReport report;
    };

    // Reported through OnGroundHit at every step while queued (the status itself is left as set).
    std::vector<ScriptedHit> GroundHits;
    // Reported through ProcessHitStabilityReport and OnMovementHit at the next step only.
    std::vector<ScriptedHit> MovementHits;
    // Reported through OnDiscreteCollisionDetected at the next step only, when discrete events are on.
    std::vector<Ref<Collider>> DiscreteCollisions;
    // When on, TransientPosition moves by BaseVelocity * deltaTime each step.
    bool IntegrateVelocity = true;

    // What happened, one entry per call: "ForceUnground 0.1", "SetPosition", "SetRotation", "Simulate".
    std::vector<std::string> Calls;
    int steps() const { return m_steps; }

    void ForceUnground(float time = 0.1f) override;
    void SetPosition(const Vector3& position, bool bypassInterpolation = true) override;
    void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true) override;
    void Simulate(float deltaTime) override;

private:
    int m_steps = 0;
};
