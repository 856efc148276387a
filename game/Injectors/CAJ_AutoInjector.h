#pragma once
// Hands the player's truss climb to the scene's auto-climb button when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AutoClimbButton;
class SimpleTrussClimb;

class CAJ_AutoInjector : public Component {
public:
    // From the scene.
    Ref<AutoClimbButton> m_button;
    Ref<SimpleTrussClimb> m_autoState;

    void Awake() override;
};
