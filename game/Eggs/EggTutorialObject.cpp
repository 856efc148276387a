/*
 * Waits in two steps: leaving the watched state with enough coins turns the guide line on, and
 * entering the first egg stand after that stores the tutorial as done and destroys the object. If
 * it is already stored as done, Start destroys the object before adding a listener.
 */
#include "game/Eggs/EggTutorialObject.h"

#include "engine/core/GameObject.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/GuideLine.h"
#include "game/MoneyCalculation/MoneyController.h"

void EggTutorialObject::Start() {
    if (VezezIvuDido_DataController::EggTutorialDone()) {
        Destroy(&gameObject());
        return;
    }
    if (IStateChangeEvents* state = m_state.get()) {
        m_stateToken =
            state->OnStateChanged().AddListener(*this, [this](bool entered) { CheckEnableGuideLine(entered); });
    }
    // Added after the egg manager's own listener, so walking in opens the hatch popup first.
    if (EggPurchasableZone* egg = m_firstEgg.get()) {
        m_eggToken = egg->OnUnlockDone.AddListener(*this, [this](int id) { OnFirstEggPurchased(id); });
    }
}

void EggTutorialObject::CheckEnableGuideLine(bool b) {
    const MoneyController* coins = m_coins.get();
    // Only leaving the state (false) counts, and exactly 200 coins is enough. A run that ends with
    // fewer keeps the listener, so the next end is checked again.
    if (b || m_tutorialOn || !coins || coins->m_totalMoney < kCoinsNeeded) {
        return;
    }
    m_tutorialOn = true;
    if (GuideLine* line = m_guideLine.get()) {
        line->SetDes(m_target1.get(), m_target2.get());
        line->gameObject().SetActive(true);
    }
    if (IStateChangeEvents* state = m_state.get()) {
        state->OnStateChanged().RemoveListener(m_stateToken);
    }
}

void EggTutorialObject::OnFirstEggPurchased(int /*id*/) {
    // Entering the stand before the guide line is on changes nothing, and the listener stays for a
    // later visit.
    if (!m_tutorialOn) {
        return;
    }
    if (GuideLine* line = m_guideLine.get()) {
        line->gameObject().SetActive(false);
    }
    if (EggPurchasableZone* egg = m_firstEgg.get()) {
        egg->OnUnlockDone.RemoveListener(m_eggToken);
    }
    VezezIvuDido_DataController::SetEggTutorialDone(true);
    Destroy(&gameObject());
}
