/*
 * Turns the end of a slide into one call to the payout component on the same object.
 */
#include "game/Addons/SlideReceiveAddon.h"

#include "engine/core/Debug.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/States/SlideDown.h"

void SlideReceiveAddon::Awake() {
    m_moneyReceive = GetComponent<ReceiveMoneyScript>();
    SlideDown* slide = m_slideState.get();
    if (!slide || !m_moneyReceive) {
        Debug::LogError("SlideReceiveAddon: no payout on its object or no slide state set");
        return;
    }
    slide->OnStateChanged().AddListener(*this, [this](bool state) { FallEvent(state); });
}

void SlideReceiveAddon::FallEvent(bool state) {
    // The event reports both edges with one flag; true is the start, when the slide has not earned
    // its payout yet.
    if (state) {
        return;
    }
    if (ReceiveMoneyScript* receive = m_moneyReceive.get()) {
        receive->FallEvent();
    }
}
