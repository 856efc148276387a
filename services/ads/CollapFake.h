#pragma once
// An in-game panel that imitates a collapsible banner: shown on request, hidden by its close button or
// after 5 s of game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AMNativeAds;
class ButtonEffectLogic;
class GameObject;

class CollapFake : public Component {
public:
    static constexpr float kShowSeconds = 5.0f;

    // From the scene.
    Ref<ButtonEffectLogic> btnHide;
    Ref<AMNativeAds> immersive;
    Ref<GameObject> objDisplay;

    void Awake() override;
    void OnEnable() override {}

    void Show();
    void Hide();
    bool isShown() const { return _isShow; }

private:
    void ActiveImmersiveCollap() {}
    Routine WaitImmersive();
    Routine AutoHide();

    bool _isShow = false;
    Coroutine _autoHide;
};
