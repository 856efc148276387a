/*
 * At Awake it writes the climb state into the m_stats field of the WingsContainer beside it. If
 * either is missing, it logs an error and writes nothing.
 */
#include "game/Injectors/S_WingsInjection.h"

#include "engine/core/Debug.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/States/SlideClimb.h"

void S_WingsInjection::Awake() {
    WingsContainer* wings = GetComponent<WingsContainer>();
    if (!wings || !m_climb) {
        Debug::LogError("S_WingsInjection: no wing holder on its object or no climb state set");
        return;
    }
    wings->m_stats = m_climb.get();
}
