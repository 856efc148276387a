#pragma once
// Turns the player's height on the slope into the coin wallet's potential amount while the slope climb runs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeightMoneyController;
class SlideClimb;

class S_HeightMoneyClimbAddon : public Component {
public:
    // From the scene.
    Ref<SlideClimb> m_climbState;

    // Same object.
    Ref<HeightMoneyController> m_heightMoneyController;
    // The last height passed to the wallet.
    float m_currentHeight = 0.0f;
    // Whether the climb is current, as its last state-change event said.
    bool m_isClimbing = false;

    void Awake() override;
    void Update() override;

    void OnClimbStateSwitched(bool isClimbing);

private:
    // Pushes the height only when it changed, so a still frame raises no save and no label update.
    void SetCurrentHeight();
};
