#pragma once
// Applies the player's camera sensitivity to the follow camera's look speeds, now and whenever it changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LookAim;

class CameraSensSetter : public Component {
public:
    // Look speed per unit of sensitivity, horizontally; the vertical speed is this share of the horizontal.
    static constexpr float kSpeedPerUnit = 0.2f;
    static constexpr float kVerticalShare = 0.56f;

    // Takes the look aim of the follow camera on this object, registers with the settings cache and applies
    // the cached sensitivity.
    void Awake() override;

    void SetSens(float sens);

private:
    void SetSpeeds(float horizontal, float vertical);

    Ref<LookAim> m_pov;
};
