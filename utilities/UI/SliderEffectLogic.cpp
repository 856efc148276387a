/*
 * Two paths run here: the slider's change event sets the fill colour and percent text, and presses
 * change the icon and the label's opacity. hasEffect is read at each event, so it can be switched
 * while running. The four pointer events are raised whatever it says.
 */
#include "utilities/UI/SliderEffectLogic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

void SliderEffectLogic::Start() {
    if (slider) {
        slider->onValueChanged.AddListener(*this, [this](float value) { SliderEffectChange(value); });
        ShowValue(slider->value());
    }
    if (icon) {
        // Keeps the size the scene gave the icon, so a release can restore it.
        _curIconScale = icon->transform().localScale();
    }
}

void SliderEffectLogic::SliderEffectChange(float value) {
    if (hasEffect) {
        ShowValue(value);
    }
}

void SliderEffectLogic::ShowValue(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (fillImageSlider) {
        // Red falls as green rises: 0.25 gives (0.75, 0.25, 0, 1). The clamp keeps both channels
        // within 0 to 1.
        fillImageSlider->SetColor(Color(1.0f - v, v, 0.0f, 1.0f));
    }
    if (sliderText) {
        // The label takes the unclamped value and cuts the fraction: 0.459 shows 45%, and 1.5
        // would show 150%.
        sliderText->SetText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%");
    }
}

void SliderEffectLogic::OnPointerDown(PointerEventData& /*eventData*/) {
    onDown.Invoke();
    if (!hasEffect) {
        return;
    }
    if (icon) {
        icon->transform().SetLocalScale(iconScaleEffect);
        icon->transform().SetLocalEulerAngles(iconRotationEffect);
    }
    FadeLabel(1.0f);
}

void SliderEffectLogic::OnPointerUp(PointerEventData& /*eventData*/) {
    onUp.Invoke();
    if (!hasEffect) {
        return;
    }
    if (icon) {
        icon->transform().SetLocalScale(_curIconScale);
        // Unlike the size, the rotation is not remembered; a release sets it to identity.
        icon->transform().SetLocalRotation(Quat::identity);
    }
    FadeLabel(0.0f);
}

void SliderEffectLogic::OnPointerEnter(PointerEventData& /*eventData*/) { onEnter.Invoke(); }

void SliderEffectLogic::OnPointerExit(PointerEventData& /*eventData*/) { onExit.Invoke(); }

void SliderEffectLogic::FadeLabel(float to) {
    if (!sliderText) {
        return;
    }
    Tweens::Fade(*sliderText, to, kLabelFadeSeconds).SetEase(Ease::Linear).SetUpdate(true);
}
