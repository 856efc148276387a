/*
 * Gives the button the same climb state for both of its references, and sets neither when the
 * button or the climb is missing.
 */
#include "game/Injectors/CAJ_AutoInjector.h"

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/UI/AutoClimbButton.h"

void CAJ_AutoInjector::Awake() {
    AutoClimbButton* button = m_button.get();
    SimpleTrussClimb* climb = m_autoState.get();
    if (!button || !climb) {
        Debug::LogError("CAJ_AutoInjector: the auto-climb button or the climb state is not set");
        return;
    }
    button->m_autoState = climb;
    button->m_state = climb;
}
