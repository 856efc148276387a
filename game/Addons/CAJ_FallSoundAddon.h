#pragma once
// The wind loop while the player falls and the impact when the fall reports ground.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ClimbFall;

class CAJ_FallSoundAddon : public Component {
public:
    static constexpr float kWindVolume = 2.0f;
    static constexpr float kImpactVolume = 1.0f;

    // From the scene.
    Ref<ClimbFall> m_fallState;

    void Awake() override;

    void OnFallEntered();
    // Every report plays the impact; stopping a wind loop that is not running does nothing.
    void OnGroundHit();
};
