#pragma once
// Pays the coin wallet's potential amount out on every landing the climb-and-jump graph reports.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ReceiveMoneyScript;
class VezezIvuDidoStateMachineInitializer;

class ClimbFallReceiveAddon : public Component {
public:
    // From the scene.
    Ref<VezezIvuDidoStateMachineInitializer> m_stateIniter;
    // Same object.
    Ref<ReceiveMoneyScript> m_moneyReceive;

    void Awake() override;
    void FallEvent();
};
