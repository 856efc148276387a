/*
 * Times two overlays with delayed calls: a break that runs the caller's action, and a loading
 * screen shown ahead of the resume ad. Both put the overlay up, take their ad step after a pause,
 * then hide the overlay and bring the banner back. Callbacks that touch this object are wrapped so
 * that they run only while it lives.
 */
#include "services/ads/AdOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsAdapter.h"

namespace {
// Fetched afresh at each use, because the instance may be gone by the time a delayed call runs;
// callers check for null.
AdsAdapter* Ads() { return AdsAdapter::Instance.get(); }
}  // namespace

bool AdOverlays::AdsBreakActive() const {
    const GameObject* overlay = adBreak.get();
    return overlay && overlay->activeSelf();
}

void AdOverlays::ShowAdBreak(Action action, Action onHidden) {
    // Noted before the caller hides every ad, which forgets it.
    const bool mrecWasOpen = AdsAdapter::showingMRec;
    if (GameObject* overlay = adBreak.get()) {
        overlay->SetActive(true);
    }
    if (Image* bar = fillAdBreakImage.get()) {
        bar->SetFillAmount(0.0f);
        m_handle = Tweens::FillAmount(*bar, 1.0f, kAdBreakShowSeconds).SetEase(Ease::Linear).SetLink(bar->gameObject());
    }
    // Neither this action nor onHidden is tied to this object's life; only the closing step below
    // is.
    Tween::DelayedCall(kAdBreakShowSeconds, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
    Tween::DelayedCall(kAdBreakSeconds, [onHidden = std::move(onHidden), close = WhileAlive(*this, [this, mrecWasOpen] {
                                                                             CloseAdBreak(mrecWasOpen);
                                                                         })] {
        if (onHidden) {
            onHidden();
        }
        close();
    });
}

void AdOverlays::CloseAdBreak(bool mrecWasOpen) {
    if (GameObject* overlay = adBreak.get()) {
        overlay->SetActive(false);
    }
    m_handle.Kill();
    if (AdsAdapter* ads = Ads()) {
        if (mrecWasOpen) {
            ads->ShowMrec();
        }
        ads->ShowBanner();
    }
}

void AdOverlays::ShowLoadingAdsBreak() {
    // One resume at a time: further calls are dropped until CloseResume clears the flag.
    if (isLoadingAOA) {
        return;
    }
    isLoadingAOA = true;
    if (AdsAdapter* ads = Ads()) {
        ads->HideBanner();
        ads->HideMrec(false);
    }
    if (GameObject* overlay = loadingAoa.get()) {
        overlay->SetActive(true);
    }
    Tween::DelayedCall(kResumeAskSeconds,
                       WhileAlive(*this,
                                  [this] {
                                      if (AdsAdapter* ads = Ads()) {
                                          ads->ShowResumeAd();
                                      }
                                      // Counted from the moment the ad is asked for, so the
                                      // overlay closes on time whether or not an ad appeared.
                                      Tween::DelayedCall(kResumeCloseSeconds,
                                                         WhileAlive(*this, [this] { CloseResume(); }));
                                  }))
        .SetUpdate(true);
}

void AdOverlays::CloseResume() {
    isLoadingAOA = false;
    if (GameObject* overlay = loadingAoa.get()) {
        overlay->SetActive(false);
    }
    // Captures nothing of this object, so the banner can come back even if the overlays are gone
    // by then; the MREC check below runs at once.
    Tween::DelayedCall(kBannerBackSeconds, [] {
        if (AdsAdapter* ads = Ads()) {
            ads->ShowBanner();
        }
    });
    if (AdsAdapter* ads = Ads()) {
        ads->CheckMrecShowAfterResume();
    }
}
