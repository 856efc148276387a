#pragma once
// The climb-and-jump bot: wanders its area, and on any trigger contact climbs its truss to the top of the tower,
// steps off, falls, rests a second and wanders again.

#include "engine/core/Routine.h"
#include "game/AI/SimpleAIScript.h"

class BoxCollider;

class VezezIvuDidoAI : public SimpleAIScript {
public:
    static constexpr float kRestAfterLanding = 1.0f;
    // The fall speed from which the fall accelerates by kFastFallAcceleration instead of m_gravity.
    static constexpr float kFastFallFrom = 10.0f;
    static constexpr float kFastFallAcceleration = 50.0f;

    void InitBot() override;
    void ResetBot() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    // Leaves the wander and climbs the bot's truss from where it stands (what any trigger contact does).
    void StartClimb();

    // Scene values.
    Ref<BoxCollider> m_trussCollider;

    bool m_isWandering = false;
    bool isClimbing() const { return m_climbing; }

private:
    Routine Wander();
    Routine Climb();
    void StopWander();
    void StartWander();
    void Fall(float dt);

    Coroutine m_wanderRoutine;
    bool m_climbing = false;
};
