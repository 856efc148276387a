#pragma once
// Shows a sprite flat in the object's XY plane, centred on it, tinted by its colour.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <array>

class SpriteRenderer : public Component {
public:
    const Sprite& sprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    // How many of the sprite's pixels make one world unit; a value of 0 or less falls back to 100.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f; }

    // The sprite's own box in units, around the object's origin (no depth); empty for an empty sprite.
    Bounds localBounds() const;
    // The box in world space that holds the sprite as the object's transform places it.
    Bounds bounds() const;
    // The sprite's corners in world space: lower-left, lower-right, upper-right, upper-left.
    std::array<Vector3, 4> worldCorners() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite m_sprite;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_pixelsPerUnit = 100.0f;
};
