/*
 * Runs the rating popup from its slide-in to the store review. Start asks for review information
 * ahead of time, while ShowPopup resets the stars and brings the panel in. A star click either
 * opens the feedback panel or, for the top rating, starts LaunchReview and hides the popup. The
 * review coroutines poll a shared Answer that a platform callback fills, and the store page opens
 * instead when the launch or the forced request fails.
 */
#include "services/rate/RateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/PlatformSystem.h"
#include "platform/review/PlatformReview.h"
#include "services/rate/PWRate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace PW::Rate {

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// What a review request or launch answered, once it has.
template <typename T>
struct Answer {
    // Empty means that no answer has come yet, which is what the waiting loops test; an error is
    // an answer too.
    std::optional<T> value;
};
}  // namespace

void RateManager::Start() { _reviewRoutine = StartCoroutine(InitReview(false)); }

void RateManager::ShowPopup() {
    PWRate::PopupShowing = true;
    SetActive(objSubmitGray, true);
    SetActive(objSubmitGreen, false);
    for (const Ref<GameObject>& star : starsOn) {
        SetActive(star, false);
    }
    showFB = false;
    if (canvas) {
        canvas->SetEnabled(true);
    }
    if (container) {
        // Parks the panel panelHeight below its resting place at y 0, 852 units down by default; x
        // is kept.
        container->SetAnchoredPosition(Vector2(container->anchoredPosition().x, -panelHeight));
    }
    // A hide still under way would fight the new motion over the same panel and alpha.
    KillShowHide();
    m_showHandle1 = FadeAlpha(0.0f, 1.0f);
    m_showHandle2 = SlidePanel(0.0f).OnComplete(WhileAlive(*this, [this] {
        // The backdrop closes the popup only once it has fully slid in.
        if (btnBackdrop) {
            btnBackdrop->onClick.AddListener(*this, [this] { HidePopup(); });
        }
    }));
}

void RateManager::HidePopup() {
    if (btnBackdrop) {
        // Taps during the slide-out must not start the hide again.
        btnBackdrop->onClick.RemoveAllListeners();
    }
    KillShowHide();
    m_hideHandle1 = FadeAlpha(1.0f, 0.0f);
    // The completion holds its own canvas reference and writes a static flag, so it needs nothing
    // from this component.
    const Ref<Canvas> shown = canvas;
    m_hideHandle2 = SlidePanel(-panelHeight).OnComplete([shown] {
        PWRate::PopupShowing = false;
        if (shown) {
            shown->SetEnabled(false);
        }
    });
}

void RateManager::OnStarClick(int value) {
    value = std::clamp(value, 0, kTopRating);
    SetActive(objSubmitGray, false);
    SetActive(objSubmitGreen, true);
    // The value is a zero-based index and the comparison is inclusive: 2 lights indices 0, 1 and
    // 2, three stars in all.
    for (size_t i = 0; i < starsOn.size(); ++i) {
        SetActive(starsOn[i], value >= static_cast<int>(i));
    }
    if (value < kTopRating) {
        ShowFeedback();
    } else {
        RateAndReview();
    }
}

void RateManager::RateAndReview() {
    StartCoroutine(LaunchReview());
    HidePopup();
}

void RateManager::ShowFeedback() {
    // Changing one low rating for another must not replay the panel's entrance; ShowPopup clears
    // the flag.
    if (showFB) {
        return;
    }
    showFB = true;
    SetActive(titleObject, false);
    m_fbHandle1.Kill();
    m_fbHandle2.Kill();
    if (starRow && topPoint) {
        m_fbHandle1 = Tweens::Move(*starRow, topPoint->position(), effectTime).SetEase(Ease::Linear);
    }
    if (feedbackObj) {
        feedbackObj->transform().SetLocalScale(Vector3(0.0f));
        m_fbHandle2 = Tweens::Scale(feedbackObj->transform(), 1.0f, effectTime).SetEase(Ease::Linear);
    }
}

// A failed early request (force false) stays silent, because LaunchReview asks again; with force
// true the failure opens the store page.
Routine RateManager::InitReview(bool force) {
    if (!_reviewManager) {
        _reviewManager = Platform::Review();
    }
    using Reply = std::pair<std::optional<ReviewInfo>, ReviewErrorCode>;
    // Shared with the callback, so a reply that comes after StopCoroutine still finds valid
    // storage.
    auto answer = std::make_shared<Answer<Reply>>();
    _reviewManager->RequestReviewFlow([answer](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        answer->value = Reply{info, error};
    });
    // Polled rather than handed to a wait: the answer stays owned by this frame alone.
    while (!answer->value) {
        co_await NextFrame;
    }
    const auto& [info, error] = *answer->value;
    if (error == ReviewErrorCode::NoError && info) {
        _playReviewInfo = info;
    } else if (force) {
        DirectlyOpen();
    }
}

Routine RateManager::LaunchReview() {
    if (!_playReviewInfo) {
        // Ends the early request's wait so that only the forced one acts on an answer.
        if (_reviewRoutine) {
            StopCoroutine(_reviewRoutine);
        }
        co_await InitReview(true);
        if (!_playReviewInfo) {
            co_return;  // the failed request has opened the store page
        }
    }
    auto answer = std::make_shared<Answer<ReviewErrorCode>>();
    _reviewManager->LaunchReviewFlow(*_playReviewInfo, [answer](ReviewErrorCode error) { answer->value = error; });
    while (!answer->value) {
        co_await NextFrame;
    }
    // Used up by the launch; a later review has to request fresh information.
    _playReviewInfo.reset();
    if (*answer->value != ReviewErrorCode::NoError) {
        DirectlyOpen();
    }
}

void RateManager::DirectlyOpen() { Platform::System()->OpenURL(PWRate::StoreListingAddress()); }

void RateManager::KillShowHide() {
    m_showHandle1.Kill();
    m_showHandle2.Kill();
    m_hideHandle1.Kill();
    m_hideHandle2.Kill();
}

// Rounding makes the alpha switch about halfway, at 0.1 seconds with the default effectTime of
// 0.2.
Tween RateManager::FadeAlpha(float from, float to) {
    if (!canvasGroup) {
        return {};
    }
    const Ref<CanvasGroup> group = canvasGroup;
    // A whole-number motion: the popup is either fully see-through or fully shown.
    return Tween::FromTo<float>(
               from, to,
               [group](float alpha) {
                   if (group) {
                       group->SetAlpha(std::round(alpha));
                   }
               },
               effectTime)
        .SetEase(Ease::Linear)
        .SetLink(canvasGroup->gameObject());
}

Tween RateManager::SlidePanel(float toY) {
    if (!container) {
        // Without a panel the motion is a plain timer, so show and hide still end.
        return Tween::DelayedCall(effectTime, [] {});
    }
    return Tweens::AnchorPosY(*container, toY, effectTime).SetEase(Ease::Linear);
}

}  // namespace PW::Rate
