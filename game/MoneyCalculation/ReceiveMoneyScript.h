#pragma once
// The landing payout: pays the coin wallet's potential amount with the ground crack and the coin animation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MoneyReceiveAnimator;
class PlayerGroundCrackSetter;

class ReceiveMoneyScript : public Component {
public:
    // From the scene; the animator's wallet is the one paid.
    Ref<MoneyReceiveAnimator> m_animator;
    Ref<PlayerGroundCrackSetter> m_crackSetter;

    // Called by the fall add-ons once per landing. Less than 1 coin stays potential and nothing plays.
    void FallEvent();
};
