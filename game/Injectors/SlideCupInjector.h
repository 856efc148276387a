#pragma once
// Re-arms the cup on the same object at the start of each of the player's slides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CupScript;
class SlideDown;

class SlideCupInjector : public Component {
public:
    // From the scene.
    Ref<SlideDown> m_slideState;
    // Same object.
    Ref<CupScript> m_cup;

    void Awake() override;
    void SetCup(bool state);
};
