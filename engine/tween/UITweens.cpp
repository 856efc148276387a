/*
 * Builds UI tweens by handing PropertyTo an element, a getter, a setter, an end value and a
 * duration. Most pass the element's own member functions; the single-axis tweens pass the local
 * helpers, which read or write one coordinate of the anchored position.
 */
#include "engine/tween/UITweens.h"

#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
float AnchoredX(const RectTransform& rect) { return rect.anchoredPosition().x; }
float AnchoredY(const RectTransform& rect) { return rect.anchoredPosition().y; }
// Reads the current y on each write instead of keeping an old one, so a tween of y can run on the
// same element at the same time.
void SetAnchoredX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
void SetAnchoredY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }
}  // namespace

namespace Tweens {
Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return PropertyTo(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return PropertyTo(graphic, &Graphic::alpha, &Graphic::SetAlpha, endAlpha, duration);
}

Tween ColorTo(Graphic& graphic, const Color& end, float duration) {
    return PropertyTo(graphic, &Graphic::color, &Graphic::SetColor, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return PropertyTo(image, &Image::fillAmount, &Image::SetFillAmount, end, duration);
}

Tween AnchorPos(RectTransform& rect, const Vector2& end, float duration) {
    return PropertyTo(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween AnchorPosX(RectTransform& rect, float end, float duration) {
    return PropertyTo(rect, &AnchoredX, &SetAnchoredX, end, duration);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration) {
    return PropertyTo(rect, &AnchoredY, &SetAnchoredY, end, duration);
}
}  // namespace Tweens
