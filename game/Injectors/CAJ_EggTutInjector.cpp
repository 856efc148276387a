/*
 * Finds the tutorial on its own object and sets its m_state; if either side is missing it logs an
 * error and changes nothing.
 */
#include "game/Injectors/CAJ_EggTutInjector.h"

#include "engine/core/Debug.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/States/ClimbFall.h"

void CAJ_EggTutInjector::Awake() {
    EggTutorialObject* tutorial = GetComponent<EggTutorialObject>();
    if (!tutorial || !m_slideState) {
        Debug::LogError("CAJ_EggTutInjector: no egg tutorial on its object or no fall state set");
        return;
    }
    tutorial->m_state = m_slideState.get();
}
