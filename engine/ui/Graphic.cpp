/*
 * Answers what a drawer and a pointer test need to know about one UI element: its effective
 * colour, its clip area and whether a screen point hits it. All of it is worked out on demand by
 * walking up the hierarchy to canvas groups, scroll views and the canvas, so nothing here has to
 * be refreshed when an ancestor changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

RectTransform& Graphic::rectTransform() const {
    // UI objects are made with a RectTransform; a plain one here is a scene-building mistake.
    return dynamic_cast<RectTransform&>(transform());
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const { return m_color.WithAlpha(m_color.a * CanvasGroup::EffectiveAlpha(gameObject())); }

std::optional<UIRect> Graphic::ClipRect() const {
    std::optional<UIRect> clip;
    // The walk starts at the parent, so a ScrollRect on this same object does not clip it. No
    // value means unclipped, unlike an empty intersection.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) {
            continue;
        }
        const UIRect view = scroll->viewport().WorldBounds();
        clip = clip ? clip->Intersect(view) : view;
    }
    return clip;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    // The cast is tested here because rectTransform() casts by reference and would throw
    // std::bad_cast on a plain transform.
    if (!m_raycastTarget || !isActiveAndEnabled() || !dynamic_cast<const RectTransform*>(&transform())) {
        return false;
    }
    if (!CanvasGroup::AllowsRaycasts(gameObject())) {
        return false;
    }
    const Canvas* owner = canvas();
    if (!owner || !owner->isActiveAndEnabled()) {
        return false;
    }
    if (const std::optional<UIRect> clip = ClipRect(); clip && !clip->Contains(screenPoint)) {
        return false;
    }
    return rectTransform().ContainsScreenPoint(screenPoint);
}
