/*
 * Draws random pets from the catalogue for the bots below this object. StartInit has to run first:
 * it stores the catalogue size and the pet holders that AssignAIPets works from, and while the
 * size is 0 the draw does nothing.
 */
#include "game/AI/AIPetSetter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/AI/AIPetRotation.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/VezezIvuDido_DataController.h"

void AIPetSetter::StartInit() {
    if (VezezIvuDido_DataController::Instance && VezezIvuDido_DataController::Instance->m_petData) {
        m_data = VezezIvuDido_DataController::Instance->m_petData;
    }
    m_cnt = m_data ? static_cast<int>(m_data->m_petItems.size()) : 0;
    if (m_cnt == 0) {
        Debug::LogWarning("The bots get no pets: the pet catalogue is missing or empty.");
    }
    m_ais.clear();
    for (AIPetRotation* pets : gameObject().GetComponentsInChildren<AIPetRotation>(true)) {
        m_ais.emplace_back(pets);
    }
}

void AIPetSetter::AssignAIPets() {
    if (m_cnt == 0 || !m_data) {
        return;
    }
    for (const Ref<AIPetRotation>& pets : m_ais) {
        if (!pets) {
            continue;
        }
        for (const PetItem*& slot : m_assigns) {
            // Range leaves out its upper bound, so 10 items give indexes 0 to 9. The draws are
            // independent, and one bot can get the same pet twice.
            slot = &m_data->m_petItems[static_cast<size_t>(Random::Range(0, m_cnt))];
        }
        pets->SetPetSkins(m_assigns);
    }
}
