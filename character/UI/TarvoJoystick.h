#pragma once
// A floating joystick: the stick jumps to where the thumb lands and answers that first touch at once.

#include "engine/ui/Joystick.h"

class TarvoJoystick : public Joystick {
public:
    void OnPointerDown(PointerEventData& eventData) override;
};
