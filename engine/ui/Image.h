#pragma once
// A sprite (or a plain coloured rect) on a canvas, optionally filled only in part.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    const Sprite& sprite() const { return m_sprite; }
    void SetSprite(const Sprite& sprite) { m_sprite = sprite; }
    ImageType type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    // 0..1, used when the type is Filled.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    // 0 = from the left/bottom (or the method's first origin).
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }
    // Without a picture to show, a rounded panel rather than a square one.
    bool rounded() const { return m_rounded; }
    void SetRounded(bool value) { m_rounded = value; }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

private:
    Sprite m_sprite;
    ImageType m_type = ImageType::Simple;
    float m_fillAmount = 1.0f;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_preserveAspect = false;
    bool m_rounded = false;
};
