/*
 * Exercises particle emission, trails, the render registry and fog on live engine objects. Tests
 * either advance the engine with Frames() and Step() or drive a particle system directly with
 * Emit() and Simulate(), then read counts and values back. The lifetime checks depend on frame
 * counts: 60 frames at 30 particles a second must give about 30, which makes a frame 1/60 s.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using RenderEffectsTest = EngineFixture;

TEST_F(RenderEffectsTest, BurstEmitsAtOnceAndParticlesDieAfterTheirLifetime) {
    // A fixed seed makes whatever the system draws at random repeat from run to run.
    Random::InitState(7);
    ParticleSystem::Settings settings;
    settings.loop = false;
    settings.duration = 0.5f;
    settings.startLifetime = 0.5f;
    settings.bursts = {{0.0f, 12}};
    auto* particles = GameObject::Create("Confetti")->AddComponent<ParticleSystem>(settings);
    // No frame has run yet, so the burst at time 0 must go off as the component is added.
    EXPECT_EQ(particles->particleCount(), 12);
    // 20 frames are a third of a second, inside the 0.5 s lifetime; 40 are two thirds, beyond it
    // and the duration.
    Frames(20);
    EXPECT_EQ(particles->particleCount(), 12);
    Frames(20);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(RenderEffectsTest, ContinuousEmissionFollowsTheRateAndStopLetsParticlesRunOut) {
    ParticleSystem::Settings settings;
    settings.rateOverTime = 30.0f;
    // Outlasts the two seconds simulated here, so no particle expires and the count shows emission
    // alone.
    settings.startLifetime = 10.0f;
    auto* dust = GameObject::Create("Dust")->AddComponent<ParticleSystem>(settings);
    Frames(60);
    EXPECT_NEAR(dust->particleCount(), 30, 1);
    // Plain Stop() ends emission but leaves living particles alone; Stop(true) also removes them
    // at once.
    dust->Stop();
    Frames(60);
    EXPECT_NEAR(dust->particleCount(), 30, 1);
    dust->Stop(true);
    EXPECT_EQ(dust->particleCount(), 0);
}

TEST_F(RenderEffectsTest, EmitRespectsTheParticleLimitAndGravityPullsDown) {
    ParticleSystem::Settings settings;
    // Keeps the system from emitting by itself, so the five particles below come from Emit().
    settings.playOnAwake = false;
    settings.maxParticles = 5;
    settings.startSpeed = 0.0f;
    settings.gravityModifier = 1.0f;
    auto* cracks = GameObject::Create("Cracks")->AddComponent<ParticleSystem>(settings);
    cracks->Emit(50);
    EXPECT_EQ(cracks->particleCount(), 5);
    // From rest, passing -4 after half a second takes a downward pull of more than 8 units per
    // second squared.
    cracks->Simulate(0.5f);
    EXPECT_LT(cracks->particles().front().velocity.y, -4.0f);
}

TEST_F(RenderEffectsTest, TrailLaysPointsWhileEmittingAndTheyFade) {
    GameObject* body = GameObject::Create("Body");
    auto* trail = body->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    // Each step finds the body one unit further on and lays one point; the 0.5 s lifetime must
    // outlast all ten steps.
    for (int i = 0; i < 10; ++i) {
        body->transform().SetPosition({0.0f, static_cast<float>(i), 0.0f});
        Step();
    }
    EXPECT_EQ(trail->positionCount(), 10);
    // The jump to y = 20 must add no point once emitting is off, and 40 frames, about 0.67 s, let
    // the old ones expire.
    trail->SetEmitting(false);
    body->transform().SetPosition({0.0f, 20.0f, 0.0f});
    Frames(40);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderEffectsTest, RegistryFollowsEnableAndDestroy) {
    GameObject* box = CreatePrimitive(PrimitiveType::Box, "Box", Color::red);
    GameObject::Create("Sun")->AddComponent<Light>();
    // The count of one also shows that the light does not enter the mesh renderer list.
    ASSERT_EQ(RenderRegistry::Get().meshRenderers().size(), 1u);
    EXPECT_NE(Light::main(), nullptr);
    box->SetActive(false);
    EXPECT_TRUE(RenderRegistry::Get().meshRenderers().empty());
    // Made active again so that the second empty list comes from Destroy, whose effect is read
    // after a step, while SetActive(false) is checked at once.
    box->SetActive(true);
    Destroy(box);
    Step();
    EXPECT_TRUE(RenderRegistry::Get().meshRenderers().empty());
}

TEST_F(RenderEffectsTest, FogRisesLinearlyBetweenItsDistances) {
    RenderSettings& settings = RenderSettings::Get();
    settings.fogStartDistance = 100.0f;
    settings.fogEndDistance = 200.0f;
    // Amount is (distance - start) / (end - start), held to 0..1: (150 - 100) / 100 = 0.5. These
    // three checks need fog to be on already, since only the last one sets the flag.
    EXPECT_FLOAT_EQ(settings.FogAmount(50.0f), 0.0f);
    EXPECT_FLOAT_EQ(settings.FogAmount(150.0f), 0.5f);
    EXPECT_FLOAT_EQ(settings.FogAmount(500.0f), 1.0f);
    settings.fog = false;
    EXPECT_FLOAT_EQ(settings.FogAmount(500.0f), 0.0f);
}
