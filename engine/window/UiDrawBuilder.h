#pragma once
// Turns the UI draw list into triangle batches in screen pixels (origin bottom-left), without GL:
// images (texture, plain or rounded rect, fill methods), rich-text labels with animated effects, raw images,
// particle bursts, clipping.

#include "engine/math/Math.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Graphic;
class Image;
class RawImage;
class Text;
class TextAtlas;
class UIParticleEffect;
struct RenderTexture;

struct UiBatch {
    enum class Source { Plain, Font, Sprite, RenderTexture };
    Source source = Source::Plain;
    std::string sprite;                      // when source is Sprite
    std::shared_ptr<RenderTexture> texture;  // when source is RenderTexture; its v runs up, as GL draws it
    std::optional<UIRect> clip;
    // x y z u v r g b a per vertex, three vertices per triangle.
    std::vector<float> vertices;

    size_t vertexCount() const { return vertices.size() / kStride; }
    static constexpr size_t kStride = 9;
};

class UiDrawBuilder {
public:
    // Whether a sprite name has a picture to draw; without one the image draws as a rounded rect.
    using SpriteLookup = std::function<bool(const std::string&)>;

    // Corner radius of a rounded rect, as a share of its shorter side.
    static constexpr float kCornerShare = 0.2f;

    UiDrawBuilder(const TextAtlas* font, SpriteLookup hasSprite);

    // time drives the animated text effects (seconds, unscaled).
    std::vector<UiBatch> Build(const std::vector<UI::DrawItem>& items, float time) const;

private:
    // A convex outline in the rect's unit square (0..1 from the lower-left corner).
    using Polygon = std::vector<Vector2>;

    // The batch a graphic draws in, or none when it draws nothing.
    std::optional<UiBatch> BatchFor(const Graphic& graphic) const;
    void Append(const UI::DrawItem& item, const UiBatch& batch, float time, std::vector<float>& out) const;
    void AppendImage(const Image& image, const Color& color, std::vector<float>& out, bool textured) const;
    void AppendText(const Text& text, const Color& color, float time, std::vector<float>& out) const;
    static void AppendRawImage(const RawImage& image, const Color& color, std::vector<float>& out);
    static void AppendParticles(const UIParticleEffect& effect, std::vector<float>& out);
    static std::vector<Polygon> FilledPieces(const Image& image, const Polygon& shape);

    const TextAtlas* m_font;
    SpriteLookup m_hasSprite;
};
