/*
 * Holds the state that the bots share and the helpers that change it. A derived bot sets its
 * velocity through SetMoveDir and moves m_pos itself, while the wing bonus and the map factor are
 * merged into one climb speed.
 */
#include "game/AI/SimpleAIScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/AI/AIPetRotation.h"
#include "game/SkinsAndWings/WingsContainer.h"

void SimpleAIScript::SetSpeed(float multiplier) {
    // The bonus is added before the map factor applies: base 10, bonus 5 and factor 2 give 30.
    m_climbSpeed = (m_baseClimbSpeed + multiplier) * m_currentGlobalMultiplier;
}

void SimpleAIScript::SetCurrentGlobalMultiplier(float multiplier) {
    // A factor of 0 could never be undone by the next one.
    if (multiplier == 0.0f || m_currentGlobalMultiplier == 0.0f) {
        return;
    }
    // Takes the old factor out and puts the new one in, which keeps the wing bonus: 30 at factor 2
    // becomes 45 at factor 3.
    m_climbSpeed = m_climbSpeed * multiplier / m_currentGlobalMultiplier;
    m_currentGlobalMultiplier = multiplier;
}

void SimpleAIScript::Awake() {
    m_wings = gameObject().GetComponentInChildren<WingsContainer>(true);
    m_pos = transform().position();
}

void SimpleAIScript::SetMoveDir(const Vector3& dir, float speed) {
    m_moveDir = Vec3::Normalize(dir);
    // Only x and z count, so a climb straight up leaves PlanarSpeed at 0.
    SetAnimFloat("PlanarSpeed", dir.x * dir.x + dir.z * dir.z > 0.1f ? m_moveSpeed : 0.0f);
    m_currentVelocity = m_moveDir * speed;
}

void SimpleAIScript::Teleport(const Vector3& pos) {
    m_pos = pos;
    transform().SetPosition(pos);
}

void SimpleAIScript::TurnTowardRotDir(float dt, float turnSpeed) {
    // Without a direction there is nothing to turn toward, and the bot keeps its heading.
    if (Vec3::SqrMagnitude(m_rotDir) < 1e-10f) {
        return;
    }
    transform().SetForward(Vec3::Slerp(transform().forward(), m_rotDir, dt * turnSpeed));
}

void SimpleAIScript::SetAnimBool(const char* name, bool value) {
    if (m_anim) {
        m_anim->SetBool(name, value);
    }
}

void SimpleAIScript::SetAnimFloat(const char* name, float value) {
    if (m_anim) {
        m_anim->SetFloat(name, value);
    }
}

void SimpleAIScript::SetPetsRotating(bool rotating) {
    if (m_aiPets) {
        m_aiPets->SetRendererStates(rotating);
    }
}
