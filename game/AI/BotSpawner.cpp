#include "game/AI/BotSpawner.h"

#include "game/AI/AIPetSetter.h"
#include "game/AI/SimpleAIScript.h"
#include "game/World/SphereVisualizer.h"

void BotSpawner::Start() {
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
        at.y = kSpawnHeight;
        entry.bot->Teleport(at);
        entry.bot->ResetBot();
        entry.bot->SetCurrentGlobalMultiplier(climbMultiplier);
    }
    if (m_dress) {
        for (const Bot& entry : m_bots) {
            if (entry.bot && entry.bot->m_wings) {
                m_dress(*entry.bot);
            }
        }
    }
    if (m_pets) {
        m_pets->AssignAIPets();
    }
}
