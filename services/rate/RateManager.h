#pragma once
// The rating popup: five stars, a feedback panel for low ratings, and the store's in-app review for the top one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "platform/review/IReview.h"

#include <memory>
#include <optional>
#include <vector>

class Button;
class Canvas;
class CanvasGroup;
class IReview;
class RectTransform;

namespace PW::Rate {

class RateManager : public Component {
public:
    static constexpr int kStars = 5;
    static constexpr int kTopRating = kStars - 1;

    // From the popup template.
    std::vector<Ref<GameObject>> starsOn;
    Ref<RectTransform> starRow;
    Ref<GameObject> feedbackObj;
    Ref<GameObject> titleObject;
    Ref<RectTransform> container;
    Ref<Transform> topPoint;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> btnBackdrop;
    Ref<GameObject> objSubmitGray;
    Ref<GameObject> objSubmitGreen;
    float effectTime = 0.2f;
    float panelHeight = 852.0f;
    bool showFB = false;

    // Asks for review information before the popup's first frame.
    void Start() override;

    void ShowPopup();
    void HidePopup();
    // value 0..4 from the five star buttons; out-of-range values are clamped.
    void OnStarClick(int value);
    void RateAndReview();
    Routine LaunchReview();

    bool hasReviewInfo() const { return _playReviewInfo.has_value(); }

private:
    void ShowFeedback();
    Routine InitReview(bool force);
    void DirectlyOpen();
    void KillShowHide();
    Tween FadeAlpha(float from, float to);
    Tween SlidePanel(float toY);

    Tween m_showHandle1;
    Tween m_hideHandle1;
    Tween m_showHandle2;
    Tween m_hideHandle2;
    Tween m_fbHandle1;
    Tween m_fbHandle2;
    std::shared_ptr<IReview> _reviewManager;
    std::optional<ReviewInfo> _playReviewInfo;
    Coroutine _reviewRoutine;
};

}  // namespace PW::Rate
