#pragma once
// Hands the player's slope climb to the wing holder on the same object when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlideClimb;

class S_WingsInjection : public Component {
public:
    // From the scene.
    Ref<SlideClimb> m_climb;

    void Awake() override;
};
