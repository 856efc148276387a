#pragma once
// Something drawn on a canvas: a colour, a rect and whether it catches pointers.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UIRect.h"

#include <optional>

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    RectTransform& rectTransform() const;
    // The canvas this graphic draws on (the nearest one above), or null.
    Canvas* canvas() const;
    // The colour to draw: own alpha times the canvas groups' alphas.
    Color DrawColor() const;
    // The screen rectangle the drawer should clip to (the viewports of enclosing scroll views).
    std::optional<UIRect> ClipRect() const;
    // Whether a pointer at this screen point can hit it (ignoring what is drawn on top).
    bool Raycast(const Vector2& screenPoint) const;

private:
    Color m_color = Color::white;
    bool m_raycastTarget = true;
};
