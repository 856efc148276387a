#pragma once
// Hands the player's fall state to the first-egg tutorial on the same object when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ClimbFall;

class CAJ_EggTutInjector : public Component {
public:
    // From the scene: the fall state, whatever the name says.
    Ref<ClimbFall> m_slideState;

    void Awake() override;
};
