#pragma once
// Pays the coin wallet's potential amount out when the player's slide ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ReceiveMoneyScript;
class SlideDown;

class SlideReceiveAddon : public Component {
public:
    // From the scene.
    Ref<SlideDown> m_slideState;
    // Same object.
    Ref<ReceiveMoneyScript> m_moneyReceive;

    void Awake() override;
    // Pays when the slide ends; its start pays nothing.
    void FallEvent(bool state);
};
