#include "game/UI/NoInternetPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/PlatformNetwork.h"
#include "platform/device/PlatformSystem.h"
#include "utilities/UI/ButtonEffectLogic.h"

void NoInternetPopup::Awake() {
    BasePopup::Awake();
    if (btnWifi) {
        const Ref<NoInternetPopup> self = this;
        btnWifi->onClick.AddListener([self] {
            if (self) {
                self->OpenWifi();
            }
        });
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
    isShow = false;
    const Ref<NoInternetPopup> self = this;
    Fade(1.0f, 0.0f, [self] {
        if (!self) {
            return;
        }
        self->gameObject().SetActive(false);
        if (!self->keepTimeStopped || !self->keepTimeStopped()) {
            Time::SetTimeScale(1.0f);
        }
    });
}

void NoInternetPopup::OpenWifi() { Platform::System()->OpenWifiSettings(); }

void NoInternetPopup::Fade(float from, float to, std::function<void()> onDone) {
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
