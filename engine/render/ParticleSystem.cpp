/*
 * Moves live particles, drops expired ones and then emits new ones, once per Update or per direct
 * call to Simulate. Cycle time and a fractional particle count carry over between steps, so
 * emission doesn't depend on how time is sliced until the particle cap is reached. Particles keep
 * their own position and velocity, so moving the object later leaves them where they are.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Play() {
    m_playing = true;
    m_cycleTime = 0.0f;
    m_rateCarry = 0.0f;
    // Bursts at time 0 belong to the first step, so a burst shows up in the frame Play is called.
    EmitDuringCycle(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not saved for later.
    for (int i = 0; i < count && particleCount() < m_settings.maxParticles; ++i) {
        m_particles.push_back(Spawn());
    }
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
    const Transform& t = transform();
    Vector3 direction;
    if (m_settings.shape == Shape::Cone) {
        // Tilts the direction by picking a point on a disc one unit ahead; the clamp keeps the
        // tangent finite short of 90 degrees.
        const float spread = std::tan(glm::radians(std::clamp(m_settings.coneAngle, 0.0f, 89.0f)));
        const Vector2 disc = Random::insideUnitCircle() * spread;
        direction = glm::normalize(Vector3(disc.x, disc.y, 1.0f));
    } else {
        direction = Random::onUnitSphere();
    }
    const Vector3 worldDirection = t.TransformDirection(direction);
    Particle particle;
    particle.position = t.position() + worldDirection * m_settings.radius * Random::value();
    particle.velocity = worldDirection * m_settings.startSpeed;
    // The minimum keeps the division by lifetime in Simulate from hitting zero.
    particle.lifetime = std::max(0.01f, m_settings.startLifetime);
    particle.size = m_settings.startSize;
    particle.color = m_settings.startColor;
    return particle;
}

void ParticleSystem::EmitDuringCycle(float from, float to) {
    for (const Burst& burst : m_settings.bursts) {
        // The start is excluded and the end included, so a burst on the border of two steps fires
        // once.
        if (burst.time > from && burst.time <= to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    const Vector3 gravity(0.0f, -kGravity * m_settings.gravityModifier, 0.0f);
    for (Particle& p : m_particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.color = Color::Lerp(m_settings.startColor, m_settings.endColor, p.age / p.lifetime);
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) {
        return;
    }
    const float duration = std::max(0.01f, m_settings.duration);
    float from = m_cycleTime;
    float remaining = seconds;
    while (remaining > 0.0f && m_playing) {
        // Steps are cut at the cycle's end: with duration 1, a step of 0.3 from 0.9 runs 0.1,
        // wraps and ends at 0.2.
        const float step = std::min(remaining, duration - from);
        EmitDuringCycle(from, from + step);
        m_rateCarry += m_settings.rateOverTime * step;
        // Whole particles are emitted and the fraction waits: at 2 per second, steps of 0.25 emit
        // 0, then 1.
        const int due = static_cast<int>(m_rateCarry);
        m_rateCarry -= static_cast<float>(due);
        Emit(due);
        from += step;
        remaining -= step;
        if (from >= duration) {
            if (!m_settings.loop) {
                m_playing = false;
            } else {
                from = 0.0f;
                // Bursts at time 0 need their own call, as the next range excludes its start.
                EmitDuringCycle(-1.0f, 0.0f);
            }
        }
    }
    m_cycleTime = from;
}

void ParticleSystem::OnEnable() {
    RegisterDrawable(this, true);
    // Like the usual engines: activating the object replays the effect.
    if (m_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnDisable() {
    RegisterDrawable(this, false);
    m_playing = false;
    Clear();
}
