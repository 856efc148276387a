/*
 * Links the climb's state event to the button's visibility, and a click to the StartSlide flag of
 * the slide graph. Awake needs the references that Configure stores, and it subscribes before
 * hiding the object so that the next climb can show it again.
 */
#include "game/Slide/SlideButton.h"

#include "engine/core/GameObject.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/States/SlideClimb.h"
#include "utilities/UI/ButtonEffectLogic.h"

void SlideButton::Configure(SlideClimb* climbState, SlideStateMachineInitializer* slideInit) {
    m_climbState = climbState;
    m_slideInit = slideInit;
}

void SlideButton::Awake() {
    if (SlideClimb* climb = m_climbState.get()) {
        climb->OnStateChanged().AddListener(*this, [this](bool climbing) { SetButton(climbing); });
    }
    // Found while this object is still shown: it hides itself right after.
    if (auto* button = GetComponentInChildren<ButtonEffectLogic>(true)) {
        button->onClick.AddListener(*this, [this] { SetSlide(); });
    }
    gameObject().SetActive(false);
}

void SlideButton::SetButton(bool state) { gameObject().SetActive(state); }

void SlideButton::SetSlide() {
    // A click with no graph set does nothing.
    if (SlideStateMachineInitializer* graph = m_slideInit.get()) {
        graph->StartSlide = true;
    }
}
