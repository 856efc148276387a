#pragma once
// The base of the computer-controlled bots: each moves itself (no motor, no state graph) from its own position
// vector and velocity, and takes the map's and the wings' climb speed like a player's climb.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/States/ISpeedChanger.h"

class AIPetRotation;
class Animator;
class Collider;
class SphereVisualizer;
class WingsContainer;

class SimpleAIScript : public Component, public ISpeedChanger {
public:
    // The height of the ground plane and of the top of the tower.
    static constexpr float kGroundHeight = 0.0f;
    static constexpr float kTopHeight = 2170.0f;

    void SetSpeed(float multiplier) override;
    void SetCurrentGlobalMultiplier(float multiplier) override;
    void Awake() override;
    // Starts the bot's behaviour from its beginning.
    virtual void InitBot() = 0;
    // Called by the map set-up after it has placed the bot.
    virtual void ResetBot() = 0;

    void SetMoveDir(const Vector3& dir, float speed);
    void Teleport(const Vector3& pos);

    // Scene values.
    float m_moveSpeed = 5.0f;
    // How fast the bot turns toward m_rotDir.
    float m_turnSpeed = 5.0f;
    // Must be above 0.
    float m_gravity = 20.0f;
    Ref<Animator> m_anim;
    Ref<SphereVisualizer> m_wanderZone;
    Ref<AIPetRotation> m_aiPets;

    Vector3 m_moveDir{0.0f};
    Vector3 m_rotDir{0.0f};
    bool m_isFalling = false;
    Vector3 m_pos{0.0f};
    Ref<Collider> m_selfCollider;
    Ref<WingsContainer> m_wings;
    float m_climbSpeed = 10.0f;
    float m_baseClimbSpeed = 10.0f;
    float m_currentGlobalMultiplier = 1.0f;
    float m_currentFallSpeed = 0.0f;
    Vector3 m_currentVelocity{0.0f};

protected:
    // Turns the transform's forward axis toward m_rotDir by dt * turnSpeed of the way.
    void TurnTowardRotDir(float dt, float turnSpeed);
    void SetAnimBool(const char* name, bool value);
    void SetAnimFloat(const char* name, float value);
    void SetPetsRotating(bool rotating);
};
