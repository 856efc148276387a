#pragma once
// A burst of flat particles on a canvas (confetti and sparkles), simulated in the rect's space, headless too.

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

#include <vector>

class UIParticleEffect : public Graphic {
public:
    // Lengths in canvas units, angles in degrees, times in seconds.
    struct Settings {
        int burstCount = 40;
        float lifetime = 1.5f;
        float minSpeed = 400.0f;
        float maxSpeed = 900.0f;
        // Particles leave within this angle either side of the rect's up direction (180: all round).
        float spread = 60.0f;
        // Pulls particles towards the rect's bottom.
        float gravity = 1200.0f;
        float size = 14.0f;
        // Greatest turning speed either way.
        float spin = 360.0f;
        // Each particle takes one at random; empty: the graphic's colour.
        std::vector<Color> palette{Color(1.0f, 0.3f, 0.3f, 1.0f), Color(1.0f, 0.85f, 0.2f, 1.0f),
                                   Color(0.3f, 0.85f, 0.4f, 1.0f), Color(0.3f, 0.6f, 1.0f, 1.0f),
                                   Color(0.85f, 0.4f, 1.0f, 1.0f)};
        // The last part of each life, as 0..1 of it, over which a particle fades out.
        float fadeOut = 0.3f;
        // Keeps playing while the game's time is scaled down or stopped (a reward screen over a paused game).
        bool unscaledTime = false;
        // Bursts whenever the object becomes active; otherwise only Play does.
        bool playOnEnable = false;
    };
    struct Particle {
        // From the rect's pivot, in the rect's local space.
        Vector2 position{0.0f};
        Vector2 velocity{0.0f};
        float rotation = 0.0f;
        float spinSpeed = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::white;
    };

    UIParticleEffect();
    explicit UIParticleEffect(Settings settings);

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }

    // A fresh burst from the rect's pivot; particles of an earlier burst are dropped.
    void Play();
    // Removes every particle at once.
    void Stop() { m_particles.clear(); }
    // Some particle is still alive.
    bool isPlaying() const { return !m_particles.empty(); }
    const std::vector<Particle>& particles() const { return m_particles; }

    // The particle's colour with its fade and the graphic's own draw colour (canvas groups included).
    Color ParticleColor(const Particle& particle) const;
    // The particle's centre in world (screen) space.
    Vector3 WorldPosition(const Particle& particle) const;

    // One simulation step; Update does this with the frame's time.
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Particle Spawn() const;

    Settings m_settings;
    std::vector<Particle> m_particles;
};
