#pragma once
// Grows a button while it is pressed and shrinks it back on release or when the pointer leaves, on real time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace PW::Rate {

class ButtonScale : public Component,
                    public IPointerDownHandler,
                    public IPointerEnterHandler,
                    public IPointerUpHandler,
                    public IPointerExitHandler,
                    public IPointerClickHandler {
public:
    // The transform to scale; its own when none is set.
    Ref<Transform> _tfTarget;
    // x: rest scale, y: pressed scale.
    Vector2 _scaleValue{1.0f, 1.1f};
    // Scale units per second; 0 or less scales at once.
    float _scaleSpeed = 1.0f;

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    bool isDown() const { return _isDown; }

private:
    void ScaleTo(float scale);

    bool _isDown = false;
    Tween _tween;
};

}  // namespace PW::Rate
