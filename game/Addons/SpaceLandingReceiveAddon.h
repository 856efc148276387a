#pragma once
// Pays what a flight to space earned into the coin total when the avatar lands, with the landing effects.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FlyToSpaceStateMachineInitializer;
class MoneyReceiveAnimator;
class PlayerGroundCrackSetter;
class SpaceMoneyController;

class SpaceLandingReceiveAddon : public Component {
public:
    // From the scene.
    Ref<FlyToSpaceStateMachineInitializer> m_stateIniter;
    // The flight's wallet, whose potential amount is paid.
    Ref<SpaceMoneyController> m_spaceMoney;
    // Pays into the coin wallet (saved at once) with the coin animation.
    Ref<MoneyReceiveAnimator> m_coinAnimator;
    Ref<PlayerGroundCrackSetter> m_crackSetter;

    void Awake() override;
    // Less than 1 coin stays potential and nothing plays; otherwise it is paid once and the flight's amount cleared.
    void LandingEvent();
};
