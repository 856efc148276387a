/*
 * At Awake it looks up the EggTutorialObject beside it and stores a raw pointer to the slide state
 * there. If either is missing, it logs an error and writes nothing.
 */
#include "game/Injectors/EggTutInjector.h"

#include "engine/core/Debug.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/States/SlideDown.h"

void EggTutInjector::Awake() {
    EggTutorialObject* tutorial = GetComponent<EggTutorialObject>();
    if (!tutorial || !m_slideState) {
        Debug::LogError("EggTutInjector: no egg tutorial on its object or no slide state set");
        return;
    }
    tutorial->m_state = m_slideState.get();
}
