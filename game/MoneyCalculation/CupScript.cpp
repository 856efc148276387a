/*
 * Runs the cup's cycle between available and taken, with m_currentState as the shared switch. A
 * player's touch logs the pickup, plays the effects, starts the payout and then disables the cup
 * through EnableCollider. It stays off until something calls EnableCollider(true).
 */
#include "game/MoneyCalculation/CupScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Manager/AudioManager.h"

void CupScript::Awake() {
    m_selfCollider = GetComponent<Collider>();
    m_renderer = GetComponent<MeshRenderer>();
}

void CupScript::OnTriggerEnter(Collider* other) {
    // The state check makes a pickup count once: further trigger events are ignored while the cup
    // is off.
    if (!m_currentState || !other || !other->gameObject().CompareTag(kPlayerTag)) {
        return;
    }
    TrackingEvent::CupTaken(TrackingEvent::CurrentGame(), VezezIvuDido_DataController::CurrentMap());
    if (ParticleManager* particles = ParticleManager::Instance.get()) {
        particles->PlayConfetti();
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayCongrats();
    }
    if (MoneyReceiveAnimator* animator = m_cupAnimator.get()) {
        // The multiplier is itself the amount paid: 3 means three cups per pickup.
        animator->StartAnimate(m_cupMultiplier);
    }
    EnableCollider(false);
}

void CupScript::EnableCollider(bool state) {
    // Repeated calls with the same state do nothing. Because m_currentState starts as true, the
    // cup must be enabled in the scene from the start; a first call with true would not switch it
    // on.
    if (state == m_currentState) {
        return;
    }
    m_currentState = state;
    if (Collider* trigger = m_selfCollider.get()) {
        trigger->SetEnabled(state);
    }
    if (MeshRenderer* model = m_renderer.get()) {
        model->SetEnabled(state);
    }
    if (transform().childCount() > 0) {
        transform().GetChild(0)->gameObject().SetActive(state);
    }
}
