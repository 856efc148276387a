/*
 * Sets the wing holder's m_stats to the climb state; if either one is missing it logs an error and
 * leaves the holder as it was.
 */
#include "game/Injectors/CAJ_WingsInjection.h"

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/States/SimpleTrussClimb.h"

void CAJ_WingsInjection::Awake() {
    WingsContainer* wings = GetComponent<WingsContainer>();
    if (!wings || !m_climb) {
        Debug::LogError("CAJ_WingsInjection: no wing holder on its object or no climb state set");
        return;
    }
    wings->m_stats = m_climb.get();
}
