#pragma once
// Shakes an egg model in the world without end: a punch of its rotation about x, a pause, and again.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class EggShakeAnim : public Component {
public:
    static constexpr int kOscillations = 10;

    // From the prefab.
    Ease m_easeType = Ease::OutQuad;
    float m_endValue = 12.0f;  // degrees
    float m_duration = 0.8f;
    float m_delay = 1.5f;  // before every shake

    void Start() override;
    void OnDestroy() override { m_shake.Kill(); }

private:
    Tween m_shake;
};
