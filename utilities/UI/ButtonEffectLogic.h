#pragma once
// The button of every screen: the engine button with a press sound, a grow-while-pressed animation and pointer events.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

class ButtonEffectLogic : public Button {
public:
    static constexpr float kPressedScale = 1.1f;
    static constexpr float kPressSeconds = 0.2f;

    bool hasEffect = true;
    bool hasSound = true;
    UIEvent<> onEnter;
    UIEvent<> onDown;
    UIEvent<> onExit;
    UIEvent<> onUp;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void SetInitScale(const Vector3& scale);
    // The pointer is over the button: set on enter, cleared on release and on leave.
    bool IsClick() const { return clicked; }

private:
    void ScaleTo(const Vector3& from, const Vector3& to);

    Vector3 _initScale{1.0f};
    bool clicked = false;
    Tween m_handle;
};
