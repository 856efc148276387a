#include "game/Injectors/CupInjector.h"

#include "engine/core/Debug.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/States/ClimbFall.h"

void CupInjector::Awake() {
    m_cup = GetComponent<CupScript>();
    ClimbFall* fall = m_fallState.get();
    if (!fall || !m_cup) {
        Debug::LogError("CupInjector: no cup on its object or no fall state set");
        return;
    }
    fall->OnGroundHitEvent.AddListener(*this, [this] { SetColl(); });
}

// The cup acts only on a change, so the repeated reports of one landing are harmless.
void CupInjector::SetColl() {
    if (CupScript* cup = m_cup.get()) {
        cup->EnableCollider(true);
    }
}
