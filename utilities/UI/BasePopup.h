#pragma once
// Base of every popup: opens with a pop-in and fade-in and the popup sound, closes with a shrink and fade-out.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class ButtonEffectLogic;

class BasePopup : public Component {
public:
    // From the scene: the body that is scaled and faded, and the close button (may be absent).
    Ref<CanvasGroup> main;
    Ref<ButtonEffectLogic> btnClose;
    // True from Show until Hide is called.
    bool isShow = false;

    // Subclasses that override the creation step call this first.
    void Awake() override;
    virtual void Show();
    // isShow turns false at once; the object goes off when the fade-out ends.
    virtual void Hide();
    // Runs when the hide animation ends.
    virtual void OnHidden();

protected:
    // Grows the close button in 1.75 s after opening, if the popup is still open then.
    void ButtonCloseEffect();

private:
    // Each of Show and Hide stops the other's animation, so a popup reopened while closing stays open.
    void KillAnimations();
    Tween ScaleMain(float from, float to, float duration);

    Tween m_scaleHandle;
    Tween m_fadeHandle;
    Tween m_closeButtonHandle;
};
