// One physics step with many character motors walking and climbing against a tower of boxes.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Walks toward the tower; on meeting it, climbs straight up; falls under gravity otherwise.
class ClimberController : public Component, public ICharacterController {
public:
    ClimberController(ICharacterMotor& motor, const Vector3& walk) : m_motor(&motor), m_walk(walk) {}

    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3& velocity, float dt) override {
        if (m_climbing > 0) {
            --m_climbing;
            velocity = Vector3(0, 4, 0) + m_walk * 0.2f;
            return;
        }
        if (m_motor->GroundingStatus.IsStableOnGround) {
            velocity = m_motor->GetDirectionTangentToSurface(m_walk, m_motor->GroundingStatus.GroundNormal) *
                       Vec3::Magnitude(m_walk);
        } else {
            velocity = Vector3(m_walk.x, velocity.y - 30.0f * dt, m_walk.z);
        }
    }
    void BeforeCharacterUpdate(float) override {}
    void PostGroundingUpdate(float) override {}
    void AfterCharacterUpdate(float) override {}
    bool IsColliderValidForCollisions(Collider*) override { return true; }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {}
    void OnMovementHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport& report) override {
        if (!report.IsStable) {
            m_climbing = 25;
        }
    }
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                   HitStabilityReport&) override {}
    void OnDiscreteCollisionDetected(Collider*) override {}

private:
    ICharacterMotor* m_motor;
    Vector3 m_walk;
    int m_climbing = 0;
};

void BuildTower() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    // 500 truss segments: rings of 25 around a round tower, 20 rings high.
    int made = 0;
    for (int level = 0; made < 500; ++level) {
        for (int side = 0; side < 25 && made < 500; ++side, ++made) {
            const float angle = static_cast<float>(side) / 25.0f * 6.2831853f;
            GameObject* truss = GameObject::Create("Truss");
            truss->transform().SetPosition(Vector3(std::cos(angle) * 6.0f, 1.0f + level * 2.0f, std::sin(angle) * 6.0f));
            truss->transform().SetEulerAngles(Vector3(0, -glm::degrees(angle), 0));
            truss->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 2.0f, 1.6f));
        }
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    const int motors = static_cast<int>(state.range(0));
    BuildTower();
    for (int i = 0; i < motors; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(motors) * 6.2831853f;
        const Vector3 start(std::cos(angle) * 20.0f, 0.01f, std::sin(angle) * 20.0f);
        GameObject* character = GameObject::Create("Character");
        character->transform().SetPosition(start);
        auto* motor = character->AddComponent<KinematicCharacterMotor>();
        motor->SetCapsuleDimensions(0.4f, 1.8f, 0.9f);
        auto* controller = character->AddComponent<ClimberController>(*motor, -Vec3::Normalize(start) * 5.0f);
        motor->SetCharacterController(controller);
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Let them reach the tower before measuring.
    for (int i = 0; i < 150; ++i) {
        world.Step(0.02f);
    }
    for (auto _ : state) {
        world.Step(0.02f);
    }
    state.counters["motors"] = motors;
    // Seconds of one step per motor (printed with an SI prefix, e.g. 12u).
    state.counters["seconds_per_motor"] = benchmark::Counter(static_cast<double>(state.iterations()) * motors,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
