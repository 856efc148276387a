#pragma once
// Puts a scene's bots into their spawn areas and starts them: once before the first frame, and again whenever the
// map switch calls Respawn.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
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
    // Gives a bot with a wing holder its skin and wing; set by the scene.
    std::function<void(SimpleAIScript&)> m_dress;

    // Reads the pet catalogue, then places every bot.
    void Start() override;
    // Places, resets and gives every bot the map's climb multiplier; then dresses every bot with a wing holder
    // and draws the pets.
    void Respawn(float climbMultiplier);
};
