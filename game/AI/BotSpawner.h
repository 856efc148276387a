#pragma once
// Puts a scene's bots into their spawn areas and starts them: whenever the map set-up and the map switch call
// Respawn, and once before the first frame in a scene without maps.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class AIPetSetter;
class SimpleAIScript;
class SphereVisualizer;

class BotSpawner : public Component {
public:
    // The height above the ground a placed bot starts at.
    static constexpr float kSpawnHeight = 0.1f;

    struct Bot {
        Ref<SimpleAIScript> bot;
        // Where the bot is placed: a random point of this area, at kSpawnHeight; the bot's own position without.
        Ref<SphereVisualizer> spawnArea;
    };

    // Scene values.
    std::vector<Bot> m_bots;
    Ref<AIPetSetter> m_pets;
    // The climb multiplier of the map the scene starts on.
    float m_startMultiplier = 1.0f;
    // Off where a map set-up places the bots, so nothing places them twice.
    bool m_placeAtStart = true;

    // Reads the pet catalogue, then places every bot (when m_placeAtStart).
    void Start() override;
    // Places, resets and gives every bot the map's climb multiplier; then the scene's skin and wing setter dresses
    // every bot with a wing holder, and the pets are drawn.
    void Respawn(float climbMultiplier);
};
