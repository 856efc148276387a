/*
 * Turns left-button clicks and calls from code into onClick, dropped while not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Press();
    }
}

void Button::Press() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}
