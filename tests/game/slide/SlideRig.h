/*
 * Assembles a player with walking, climbing and sliding states, wired to a scripted motor and to
 * markers that describe the course. A test writes the stick through input() or sets request flags
 * on the graph, advances physics, and then reads the state with In() and the place with
 * position(). The markers are made first because the state graph is configured with them at the
 * end of the constructor. The rig holds plain pointers and destroys nothing itself.
 */
#pragma once
// A slide-mode test character on a scripted motor, with the slope and slide markers laid out along world X.

#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/ui/Image.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/Slide/SlideData.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "tests/game/states/ClimbRig.h"

struct SlideRig {
    // A 30-degree slope from the origin up toward -X to a height of 10; the slide runs back down along +X.
    static constexpr float kTop = 10.0f;
    static constexpr float kLanding = 0.0f;

    SlideRig() {
        // Covers the whole constructor, so the states, the controller and the graph are fully
        // linked before any of them wakes.
        World::BuildScope scope;
        data = GameObject::Create("SlideData")->AddComponent<SlideData>();
        data->m_climbStart = &Marker("ClimbStart", Vector3(0, 0, 0));
        // 17.320508 is 10 / tan(30 degrees). The slope is therefore 20 long and its direction is
        // (-0.866, 0.5, 0).
        data->m_climbEnd = &Marker("ClimbEnd", Vector3(-17.320508f, kTop, 0));
        // The slide lies at z = 4, beside the climb at z = 0. It drops 10 over 40 along X, about
        // 41.2 in length.
        data->m_slideStart = &Marker("SlideStart", Vector3(-20, kTop, 4));
        data->m_slideEnd = &Marker("SlideEnd", Vector3(20, kLanding, 4));
        data->m_slideLandPoint = &Marker("Land", Vector3(24, kLanding, 4));
        startClimb = &Marker("StartClimb", Vector3(0, 0.05f, 0));

        object = GameObject::Create("Player");
        object->SetTag("Player");
        motor = object->AddComponent<ScriptedCharacterMotor>();
        animator = object->AddComponent<Animator>();
        brain = object->AddComponent<KuboBrain>();
        normal = object->AddComponent<NormalMovement>();
        // The rig has no floor collider, so walking gravity would pull the character away from the
        // heights the tests check.
        normal->Gravity = Vec3::zero;
        climb = object->AddComponent<SlideClimb>();
        climb->m_baseClimbSpeed = 5.0f;
        climb->m_climbSpeed = 5.0f;
        // Full speed uses 1 stamina a second, so 2 lasts about 100 steps of 0.02.
        climb->m_maxStamina = 2.0f;
        bar = UI::CreateObject("Bar")->AddComponent<Image>();
        climb->m_staminaImage = bar;
        slide = object->AddComponent<SlideDown>();
        controller = object->AddComponent<KuboStateController>();
        controller->SetBrain(brain);
        controller->SetInitialState(normal);
        controller->blackboard().Motor = motor;
        controller->blackboard().Animator = animator;
        graph = object->AddComponent<SlideStateMachineInitializer>();
        // Comes last because it takes the states, the start point and the slide data, which all
        // have to exist by now.
        graph->Configure(controller, normal, climb, slide, startClimb, data);
    }

    Transform& Marker(const char* name, const Vector3& at) {
        GameObject* marker = GameObject::Create(name);
        marker->transform().SetPosition(at);
        return marker->transform();
    }
    KuboInputHolder& input() const { return *brain->InputHolder(); }
    // Compares by identity, so pass one of the rig's own state pointers.
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }
    // Reads the motor's own position, the same value tests overwrite to move the character.
    Vector3 position() const { return motor->TransientPosition; }

    SlideData* data = nullptr;
    Transform* startClimb = nullptr;
    GameObject* object = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    SlideClimb* climb = nullptr;
    Image* bar = nullptr;
    SlideDown* slide = nullptr;
    KuboStateController* controller = nullptr;
    SlideStateMachineInitializer* graph = nullptr;
};
