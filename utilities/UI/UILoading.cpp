/*
 * Three ways of loading share this panel: a bar that fills, a fade alone, and a fade that also
 * switches the panel on. Each has its own busy flag, and a call made while its flag is set is
 * dropped together with its action. The bar runs on m_processHandle, while both fades share
 * loadingFadeImage and m_loadingFadeHandle. Hide is where the paths end, and it clears the flags
 * so that new calls are accepted.
 */
#include "utilities/UI/UILoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsAdapter.h"
#include "utilities/Data/PrefData.h"

namespace {
// Without an ads adapter the call is skipped, so loading also works with no ads present.
template <typename Fn>
void WithAds(Fn&& call) {
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        call(*ads);
    }
}

// The caller's action runs even when the panel went first; the panel's own step is tied to its life.
UILoading::Action ThenOwnStep(UILoading::Action action, std::function<void()> ownStep) {
    // The action runs before ownStep, so the caller's work happens while the panel still covers
    // the screen, before it fades or hides.
    return [action = std::move(action), ownStep = std::move(ownStep)] {
        if (action) {
            action();
        }
        ownStep();
    };
}
}  // namespace

// Copied once, so a later change of the preference does not reach this panel.
void UILoading::Awake() { on_off_banner_in_loading = PrefData::on_off_banner_in_loading; }

void UILoading::CallLoadingPlayGame(int /*indexGame*/, Action actionHide, bool autoHide) {
    WithAds([](AdsAdapter& ads) { ads.ShowMrec(); });
    if (!on_off_banner_in_loading) {
        WithAds([](AdsAdapter& ads) { ads.HideBanner(); });
    }
    if (_isLoadingPlayGame) {
        return;
    }
    Show();
    _isLoadingPlayGame = true;
    if (bgPlay) {
        bgPlay->gameObject().SetActive(true);
    }
    m_processHandle.Kill();
    if (!process) {
        return;
    }
    process->SetFillAmount(0.0f);
    m_processHandle = Tweens::FillAmount(*process, 1.0f, kPlayGameBarSeconds)
                          .SetEase(Ease::Linear)
                          .OnComplete(ThenOwnStep(
                              [actionHide = std::move(actionHide)] {
                                  // Placed in the caller's half and not in the panel's own step,
                                  // so the ad is taken down even if the panel has been destroyed
                                  // by then.
                                  WithAds([](AdsAdapter& ads) { ads.HideMrec(true); });
                                  if (actionHide) {
                                      actionHide();
                                  }
                              },
                              WhileAlive(*this, [this, autoHide] {
                                  if (autoHide) {
                                      Hide();
                                  }
                              })));
}

void UILoading::CallLoadingShowFade(Action action, bool autoHide) {
    if (_isLoading) {
        return;
    }
    _isLoading = true;
    if (!loadingFadeImage) {
        return;
    }
    loadingFadeImage->gameObject().SetActive(true);
    FadeInThen(std::move(action), autoHide);
}

void UILoading::CallLoadingFadeHide() { FadeOutThenHide(); }

void UILoading::CallLoadingShow(Action action, bool autoHide) {
    if (isLoading) {
        return;
    }
    BasePanel::Show();
    isLoading = true;
    m_loadingFadeHandle.Kill();
    if (loadingFadeImage) {
        FadeInThen(std::move(action), autoHide);
    }
}

void UILoading::CallLoadingHide() { FadeOutThenHide(); }

// Virtual, so a call through BasePanel also resets the flags; if one stayed set, its kind of
// loading would be refused from then on.
void UILoading::Hide() {
    BasePanel::Hide();
    _isLoadingPlayGame = false;
    _isLoading = false;
    isLoading = false;
}

// Each fade lasts loadingHalfDuration, so a fade in and out takes twice that: 0.5 gives 1 s.
// Callers check loadingFadeImage first.
Tween UILoading::FadeImage(float from, float to) {
    loadingFadeImage->SetAlpha(from);
    return Tweens::Fade(*loadingFadeImage, to, loadingHalfDuration).SetEase(Ease::Linear);
}

void UILoading::FadeInThen(Action action, bool autoHide) {
    m_loadingFadeHandle.Kill();
    Action fadeOut = WhileAlive(*this, [this, autoHide] {
        if (autoHide) {
            FadeOutThenHide();
        }
    });
    m_loadingFadeHandle = FadeImage(0.0f, 1.0f).OnComplete(ThenOwnStep(std::move(action), std::move(fadeOut)));
}

void UILoading::FadeOutThenHide() {
    if (!loadingFadeImage) {
        // With no image there is nothing to fade, so the panel goes off at once.
        Hide();
        return;
    }
    // Starts from full opacity, which is where FadeInThen ends. The image has its own object,
    // switched on separately, so it is switched off here as well as the panel.
    m_loadingFadeHandle = FadeImage(1.0f, 0.0f).OnComplete(WhileAlive(*this, [this] {
        if (loadingFadeImage) {
            loadingFadeImage->gameObject().SetActive(false);
        }
        Hide();
    }));
}
