/*
 * Builds a player character for tests and gives them short ways to set its footing and to queue
 * collisions. The constructor fills in the prefab settings, builds the rig and copies out its
 * parts. A test then writes to the motor, the input holder or the states and steps the engine to
 * see the outcome. The rig has no destructor that removes the character, so a test wanting several
 * in turn destroys the object itself.
 */
#pragma once
// A test character: the player rig with the scripted motor, a bare brain and quick climbing and respawn.

#include "character/DeathAndRespawn/DeathState.h"
#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/StateMachineInitializer.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "character/StateMachine/States/TrussClimbing.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "scenes/prefabs/PlayerRig.h"

// The player rig on the scripted drive, with a motor that moves only when a test moves it.
struct CharacterRig {
    static constexpr int kTrussLayer = PlayerRigSettings::kDefaultTrussLayer;

    // Without the state graph the character gets no climb or kill transitions from it, which suits
    // tests of a single state.
    explicit CharacterRig(bool withGraph = true) {
        PlayerRigSettings settings;
        settings.drive = PlayerRigDrive::Scripted;
        settings.name = "Kubo";
        settings.trussLayer = kTrussLayer;
        settings.climbAcceleration = 1000.0f;
        settings.respawnTime = 1.0f;
        settings.withStateGraph = withGraph;
        const PlayerRig rig = PlayerRig::Build(settings);
        object = rig.object;
        // The unchecked cast holds only because the Scripted drive was asked for above.
        motor = static_cast<ScriptedCharacterMotor*>(rig.motor);
        // The states still compute a velocity, but it does not carry the character along; tests
        // place it with SetPosition.
        motor->IntegrateVelocity = false;
        animator = rig.animator;
        brain = rig.brain;
        normal = rig.normal;
        climbing = rig.climbing;
        death = rig.death;
        controller = rig.controller;
        graph = rig.graph;
    }

    KuboInputHolder& input() const { return *brain->InputHolder(); }
    void Stand() {
        motor->GroundingStatus.FoundAnyGround = true;
        motor->GroundingStatus.IsStableOnGround = true;
        motor->GroundingStatus.GroundNormal = Vec3::up;
    }
    void Fly() {
        motor->GroundingStatus.FoundAnyGround = false;
        motor->GroundingStatus.IsStableOnGround = false;
        motor->GroundingStatus.GroundNormal = Vec3::up;
    }
    // Adds one hit to the motor's queue for the coming step; calling it twice delivers two hits,
    // even for the same collider.
    void Hit(Collider* collider, const Vector3& normalVector) {
        ScriptedCharacterMotor::ScriptedHit hit;
        hit.collider = collider;
        hit.normal = normalVector;
        motor->MovementHits.push_back(hit);
    }

    // These are plain pointers into the built character, and they dangle once the object is
    // destroyed.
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
