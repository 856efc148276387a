/*
 * Runs a bot that wanders on the ground, climbs the truss when its trigger fires, drops from the
 * top and wanders again. The Wander and Climb coroutines take turns setting velocity, facing and
 * animation, and Update applies them to m_pos. StartClimb stops Wander before Climb starts, since
 * both would steer the same velocity.
 */
#include "game/AI/VezezIvuDidoAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/World/SphereVisualizer.h"
#include "utilities/Yielder.h"

void VezezIvuDidoAI::InitBot() {
    SetAnimBool("Grounded", true);
    SetAnimBool("IsClimbing", false);
    SetAnimFloat("VerticalSpeed", 0.0f);
    // Ends a stroll already under way, so calling InitBot again does not leave two Wander routines
    // running.
    StopWander();
    StartWander();
    m_selfCollider = GetComponent<Collider>();
    if (m_selfCollider) {
        // A climb cut short by ResetBot has left the collider off, and this turns it back on.
        m_selfCollider->SetEnabled(true);
    }
}

void VezezIvuDidoAI::ResetBot() {
    // Has to come before InitBot, or it would also stop the new stroll.
    StopAllCoroutines();
    m_climbing = false;
    // A bot placed mid-fall starts its new round on the ground: no fall carried over, no falling pose left on.
    m_isFalling = false;
    m_currentFallSpeed = 0.0f;
    SetAnimBool("IsFallingFast", false);
    InitBot();
    // Done after InitBot so that it also clears a speed the new Wander may already have set.
    SetMoveDir(Vec3::zero, 0.0f);
}

void VezezIvuDidoAI::Update() {
    const float dt = Time::deltaTime();
    m_pos += m_currentVelocity * dt;
    m_pos.y = std::min(m_pos.y, kTopHeight);
    TurnTowardRotDir(dt, m_turnSpeed);
    if (m_isFalling) {
        Fall(dt);
    }
    transform().SetPosition(m_pos);
}

void VezezIvuDidoAI::Fall(float dt) {
    m_pos += Vec3::down * m_currentFallSpeed * dt;
    // The move above used the speed from before this gain, so a fall's first step, at speed 0,
    // covers no distance. With m_gravity 20, a frame of 0.02 seconds adds 0.4.
    m_currentFallSpeed += dt * (m_currentFallSpeed < kFastFallFrom ? m_gravity : kFastFallAcceleration);
    // Also catches a fast frame that ends below the ground. Clearing the flag lets the waiting
    // Climb go on.
    if (m_pos.y < 0.1f) {
        m_pos.y = kGroundHeight;
        m_isFalling = false;
    }
}

void VezezIvuDidoAI::OnTriggerEnter(Collider* /*other*/) { StartClimb(); }

void VezezIvuDidoAI::StartClimb() {
    if (m_climbing) {
        // Only one climb at a time; its collider is off until the climb ends anyway.
        return;
    }
    if (m_wanderRoutine) {
        StopCoroutine(m_wanderRoutine);
        m_wanderRoutine = {};
        m_isWandering = false;
    }
    StartCoroutine(Climb());
}

void VezezIvuDidoAI::StopWander() {
    if (m_wanderRoutine) {
        StopCoroutine(m_wanderRoutine);
    }
    m_wanderRoutine = {};
}

void VezezIvuDidoAI::StartWander() { m_wanderRoutine = StartCoroutine(Wander()); }

Routine VezezIvuDidoAI::Wander() {
    m_isWandering = true;
    SetAnimBool("Grounded", true);
    SetPetsRotating(false);
    while (true) {
        // Without a zone the target is the bot's own position, which gives a zero direction: it
        // stays put and keeps its heading.
        const Vector3 target = m_wanderZone ? m_wanderZone->RandomPoint() : m_pos;
        const Vector3 direction(target.x - m_pos.x, 0.0f, target.z - m_pos.z);
        SetMoveDir(direction, m_moveSpeed);
        m_rotDir = direction;
        // The leg ends by time, not on arrival: at speed 5 it covers between 1 and 15 units,
        // wherever the target lies.
        co_await WaitForSeconds(Random::Range(0.2f, 3.0f));
        SetMoveDir(Vec3::zero, 0.0f);
        co_await WaitForSeconds(Random::Range(0.5f, 2.0f));
    }
}

Routine VezezIvuDidoAI::Climb() {
    m_climbing = true;
    if (m_selfCollider) {
        m_selfCollider->SetEnabled(false);
    }
    if (m_trussCollider) {
        const Vector3 p = m_trussCollider->ClosestPoint(m_pos);
        const Vector3 d = Vec3::Normalize(Vector3(p.x - m_pos.x, 0.0f, p.z - m_pos.z));
        // Puts the bot half a unit in front of the truss, facing it: from x 0 with the nearest
        // point at x 3, d is (1, 0, 0) and the bot goes to 2.5.
        Teleport(p - d * 0.5f);
        m_rotDir = d;
        SetAnimBool("Grounded", false);
        SetPetsRotating(true);
        SetAnimBool("IsClimbing", true);
        SetAnimFloat("VerticalSpeed", m_moveSpeed);
        // The climb speed is read once here, so a change made during a climb counts from the next
        // one.
        SetMoveDir(Vec3::up, m_climbSpeed);
        // The top of the tower is the one height a climb ends at: the every-frame step holds the bot there, so
        // any higher goal would never be reached.
        while (m_pos.y < kTopHeight) {
            co_await NextFrame;
        }
        // m_rotDir still has length 1 and points at the truss, so this steps one unit back from it
        // before the drop, in the example from 2.5 to 1.5.
        Teleport(m_pos - m_rotDir);
        // Update would otherwise keep adding the upward velocity during the fall.
        SetMoveDir(Vec3::zero, 0.0f);
        SetAnimBool("IsClimbing", false);
        SetAnimBool("IsFallingFast", true);
        m_currentFallSpeed = 0.0f;
        m_isFalling = true;
        while (m_isFalling) {
            co_await NextFrame;
        }
        SetAnimBool("Grounded", true);
        SetPetsRotating(false);
        SetAnimBool("IsFallingFast", false);
        co_await Yielder::Get(kRestAfterLanding);
    }
    // Reached without a truss too; such a bot goes straight back to wandering.
    if (m_selfCollider) {
        m_selfCollider->SetEnabled(true);
    }
    m_climbing = false;
    StopWander();
    StartWander();
}
