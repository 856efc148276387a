/*
 * Runs a timed panel: Show activates it and starts two coroutines, one that turns on the display
 * object and one that calls Hide after kShowSeconds. The close button leads to the same Hide,
 * where _isShow makes a second call do nothing.
 */
#include "services/ads/CollapFake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/Yielder.h"

void CollapFake::Awake() {
    if (ButtonEffectLogic* button = btnHide.get()) {
        button->onClick.AddListener(*this, [this] { Hide(); });
    }
}

void CollapFake::Show() {
    _isShow = true;
    gameObject().SetActive(true);
    // Restarts the countdown on a repeated Show: shown at 0 s and again at 3 s, the panel closes
    // at 8 s, not 5 s.
    if (_autoHide) {
        StopCoroutine(_autoHide);
    }
    ActiveImmersiveCollap();
    StartCoroutine(WaitImmersive());
    _autoHide = StartCoroutine(AutoHide());
}

Routine CollapFake::WaitImmersive() {
    // Shown from its first step: the wait is for a content source that may come later.
    for (float waited = 0.0f; waited < kShowSeconds; waited += Time::deltaTime()) {
        if (_isShow) {
            if (GameObject* display = objDisplay.get()) {
                display->SetActive(true);
            }
            co_return;
        }
        co_await NextFrame;
    }
}

Routine CollapFake::AutoHide() {
    co_await Yielder::Get(kShowSeconds);
    // Cleared first, so Hide does not stop the coroutine that is calling it.
    _autoHide = Coroutine();
    Hide();
}

void CollapFake::Hide() {
    if (!_isShow) {
        return;
    }
    _isShow = false;
    if (_autoHide) {
        StopCoroutine(_autoHide);
        _autoHide = Coroutine();
    }
    if (GameObject* display = objDisplay.get()) {
        display->SetActive(false);
    }
    gameObject().SetActive(false);
}
