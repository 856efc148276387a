/*
 * Forwards each ground hit of the state graph to the payout component on the same object, which
 * does the paying.
 */
#include "game/Addons/ClimbFallReceiveAddon.h"

#include "engine/core/Debug.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"

void ClimbFallReceiveAddon::Awake() {
    m_moneyReceive = GetComponent<ReceiveMoneyScript>();
    VezezIvuDidoStateMachineInitializer* graph = m_stateIniter.get();
    // Both ends are needed before subscribing; if either is missing, landings pay nothing through
    // this add-on.
    if (!graph || !m_moneyReceive) {
        Debug::LogError("ClimbFallReceiveAddon: no payout on its object or no state graph set");
        return;
    }
    graph->OnGroundHitEvent.AddListener(*this, [this] { FallEvent(); });
}

void ClimbFallReceiveAddon::FallEvent() {
    if (ReceiveMoneyScript* receive = m_moneyReceive.get()) {
        receive->FallEvent();
    }
}
