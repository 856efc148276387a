#pragma once
// Hands the player's truss climb to the wing holder on the same object when the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SimpleTrussClimb;

class CAJ_WingsInjection : public Component {
public:
    // From the scene.
    Ref<SimpleTrussClimb> m_climb;

    void Awake() override;
};
