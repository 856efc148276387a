/*
 * Fades a popup in and sets the time scale to zero, with one button that opens the store listing;
 * the time scale is not set back here.
 */
#include "game/UI/ForceUpdatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/PlatformSystem.h"
#include "services/rate/PWRate.h"
#include "utilities/UI/ButtonEffectLogic.h"

void ForceUpdatePopup::Awake() {
    BasePopup::Awake();
    if (buttonForce) {
        buttonForce->onClick.AddListener(*this, [this] { OpenStore(); });
    }
}

void ForceUpdatePopup::Show() {
    isShow = true;
    gameObject().SetActive(true);
    if (main) {
        // A fade left from an earlier Show would keep writing alpha over the reset below.
        m_fade.Kill();
        main->SetAlpha(0.0f);
        // SetUpdate(true) lets the fade advance although the time scale is zero.
        m_fade =
            Tweens::Fade(*main, 1.0f, kFadeSeconds).SetEase(Ease::Linear).SetUpdate(true).SetLink(main->gameObject());
    }
    Time::SetTimeScale(0.0f);
}

void ForceUpdatePopup::OpenStore() { Platform::System()->OpenURL(PWRate::StoreListingAddress()); }
