/*
 * Passes the slide state's start and end on to the floatie swapper and the effect object, and
 * remembers the last one for replay.
 */
#include "game/Addons/FloatieSlideStateAddon.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/States/SlideDown.h"

void FloatieSlideStateAddon::Awake() {
    m_floatieSwapper = GetComponent<FloatieSwapper>();
    SlideDown* slide = m_slideState.get();
    if (!slide || !m_floatieSwapper) {
        Debug::LogError("FloatieSlideStateAddon: no floatie swapper on its object or no slide state set");
        return;
    }
    slide->OnStateChanged().AddListener(*this, [this](bool state) { SetFloatiePos(state); });
}

void FloatieSlideStateAddon::SetFloatiePos(bool state) {
    // Stored before the references are checked, so a later wing change replays the latest state,
    // or false if no slide has been reported yet.
    m_cachedState = state;
    if (FloatieSwapper* swapper = m_floatieSwapper.get()) {
        swapper->SetFloatiePos(state);
    }
    if (GameObject* particle = m_particle.get()) {
        particle->SetActive(state);
    }
}
