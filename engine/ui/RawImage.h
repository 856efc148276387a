#pragma once
// Shows a texture (such as a camera's render target) on a canvas, stretched over the rect.

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

#include <memory>

class RawImage : public Graphic {
public:
    // Null draws a plain rect in the graphic's colour.
    const std::shared_ptr<RenderTexture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { m_texture = std::move(texture); }
    // The part of the texture shown, in 0..1 texture coordinates (all of it by default).
    const UIRect& uvRect() const { return m_uvRect; }
    void SetUvRect(const UIRect& rect) { m_uvRect = rect; }

private:
    std::shared_ptr<RenderTexture> m_texture;
    UIRect m_uvRect{Vector2(0.0f), Vector2(1.0f)};
};
