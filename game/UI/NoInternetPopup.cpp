/*
 * Runs the popup's fades and the stop and restart of game time around them. Show and Hide share
 * the single tween m_fade, so starting one cancels the other, and Update polls the network to
 * close the popup. The fades ignore the time scale, which is 0 while the popup is up.
 */
#include "game/UI/NoInternetPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/PlatformNetwork.h"
#include "platform/device/PlatformSystem.h"
#include "utilities/UI/ButtonEffectLogic.h"

void NoInternetPopup::Awake() {
    BasePopup::Awake();
    if (btnWifi) {
        btnWifi->onClick.AddListener(*this, [this] { OpenWifi(); });
    }
}

void NoInternetPopup::Update() {
    if (isShow && Platform::Network()->IsReachable()) {
        Hide();
    }
}

void NoInternetPopup::Show() {
    isShow = true;
    gameObject().SetActive(true);
    Fade(0.0f, 1.0f, nullptr);
    Time::SetTimeScale(0.0f);
}

void NoInternetPopup::Hide() {
    if (!isShow) {
        return;
    }
    // Cleared before the fade starts, or Update would call Hide again on the next frame and
    // restart the fade.
    isShow = false;
    Fade(1.0f, 0.0f, WhileAlive(*this, [this] {
             gameObject().SetActive(false);
             // Asked when the fade ends, so a popup that stopped time during that half second is
             // respected.
             if (!keepTimeStopped || !keepTimeStopped()) {
                 Time::SetTimeScale(1.0f);
             }
         }));
}

void NoInternetPopup::OpenWifi() { Platform::System()->OpenWifiSettings(); }

void NoInternetPopup::Fade(float from, float to, std::function<void()> onDone) {
    // Drops the pending completion too, so a Show during a hide's fade is not switched off by it.
    m_fade.Kill();
    if (!main) {
        if (onDone) {
            // Without a body to fade the popup still takes its half second.
            m_fade = Tween::DelayedCall(kFadeSeconds, std::move(onDone)).SetUpdate(true);
        }
        return;
    }
    main->SetAlpha(from);
    m_fade = Tweens::Fade(*main, to, kFadeSeconds).SetEase(Ease::Linear).SetUpdate(true).SetLink(main->gameObject());
    if (onDone) {
        m_fade.OnComplete(std::move(onDone));
    }
}
