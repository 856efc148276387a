#pragma once
// Hands the player's slope climb to the scene's auto-climb button when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AutoClimbButton;
class SlideClimb;

class Slide_AutoInjector : public Component {
public:
    // From the scene.
    Ref<AutoClimbButton> m_button;
    Ref<SlideClimb> m_autoState;

    void Awake() override;
};
