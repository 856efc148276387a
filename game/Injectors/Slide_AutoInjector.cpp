/*
 * At Awake it checks both scene references, then points two fields of the button at the same climb
 * object. If either reference is missing, neither field is written.
 */
#include "game/Injectors/Slide_AutoInjector.h"

#include "engine/core/Debug.h"
#include "game/States/SlideClimb.h"
#include "game/UI/AutoClimbButton.h"

void Slide_AutoInjector::Awake() {
    AutoClimbButton* button = m_button.get();
    SlideClimb* climb = m_autoState.get();
    if (!button || !climb) {
        Debug::LogError("Slide_AutoInjector: the auto-climb button or the climb state is not set");
        return;
    }
    button->m_autoState = climb;
    button->m_state = climb;
}
