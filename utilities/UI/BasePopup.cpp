/*
 * Show and Hide each start a scale tween and a fade tween on main and keep both handles, so the
 * next call can stop what is still running before it sets new start values. The object goes on
 * before the opening tweens start, and goes off only from the completion of the closing fade,
 * through OnHidden. Completion callbacks are tied to the popup's life with WhileAlive, because a
 * tween may outlast it.
 */
#include "utilities/UI/BasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/Utils.h"

namespace {
constexpr float kPopInPeak = 1.2f;
constexpr float kPopInStep = 0.1f;
constexpr float kFadeInDuration = 0.5f;
// Shorter than the fade-out, so the body has reached scale 0 before OnHidden switches the object
// off.
constexpr float kShrinkDuration = 0.2f;
constexpr float kFadeOutDuration = 0.3f;
constexpr float kCloseButtonDelay = 1.75f;
constexpr float kCloseButtonGrow = 0.7f;

Tween FadeGroup(CanvasGroup& group, float from, float to, float duration) {
    group.SetAlpha(from);
    return Tweens::Fade(group, to, duration).SetEase(Ease::Linear);
}
}  // namespace

void BasePopup::Awake() {
    if (btnClose) {
        btnClose->onClick.AddListener(*this, [this] { Hide(); });
    }
}

void BasePopup::Show() {
    isShow = true;
    gameObject().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayPopupSound();
    }
    if (!main) {
        return;
    }
    KillAnimations();
    // Two steps of 0.1 s each: 0.5 up to 1.2, then back to 1.0 from the completion callback. The
    // second tween takes over m_scaleHandle, so KillAnimations reaches whichever step is running.
    m_scaleHandle = ScaleMain(0.5f, kPopInPeak, kPopInStep).OnComplete(WhileAlive(*this, [this] {
        if (main) {
            m_scaleHandle = ScaleMain(kPopInPeak, 1.0f, kPopInStep);
        }
    }));
    m_fadeHandle = FadeGroup(*main, 0.0f, 1.0f, kFadeInDuration);
}

void BasePopup::Hide() {
    if (main) {
        KillAnimations();
        m_scaleHandle = ScaleMain(1.0f, 0.0f, kShrinkDuration);
        m_fadeHandle =
            FadeGroup(*main, 1.0f, 0.0f, kFadeOutDuration).OnComplete(WhileAlive(*this, [this] { OnHidden(); }));
    }
    isShow = false;
}

void BasePopup::OnHidden() { gameObject().SetActive(false); }

void BasePopup::ButtonCloseEffect() {
    if (!btnClose) {
        return;
    }
    Utils::LitVirtual(kCloseButtonDelay, WhileAlive(*this, [this] {
                          // LitVirtual gives no handle to cancel, so both conditions are tested
                          // again when the delay ends.
                          if (!isShow || !btnClose) {
                              return;
                          }
                          Transform& button = btnClose->transform();
                          m_closeButtonHandle.Kill();
                          button.SetLocalScale(Vector3(0.0f));
                          m_closeButtonHandle = Tweens::Scale(button, 1.0f, kCloseButtonGrow).SetEase(Ease::Linear);
                      }));
}

void BasePopup::KillAnimations() {
    m_scaleHandle.Kill();
    m_fadeHandle.Kill();
}

// Callers check main first, since it is dereferenced here without a test.
Tween BasePopup::ScaleMain(float from, float to, float duration) {
    Transform& body = main->transform();
    body.SetLocalScale(Vector3(from));
    return Tweens::Scale(body, to, duration).SetEase(Ease::Linear);
}
