// One physics step with many character motors: walking and climbing against a tower of boxes, and
// walking in and out through a ring of tall trusses (the scene a level of the game meets).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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
            truss->transform().SetPosition(
                Vector3(std::cos(angle) * 6.0f, 1.0f + level * 2.0f, std::sin(angle) * 6.0f));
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

namespace {

constexpr float kRingRadius = 70.0f;
constexpr int kTrusses = 500;
constexpr float kTrussHeight = 40.0f;
constexpr float kPlatformHeight = 25.0f;
constexpr int kPlatformEvery = 10;
constexpr float kWalkSpeed = 10.0f;
constexpr float kClimbSpeed = 10.0f;
constexpr float kClimbPush = 2.0f;
constexpr float kGravity = -30.0f;
constexpr float kInnerTurn = 50.0f;
constexpr float kOuterTurn = 90.0f;
constexpr int kCharacterLayer = 8;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 3000;
constexpr float kStep = 0.02f;

struct RingCounts {
    long climbs = 0;    // climbs started on a truss
    long slides = 0;    // obstructions the move slid along
    long tops = 0;      // climbs that ran out of wall
    long ceilings = 0;  // climbs stopped by a platform overhead
};

// Walks along its radius, turning back past the ring's inner and outer turning circles; climbs a
// truss it walks into (pushing against it) until the wall ends above or a platform stops it, then falls.
class RingWalker : public Component, public ICharacterController {
public:
    RingWalker(ICharacterMotor& motor, RingCounts& counts) : m_motor(&motor), m_counts(&counts) {}

    void BeforeCharacterUpdate(float) override {
        m_wallThisStep = false;
        const Vector3 p = m_motor->TransientPosition;
        const float radius = std::sqrt(p.x * p.x + p.z * p.z);
        if (radius > 0.0f && !m_climbing) {
            const Vector3 outward(p.x / radius, 0.0f, p.z / radius);
            if (radius > kOuterTurn && glm::dot(m_walk, outward) > 0.0f) {
                m_walk = -outward;
            } else if (radius < kInnerTurn && glm::dot(m_walk, outward) < 0.0f) {
                m_walk = outward;
            } else if (m_walk == Vec3::zero) {
                m_walk = outward;
            }
        }
    }
    void PostGroundingUpdate(float) override {}
    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3& velocity, float dt) override {
        if (m_climbing) {
            velocity = Vec3::up * kClimbSpeed + m_walk * kClimbPush;
        } else if (m_motor->GroundingStatus.IsStableOnGround) {
            velocity =
                m_motor->GetDirectionTangentToSurface(m_walk, m_motor->GroundingStatus.GroundNormal) * kWalkSpeed;
        } else {
            velocity = Vector3(m_walk.x * kWalkSpeed, velocity.y + kGravity * dt, m_walk.z * kWalkSpeed);
        }
    }
    void AfterCharacterUpdate(float) override {
        if (m_climbing && !m_wallThisStep) {
            m_climbing = false;
            ++m_counts->tops;
        }
    }
    bool IsColliderValidForCollisions(Collider*) override { return true; }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {}
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                   HitStabilityReport&) override {}
    void OnMovementHit(Collider*, const Vector3& normal, const Vector3&, HitStabilityReport& report) override {
        ++m_counts->slides;
        if (report.IsStable) {
            return;
        }
        if (normal.y < -0.5f) {
            if (m_climbing) {
                m_climbing = false;
                m_walk = -m_walk;
                ++m_counts->ceilings;
            }
            return;
        }
        if (glm::dot(normal, m_walk) < -0.5f) {
            m_wallThisStep = true;
            if (!m_climbing) {
                m_climbing = true;
                ++m_counts->climbs;
            }
        }
    }
    void OnDiscreteCollisionDetected(Collider*) override {}

private:
    ICharacterMotor* m_motor;
    RingCounts* m_counts;
    Vector3 m_walk{0.0f};
    bool m_climbing = false;
    bool m_wallThisStep = false;
};

