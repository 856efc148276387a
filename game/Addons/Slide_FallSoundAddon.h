#pragma once
// The wind loop while the player slides and the impact when the slide ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlideDown;

class Slide_FallSoundAddon : public Component {
public:
    // From the scene.
    Ref<SlideDown> m_fallState;

    void Awake() override;
    void CheckState(bool state);
};
