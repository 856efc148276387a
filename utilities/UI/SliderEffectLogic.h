#pragma once
// Decoration of a slider: red-to-green fill, a percent label, and a tilted icon with a fading label while pressed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class Slider;
class Image;
class Text;

class SliderEffectLogic : public Component,
                          public IPointerDownHandler,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerUpHandler {
public:
    static constexpr float kLabelFadeSeconds = 0.5f;

    UIEvent<> onEnter;
    UIEvent<> onDown;
    UIEvent<> onExit;
    UIEvent<> onUp;
    bool hasEffect = false;
    Ref<Slider> slider;
    Ref<Image> fillImageSlider;
    Ref<Image> icon;
    Ref<Text> sliderText;
    Vector3 iconRotationEffect{0.0f, 0.0f, 20.0f};
    Vector3 iconScaleEffect{0.9f, 0.9f, 0.9f};

    // The first colour and label are set whatever hasEffect says.
    void Start() override;
    void SliderEffectChange(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

private:
    void ShowValue(float value);
    void FadeLabel(float to);

    Vector3 _curIconScale{1.0f};
};