void BuildRing() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(400, 1, 400));
    for (int i = 0; i < kTrusses; ++i) {
        const float angle = static_cast<float>(i) / kTrusses * 6.2831853f;
        const Vector3 at(std::cos(angle) * kRingRadius, 0.0f, std::sin(angle) * kRingRadius);
        GameObject* truss = GameObject::Create("Truss");
        truss->transform().SetPosition(at + Vector3(0, kTrussHeight * 0.5f, 0));
        truss->transform().SetEulerAngles(Vector3(0, -glm::degrees(angle), 0));
        truss->AddComponent<BoxCollider>()->SetSize(Vector3(1, kTrussHeight, 1));
        if (i % kPlatformEvery == 0) {
            GameObject* platform = GameObject::Create("Platform");
            platform->transform().SetPosition(at + Vector3(0, kPlatformHeight, 0));
            platform->transform().SetEulerAngles(Vector3(0, -glm::degrees(angle), 0));
            platform->AddComponent<BoxCollider>()->SetSize(Vector3(3, 0.5f, 2));
        }
    }
}

KinematicCharacterMotor& AddWalker(int index, RingCounts& counts) {
    // Golden-angle steps spread the walkers over the trusses and the gaps under the platforms.
    const float angle = 0.1f + static_cast<float>(index) * 2.3999632f;
    const float radius = kInnerTurn + static_cast<float>(index % 17);
    GameObject* character = GameObject::Create("Walker");
    character->SetLayer(kCharacterLayer);
    character->transform().SetPosition(Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
    auto* motor = character->AddComponent<KinematicCharacterMotor>();
    motor->SetCapsuleDimensions(0.5f, 2.0f, 1.0f);
    motor->MaxGroundSnapDistance = 0.5f;
    motor->MaxMovementIterations = 4;
    motor->MaxStableSlopeAngle = 45.0f;
    motor->CollidableLayers = LayerMask(~LayerMask::FromLayer(kCharacterLayer).value);
    motor->SetCharacterController(character->AddComponent<RingWalker>(*motor, counts));
    return *motor;
}

// One iteration of the measured steps; each repetition builds the scene anew, so the counts are the
// same in every run and build.
void BM_TrussRing(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    BuildRing();
    RingCounts counts;
    for (int i = 0; i < count; ++i) {
        AddWalker(i, counts);
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.Step(kStep);
    }
    counts = RingCounts{};
    for (auto _ : state) {
        for (int i = 0; i < kMeasuredSteps; ++i) {
            world.Step(kStep);
        }
    }
    const double steps = static_cast<double>(state.iterations()) * kMeasuredSteps;
    state.counters["characters"] = count;
    // Seconds of one step per character, and of the whole step (printed with an SI prefix, e.g. 4u).
    state.counters["per_character_step"] =
        benchmark::Counter(steps * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Over the measured steps: these stay the same when the motor gets faster.
    state.counters["climbs"] = static_cast<double>(counts.climbs);
    state.counters["slides"] = static_cast<double>(counts.slides);
    state.counters["tops"] = static_cast<double>(counts.tops);
    state.counters["ceilings"] = static_cast<double>(counts.ceilings);
}

// Everything a step costs but the motors' own work: one character whose pose is written each step
// as its motor would, with the motor itself switched off.
void BM_TrussRingFixedCost(benchmark::State& state) {
    Engine engine;
    BuildRing();
    RingCounts counts;
    KinematicCharacterMotor& motor = AddWalker(0, counts);
    motor.SetEnabled(false);
    Transform& body = motor.transform();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.Step(kStep);
    }
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 10.0f ? 0.0f : x + 0.2f;
        body.SetPosition(Vector3(kInnerTurn + x, 0.0f, 0.0f));
        world.Step(kStep);
    }
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_TrussRing)->Arg(1)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrussRingFixedCost)->Unit(benchmark::kMicrosecond);
