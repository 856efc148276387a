/*
 * Simulates a burst of particles in the object's local space and supplies their colours and world
 * positions for drawing. Play replaces the current burst, Update ages and moves it, and particles
 * are removed once their lifetime is over. Settings such as gravity and fade are read live, while
 * speed, spin, size and lifetime are fixed at spawn.
 */
#include "engine/ui/UIParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

UIParticleEffect::UIParticleEffect() : UIParticleEffect(Settings{}) {}

UIParticleEffect::UIParticleEffect(Settings settings) : m_settings(std::move(settings)) {
    // Confetti over a button must not swallow the press meant for it.
    SetRaycastTarget(false);
}

void UIParticleEffect::Play() {
    m_particles.clear();
    // A negative count would turn into a huge size in the cast below.
    const int count = std::max(0, m_settings.burstCount);
    m_particles.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_particles.push_back(Spawn());
    }
}

UIParticleEffect::Particle UIParticleEffect::Spawn() const {
    const float spread = std::clamp(m_settings.spread, 0.0f, 180.0f);
    const float angle = glm::radians(Random::Range(-spread, spread));
    const float speed = Random::Range(m_settings.minSpeed, m_settings.maxSpeed);
    Particle particle;
    // The angle is measured from straight up: 0 gives (0, 1) and 90 gives (1, 0), so a spread of
    // 180 covers the full circle.
    particle.velocity = Vector2(std::sin(angle), std::cos(angle)) * speed;
    particle.rotation = Random::Range(0.0f, 360.0f);
    particle.spinSpeed = Random::Range(-m_settings.spin, m_settings.spin);
    // Kept above zero because ParticleColor divides by it.
    particle.lifetime = std::max(0.01f, m_settings.lifetime);
    particle.size = m_settings.size;
    const std::vector<Color>& palette = m_settings.palette;
    particle.color = palette.empty() ? Color::white
                                     : palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    return particle;
}

void UIParticleEffect::Simulate(float seconds) {
    if (seconds <= 0.0f || m_particles.empty()) {
        return;
    }
    for (Particle& p : m_particles) {
        p.age += seconds;
        // Velocity changes before position: at speed 50 with gravity 100, a step of 0.1 gives 40
        // and a rise of 4.
        p.velocity.y -= m_settings.gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spinSpeed * seconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color UIParticleEffect::ParticleColor(const Particle& particle) const {
    const float left = 1.0f - particle.age / particle.lifetime;
    // fadeOut is the share of the lifetime spent fading: with 0.25, a particle with 0.125 of its
    // life left is at half alpha. Zero keeps full alpha until removal.
    const float fade = m_settings.fadeOut > 0.0f ? std::clamp(left / m_settings.fadeOut, 0.0f, 1.0f) : 1.0f;
    const Color tint = DrawColor();
    return Color(particle.color.r * tint.r, particle.color.g * tint.g, particle.color.b * tint.b,
                 particle.color.a * tint.a * fade);
}

Vector3 UIParticleEffect::WorldPosition(const Particle& particle) const {
    // Transformed on each call, so live particles follow the object when it moves, turns or
    // scales.
    return transform().TransformPoint(Vector3(particle.position, 0.0f));
}

void UIParticleEffect::OnEnable() {
    if (m_settings.playOnEnable) {
        Play();
    }
}

// With unscaled time the burst keeps moving while the game's time scale is zero.
void UIParticleEffect::Update() { Simulate(m_settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }
