/*
 * At Awake it finds the cup beside it and subscribes SetCup to the slide state's change event. A
 * true from that event switches the cup on.
 */
#include "game/Injectors/SlideCupInjector.h"

#include "engine/core/Debug.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/States/SlideDown.h"

void SlideCupInjector::Awake() {
    m_cup = GetComponent<CupScript>();
    SlideDown* slide = m_slideState.get();
    if (!slide || !m_cup) {
        Debug::LogError("SlideCupInjector: no cup on its object or no slide state set");
        return;
    }
    slide->OnStateChanged().AddListener(*this, [this](bool state) { SetCup(state); });
}

// A false is ignored, so the end of a slide never hides the cup; CupScript does that itself on
// pickup.
void SlideCupInjector::SetCup(bool state) {
    if (!state) {
        return;
    }
    if (CupScript* cup = m_cup.get()) {
        cup->EnableCollider(true);
    }
}
