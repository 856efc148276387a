#pragma once
// Ready-made tweens of UI elements: alpha, colour, fill amount, anchored position. Each ends with its element.

#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// An Image or a Text: the alpha of its colour.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween ColorTo(Graphic& graphic, const Color& end, float duration);
Tween FillAmount(Image& image, float end, float duration);
Tween AnchorPos(RectTransform& rect, const Vector2& end, float duration);
Tween AnchorPosX(RectTransform& rect, float end, float duration);
Tween AnchorPosY(RectTransform& rect, float end, float duration);
}  // namespace Tweens
