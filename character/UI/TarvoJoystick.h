#pragma once
// A floating joystick: the stick jumps to where the thumb lands and answers that first touch at once.

#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"  // the base's inline setters need the complete type

class TarvoJoystick : public Joystick {
public:
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};
