#pragma once
// After a flight's landing: stand still for the respawn time, then go back to the respawn point.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Ref.h"

class Transform;

class SpaceStand : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    // Puts the character at the respawn point (its rotation stays).
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Scene values.
    float m_respawnTime = 0.0f;
    Ref<Transform> m_respawnPoint;

    // The wait is over; the graph's way back to walking.
    bool CanMove = false;

    float currentRespawnTime() const { return m_currentRespawnTime; }

private:
    float m_currentRespawnTime = 0.0f;
};
