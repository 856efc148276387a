/*
 * Each pointer handler lets the engine button react first, then raises its own event, then updates
 * the scale or the clicked flag. The press animation runs between _initScale and 1.1 times that
 * scale, so _initScale must hold the rest size. Awake takes it from the transform and SetInitScale
 * replaces it.
 */
#include "utilities/UI/ButtonEffectLogic.h"

#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "utilities/Manager/AudioManager.h"

void ButtonEffectLogic::Awake() { _initScale = transform().localScale(); }

void ButtonEffectLogic::OnDestroy() { m_handle.Kill(); }

void ButtonEffectLogic::SetInitScale(const Vector3& scale) {
    _initScale = scale;
    transform().SetLocalScale(scale);
}

void ButtonEffectLogic::OnPointerDown(PointerEventData& eventData) {
    if (hasSound) {
        if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->PlayButtonSound();
        }
    }
    Button::OnPointerDown(eventData);
    onDown.Invoke();
    if (hasEffect) {
        // Starts from the rest size whatever the current one is: a rest scale of 2 grows from 2 to
        // 2.2.
        ScaleTo(_initScale, _initScale * kPressedScale);
    }
}

void ButtonEffectLogic::OnPointerUp(PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    onUp.Invoke();
    if (hasEffect) {
        ScaleTo(_initScale * kPressedScale, _initScale);
    }
    clicked = false;
}

void ButtonEffectLogic::OnPointerEnter(PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    onEnter.Invoke();
    clicked = true;
}

void ButtonEffectLogic::OnPointerExit(PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    onExit.Invoke();
    clicked = false;
}

void ButtonEffectLogic::ScaleTo(const Vector3& from, const Vector3& to) {
    // A quick release would otherwise leave two tweens writing the same scale.
    m_handle.Kill();
    Transform* target = &transform();
    m_handle =
        Tween::FromTo<Vector3>(from, to, WhileAlive(*target, [target](Vector3 scale) { target->SetLocalScale(scale); }),
                               kPressSeconds)
            .SetEase(Ease::Linear);
}
