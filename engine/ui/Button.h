#pragma once
// A pressable control that raises onClick when a press is released over it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code (what the window's keyboard shortcut or a test does); ignored when not interactable.
    void Press();
};
