/*
 * Pointer events set the pressed and hovered flags whether or not the control is interactable;
 * IsInteractable is worked out afresh on each call, so derived controls ask it before they act.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        m_pointerDown = true;
    }
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        m_pointerDown = false;
    }
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { m_pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { m_pointerInside = false; }

// Clears both flags so that a control disabled in mid-press does not come back still pressed or
// hovered.
void Selectable::OnDisable() {
    m_pointerDown = false;
    m_pointerInside = false;
}
