/*
 * Turns pointer events into scale tweens on a target transform. A press sets _isDown, and while it
 * is set, leaving shrinks the target and entering again regrows it; release clears it. The motion
 * goes through ScaleTo, which replaces the running tween.
 */
#include "services/rate/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace PW::Rate {

void ButtonScale::Awake() {
    if (!_tfTarget) {
        _tfTarget = &transform();
    }
    _tfTarget->SetLocalScale(Vector3(_scaleValue.x));
}

void ButtonScale::OnPointerDown(PointerEventData& /*eventData*/) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerEnter(PointerEventData& /*eventData*/) {
    if (_isDown) {
        ScaleTo(_scaleValue.y);
    }
}

void ButtonScale::OnPointerUp(PointerEventData& /*eventData*/) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerExit(PointerEventData& /*eventData*/) {
    if (_isDown) {
        ScaleTo(_scaleValue.x);
    }
}

void ButtonScale::OnPointerClick(PointerEventData& /*eventData*/) {}

void ButtonScale::ScaleTo(float scale) {
    if (!_tfTarget) {
        return;
    }
    _tween.Kill();
    Transform& target = *_tfTarget;
    // The duration follows the distance still to go: from 1.05 back to 1.0 at speed 1 takes 0.05
    // seconds.
    const float distance = std::fabs(scale - target.localScale().x);
    // The negated test also catches a NaN speed, and the second one a speed so small that the
    // division overflows.
    if (!(_scaleSpeed > 0.0f) || !std::isfinite(distance / _scaleSpeed)) {
        target.SetLocalScale(Vector3(scale));
        return;
    }
    _tween = Tweens::Scale(target, scale, distance / _scaleSpeed)
                 .SetEase(Ease::Linear)
                 .SetUpdate(true)
                 .SetLink(target.gameObject());
}

}  // namespace PW::Rate
