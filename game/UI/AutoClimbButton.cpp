/*
 * Shows a button during the climb that switches auto-climb, at first in return for a rewarded ad
 * and afterwards freely. The climb's state event shows or hides the button, and SetAutoClimbState
 * passes each switch on to the climb and the two markers. The climb references must be set before
 * Start, which subscribes to the event.
 */
#include "game/UI/AutoClimbButton.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/ButtonEffectLogic.h"

void AutoClimbButton::Start() {
    if (IStateChangeEvents* state = m_state.get()) {
        state->OnStateChanged().AddListener(*this, [this](bool entered) { OnStateChanged(entered); });
    } else {
        Debug::LogWarning("AutoClimbButton: no climb state was handed over");
    }
    if (m_autoClimbButton) {
        m_autoClimbButton->onClick.AddListener(*this, [this] { WatchAdAndActivate(); });
    }
    // The climb may have been entered before the listener was added, so the current state is
    // checked directly instead of waiting for an event.
    if (!ClimbIsCurrent()) {
        gameObject().SetActive(false);
    }
}

bool AutoClimbButton::ClimbIsCurrent() const {
    // The interface pointer is cast to the state's base class to reach its game object and to
    // compare it with the controller's current state; a missing state gives false.
    const auto* state = dynamic_cast<const BaseMovementKuboState*>(m_state.get());
    const KuboStateController* controller = state ? state->gameObject().GetComponent<KuboStateController>() : nullptr;
    return controller && controller->currentState() == state;
}

void AutoClimbButton::OnStateChanged(bool state) {
    gameObject().SetActive(state);
    // Runs on both entry and exit, so auto-climb does not carry over to the next climb. The unlock
    // itself is kept.
    SetAutoClimbState(false);
}

void AutoClimbButton::SetAutoClimbState(bool state) {
    m_autoClimbState = state;
    if (IAutoClimb* climb = m_autoState.get()) {
        climb->SetAuto(state);
    }
    if (m_hasNotClimbed) {
        m_hasNotClimbed->SetActive(!state);
    }
    if (m_climbed) {
        m_climbed->SetActive(state);
    }
}

void AutoClimbButton::WatchAdAndActivate() {
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_auto_climb, WhileAlive(*this, [this] { OnAdWatched(); }));
}

void AutoClimbButton::SwitchAutoClimbState() { SetAutoClimbState(!m_autoClimbState); }

void AutoClimbButton::OnAdWatched() {
    // A second ad asked for before the first one answered pays nothing more: it would switch auto-climb back off.
    if (m_unlocked) {
        return;
    }
    m_unlocked = true;
    TrackingEvent::LogFirebase(kRewardEvent);
    if (m_adIcon) {
        m_adIcon->SetActive(false);
    }
    // Applies the reward at once, without another press.
    SetAutoClimbState(!m_autoClimbState);
    if (ButtonEffectLogic* button = m_autoClimbButton.get()) {
        // The ad listener has to go before the switch is added, or each press would ask for an ad
        // as well. This clears every listener on the click event, including ones added elsewhere.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this] { SwitchAutoClimbState(); });
    }
}
