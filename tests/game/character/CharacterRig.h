/*
 * Assembles a character on one object, with its motor, animator, brain, states and controller
 * wired together, so that tests can script ground contact and hits instead of simulating them. The
 * constructor does all the wiring; afterwards a test sets the input, calls Stand(), Fly() or
 * Hit(), and steps the world. The motor is the shared point: the helpers write to it, and the
 * controller's blackboard refers to the same one.
 */
#pragma once
// A test character: scripted motor, animator, brain, the three default states and the default graph.

#include "character/DeathAndRespawn/DeathState.h"
#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/StateMachineInitializer.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "character/StateMachine/States/TrussClimbing.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ScriptedCharacterMotor.h"

struct CharacterRig {
    // Colliders meant to count as truss must be on this layer, since the blackboard's mask is
    // built from it alone.
    static constexpr int kTrussLayer = 9;

    // Without the graph no transitions are configured and `graph` stays null, so a test must
    // change states itself.
    explicit CharacterRig(bool withGraph = true) {
        // The scope lasts for the whole constructor, so nothing wakes before the controller has
        // its brain, initial state and blackboard.
        World::BuildScope scope;
        object = GameObject::Create("Kubo");
        motor = object->AddComponent<ScriptedCharacterMotor>();
        motor->IntegrateVelocity = false;
        animator = object->AddComponent<Animator>();
        brain = object->AddComponent<KuboBrain>();
        normal = object->AddComponent<NormalMovement>();
        climbing = object->AddComponent<TrussClimbing>();
        climbing->m_climbSpeed = 4.0f;
        // At this rate the climb speed of 4 is reached in 0.004 seconds, so tests need not allow
        // for a run-up.
        climbing->m_verticalAcceleration = 1000.0f;
        death = object->AddComponent<DeathState>();
        death->m_respawnTime = 1.0f;
        controller = object->AddComponent<KuboStateController>();
        controller->SetBrain(brain);
        controller->SetInitialState(normal);
        KuboStateBlackboard& board = controller->blackboard();
        board.Motor = motor;
        board.Animator = animator;
        board.m_trussLayer = LayerMask::FromLayer(kTrussLayer);
        if (withGraph) {
            graph = object->AddComponent<StateMachineInitializer>();
            graph->Configure(controller, normal, climbing, death);
        }
    }

    // Dereferences the brain's holder without a check, so the holder must exist before this is
    // called.
    KuboInputHolder& input() const { return *brain->InputHolder(); }
    void Stand() {
        motor->GroundingStatus.FoundAnyGround = true;
        motor->GroundingStatus.IsStableOnGround = true;
        motor->GroundingStatus.GroundNormal = Vec3::up;
    }
    // The normal goes back to up, so a slope set by a test does not linger in the air.
    void Fly() {
        motor->GroundingStatus.FoundAnyGround = false;
        motor->GroundingStatus.IsStableOnGround = false;
        motor->GroundingStatus.GroundNormal = Vec3::up;
    }
    // Hits are appended, so several calls before a step script several contacts, in call order.
    void Hit(Collider* collider, const Vector3& normalVector) {
        ScriptedCharacterMotor::ScriptedHit hit;
        hit.collider = collider;
        hit.normal = normalVector;
        motor->MovementHits.push_back(hit);
    }

    // Plain pointers into the world: the rig frees nothing, and they must not be used once the
    // object is destroyed.
    GameObject* object = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    TrussClimbing* climbing = nullptr;
    DeathState* death = nullptr;
    KuboStateController* controller = nullptr;
    StateMachineInitializer* graph = nullptr;
};
