/*
 * Builds the objects the physics tests act on and records what the engine calls back on them. The
 * fixture creates named boxes and characters, a character being one object that carries both a
 * motor and its controller. During a step the motor calls the controller, which reads the motor's
 * grounding to choose a velocity and appends each callback's name to one list in call order. Tests
 * run a number of fixed steps and then compare those lists and the final poses.
 */
#pragma once
// Small scenes for the physics tests: boxes, a walking motor and a controller that records its callbacks.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

// Walks at MoveVelocity along the ground and falls under gravity when not on stable ground.
class WalkerController : public Component, public ICharacterController {
public:
    // The motor is held as a raw pointer and not owned, so it has to live as long as the
    // controller; MakeCharacter puts both on the same object.
    explicit WalkerController(ICharacterMotor& motor) : m_motor(&motor) {}

    Vector3 MoveVelocity{0.0f};
    float Gravity = -30.0f;
    bool ApplyGravity = true;
    std::vector<Ref<Collider>> Ignored;
    std::vector<std::string> Calls;
    std::vector<Ref<Collider>> MovementHits;
    std::vector<Ref<Collider>> GroundHits;
    std::vector<Ref<Collider>> DiscreteHits;
    std::function<void(Vector3&)> OnUpdateVelocity;

    void UpdateRotation(Quaternion&, float) override { Calls.emplace_back("UpdateRotation"); }
    void UpdateVelocity(Vector3& velocity, float dt) override {
        Calls.emplace_back("UpdateVelocity");
        const GroundingReport& ground = m_motor->GroundingStatus;
        if (ground.IsStableOnGround) {
            // On stable ground all three components are replaced, which drops any fall speed
            // gathered in the air. The direction follows the slope and is scaled by the full
            // length of MoveVelocity.
            velocity = m_motor->GetDirectionTangentToSurface(MoveVelocity, ground.GroundNormal) *
                       Vec3::Magnitude(MoveVelocity);
        } else {
            // Here y is kept from step to step so that the fall builds up: with Gravity -30 and a
            // step of 0.02, each step adds -0.6.
            velocity.x = MoveVelocity.x;
            velocity.z = MoveVelocity.z;
            if (ApplyGravity) {
                velocity.y += Gravity * dt;
            }
        }
        // Runs last, so a test can change or replace whatever velocity was chosen above.
        if (OnUpdateVelocity) {
            OnUpdateVelocity(velocity);
        }
    }
    void BeforeCharacterUpdate(float) override { Calls.emplace_back("BeforeCharacterUpdate"); }
    void PostGroundingUpdate(float) override { Calls.emplace_back("PostGroundingUpdate"); }
    void AfterCharacterUpdate(float) override { Calls.emplace_back("AfterCharacterUpdate"); }
    bool IsColliderValidForCollisions(Collider* coll) override {
        Calls.emplace_back("IsColliderValidForCollisions");
        // Colliders are matched by identity. The call is logged before this check, so refused
        // colliders leave an entry in Calls too.
        for (const Ref<Collider>& ignored : Ignored) {
            if (ignored.get() == coll) {
                return false;
            }
        }
        return true;
    }
    void OnGroundHit(Collider* hit, const Vector3&, const Vector3&, HitStabilityReport&) override {
        Calls.emplace_back("OnGroundHit");
        GroundHits.emplace_back(hit);
    }
    void OnMovementHit(Collider* hit, const Vector3&, const Vector3&, HitStabilityReport&) override {
        Calls.emplace_back("OnMovementHit");
        MovementHits.emplace_back(hit);
    }
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                   HitStabilityReport&) override {
        Calls.emplace_back("ProcessHitStabilityReport");
    }
    void OnDiscreteCollisionDetected(Collider* hit) override {
        Calls.emplace_back("OnDiscreteCollisionDetected");
        DiscreteHits.emplace_back(hit);
    }

private:
    ICharacterMotor* m_motor;
};

// Counts the contact callbacks one object receives.
class ContactRecorder : public Component {
public:
    // Each entry is the event name, a space and the other object's name, such as "TriggerEnter
    // Bot".
    std::vector<std::string> Events;
    void OnTriggerEnter(Collider* other) override { Events.push_back("TriggerEnter " + other->gameObject().name()); }
    void OnTriggerExit(Collider* other) override { Events.push_back("TriggerExit " + other->gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override { Events.push_back("CollisionEnter " + c.gameObject().name()); }
    void OnCollisionExit(const Collision& c) override { Events.push_back("CollisionExit " + c.gameObject().name()); }
};

class PhysicsTest : public EngineFixture {
protected:
    static constexpr double kStep = 0.02;

    // The center becomes the position of the transform; the collider's own center keeps its
    // default. Angles are in degrees.
    BoxCollider* Box(const std::string& name, const Vector3& center, const Vector3& size,
                     const Vector3& eulerDegrees = Vector3(0.0f)) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(center);
        object->transform().SetEulerAngles(eulerDegrees);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The center at y -0.5 and a height of 1 put the top face at y 0; the floor reaches from -20
    // to 20 in x and z.
    BoxCollider* Floor() { return Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40)); }

    struct Character {
        KinematicCharacterMotor* motor;
        WalkerController* controller;
    };
    Character MakeCharacter(const Vector3& position, const std::string& name = "Player") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* motor = object->AddComponent<KinematicCharacterMotor>();
        motor->SetCapsuleDimensions(0.5f, 2.0f, 1.0f);
        // The two refer to each other, so the order matters: the controller needs the motor in its
        // constructor, and the motor is handed the controller afterwards.
        auto* controller = object->AddComponent<WalkerController>(*motor);
        motor->SetCharacterController(controller);
        return {motor, controller};
    }

    // Exactly one physics step per frame.
    void PhysicsSteps(int count) { Frames(count, kStep); }
};
