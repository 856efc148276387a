#pragma once
// Being dead: the character neither moves nor collides until the respawn time has passed.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Event.h"

class DeathState : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;

    float m_respawnTime = 0.0f;
    // Raised in every frame from the respawn time on, until the state is left.
    Event<> OnDeathStateComplete;

    float currentRespawnTime() const { return m_currentRespawnTime; }

private:
    void SetBodyEnabled(bool enabled);

    float m_currentRespawnTime = 0.0f;
};
