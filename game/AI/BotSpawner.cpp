/*
 * Places the scene's bots, restarts them and then dresses them. Start loads the pet catalogue
 * before it calls Respawn, because the pet draw at the end of Respawn needs it.
 */
#include "game/AI/BotSpawner.h"

#include "game/AI/AIPetSetter.h"
#include "game/AI/SimpleAIScript.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/World/SphereVisualizer.h"

void BotSpawner::Start() {
    if (!m_placeAtStart) {
        return;
    }
    if (m_pets) {
        m_pets->StartInit();
    }
    Respawn(m_startMultiplier);
}

void BotSpawner::Respawn(float climbMultiplier) {
    for (const Bot& entry : m_bots) {
        if (!entry.bot) {
            continue;
        }
        Vector3 at = entry.spawnArea ? entry.spawnArea->RandomPoint() : entry.bot->m_pos;
        // The drawn point only decides x and z; its own height is replaced.
        at.y = kSpawnHeight;
        // Placed before the reset, since ResetBot can start a walk whose direction is worked out
        // from m_pos.
        entry.bot->Teleport(at);
        entry.bot->ResetBot();
        entry.bot->SetCurrentGlobalMultiplier(climbMultiplier);
    }
    if (PlayerDataSetter* setter = PlayerDataSetter::Instance.get()) {
        std::vector<PlayerDataSetter::BotWearer> wearers;
        for (const Bot& entry : m_bots) {
            if (entry.bot && entry.bot->m_wings) {
                wearers.push_back({entry.bot->m_wings.get(), &entry.bot->gameObject(), entry.bot.get()});
            }
        }
        setter->InitBotSkinsAndWings(wearers);
    }
    if (m_pets) {
        m_pets->AssignAIPets();
    }
}
