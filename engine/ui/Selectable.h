#pragma once
// Base of the controls the player presses: interactable, and whether it is pressed or hovered.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // Its own flag, its canvas groups, and being active and enabled.
    bool IsInteractable() const;
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
};
