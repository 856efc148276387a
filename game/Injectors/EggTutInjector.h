#pragma once
// Hands the player's slide state to the first-egg tutorial on the same object when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlideDown;

class EggTutInjector : public Component {
public:
    // From the scene.
    Ref<SlideDown> m_slideState;

    void Awake() override;
};
