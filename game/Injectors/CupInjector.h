#pragma once
// Re-arms the cup on the same object whenever the player's fall reports ground.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ClimbFall;
class CupScript;

class CupInjector : public Component {
public:
    // From the scene.
    Ref<ClimbFall> m_fallState;
    // Same object.
    Ref<CupScript> m_cup;

    void Awake() override;
    void SetColl();
};
