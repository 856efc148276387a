#pragma once
// Simple particles: bursts and a steady rate, moving, falling and fading; simulated headless too.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
    };
    enum class Shape { Sphere, Cone };
    struct Settings {
        float duration = 1.0f;  // one cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1.0f;
        float startSpeed = 3.0f;
        float startSize = 0.2f;
        Color startColor = Color::white;
        Color endColor = Color::white.WithAlpha(0.0f);
        float gravityModifier = 0.0f;  // times 9.81 downward
        int maxParticles = 500;
        float rateOverTime = 0.0f;  // particles per second
        std::vector<Burst> bursts;
        Shape shape = Shape::Sphere;
        float radius = 0.1f;
        float coneAngle = 25.0f;  // degrees around the object's forward axis
    };
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.2f;
        Color color = Color::white;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings) : m_settings(std::move(settings)) {}

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }

    // Starts (or restarts) a cycle from its beginning.
    void Play();
    // Stops emitting; live particles run out their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Adds particles at once, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return m_playing; }
    // Playing or with particles still alive.
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    // One simulation step (Update does this with the frame's scaled time).
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void EmitDuringCycle(float from, float to);
    Particle Spawn() const;

    Settings m_settings;
    std::vector<Particle> m_particles;
    float m_cycleTime = 0.0f;
    float m_rateCarry = 0.0f;
    bool m_playing = false;
};
