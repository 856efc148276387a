/*
 * Turns the canvas's draw items into vertex batches in the order given. For each item Build gets a
 * key from BatchFor, extends the last batch if key and clip match or opens a new one, and lets
 * Append write the vertices. Images are shaped, rounded and cut in a unit square, and only then
 * placed on the rect through a Frame. Text passes through layout, alignment and emission in turn,
 * each step using the result of the one before.
 */
#include "engine/window/UiDrawBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/window/TextAlignment.h"
#include "engine/window/TextAtlas.h"
#include "engine/window/TextEmission.h"
#include "engine/window/TextLayout.h"
#include "engine/window/UiVertices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Steps per quarter circle, 15 degrees each, so a corner has seven points and a rounded outline
// 28.
constexpr int kArcSegments = 6;

// Maps the unit square onto the rect. The edges are kept at full length, not normalised, so a
// turned or scaled rect needs no special case: At((0, 0)) is the lower-left corner and At((1, 1))
// the opposite one.
struct Frame {
    Vector2 origin;
    Vector2 right;  // the rect's bottom edge
    Vector2 up;     // its left edge
    Vector2 At(const Vector2& unit) const { return origin + right * unit.x + up * unit.y; }
};

// Relies on the corner order: 0 is the origin, 3 the far end of the bottom edge and 1 the far end
// of the left edge.
Frame FrameOf(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const Vector2 ll(corners[0]);
    return {ll, Vector2(corners[3]) - ll, Vector2(corners[1]) - ll};
}

// Positive when b lies counterclockwise of a, with y up: (1, 0) and (0, 1) give 1.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where keep(p) >= 0.
template <typename F>
std::vector<Vector2> ClipHalfPlane(const std::vector<Vector2>& polygon, F keep) {
    // Goes round the edges, keeping each start point that is inside and adding the point where an
    // edge crosses the border. The crossing is exact only if keep is linear. With da = 0.25 and db
    // = -0.75 it lies a quarter of the way from a to b. The result is empty when no point is
    // inside.
    std::vector<Vector2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        const float da = keep(a);
        const float db = keep(b);
        if (da >= 0.0f) {
            out.push_back(a);
        }
        // The signs differ here, so da - db cannot be zero.
        if ((da >= 0.0f) != (db >= 0.0f)) {
            out.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return out;
}

std::vector<Vector2> UnitSquare() { return {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}; }

// A rounded rect in the unit square, for a rect of the given pixel size.
std::vector<Vector2> RoundedSquare(const Vector2& pixels) {
    const float radius = std::min(pixels.x, pixels.y) * UiDrawBuilder::kCornerShare;
    // A radius this small would not show. The early return also covers a side of zero, which the
    // next step would divide by.
    if (radius < 0.5f) {
        return UnitSquare();
    }
    // The radius becomes a share of each side, so that corners come out circular once stretched:
    // 10 pixels on a 200 x 100 rect is (0.05, 0.1).
    const Vector2 r(radius / pixels.x, radius / pixels.y);
    // Counterclockwise from the lower right, to match the arcs: corner 0 turns from -90 to 0
    // degrees, corner 1 from 0 to 90. Another order would make the outline cross itself.
    const Vector2 centres[4] = {{1.0f - r.x, r.y}, {1.0f - r.x, 1.0f - r.y}, {r.x, 1.0f - r.y}, {r.x, r.y}};
    std::vector<Vector2> out;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kArcSegments; ++i) {
            const float angle = glm::radians(-90.0f + 90.0f * static_cast<float>(corner) +
                                             90.0f * static_cast<float>(i) / kArcSegments);
            out.push_back(centres[corner] + Vector2(std::cos(angle), std::sin(angle)) * r);
        }
    }
    return out;
}

Vector2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// Angles are in degrees, counterclockwise from the right. They are measured in the unit square, so
// on a wide rect a 45 degree edge from a corner still runs along the diagonal.
struct RadialStart {
    Vector2 centre;
    float angle;  // where the fill starts; it runs clockwise
    float span;
};

RadialStart RadialStartFor(FillMethod method, int origin) {
    // Brings any origin into 0 to 3, negative ones too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
    case FillMethod::Radial90: {
        // The pivot is a corner of the square. Origin 0 starts at the lower left pointing up, and
        // a full quarter turn clockwise ends along the bottom edge.
        const RadialStart starts[4] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
        return starts[origin];
    }
    case FillMethod::Radial180: {
        // The pivot is the middle of a side. Origin 0 sits on the bottom edge and sweeps from left
        // over the top to right.
        const RadialStart starts[4] = {
            {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
        return starts[origin];
    }
    default: {
        // Bottom, right, top, left.
        const float angles[4] = {-90, 0, 90, 180};
        return {{0.5f, 0.5f}, angles[origin], 360};
    }
    }
}

// Fans a convex polygon given in the unit square; uvs follow the square (v down, as images are stored).
void AppendPolygon(std::vector<float>& out, const std::vector<Vector2>& polygon, const Frame& frame,
                   const Vector2& innerMin, const Vector2& innerSize, const Color& color) {
    // The point is squeezed into the inner area before it is placed, but the texture position
    // below comes from the unit point itself. A picture fitted by aspect therefore shows whole,
    // and a partly filled one is cropped rather than shrunk.
    const auto place = [&](const Vector2& unit) { return frame.At(innerMin + unit * innerSize); };
    // Every triangle starts at the first point, which is right only for convex shapes. A polygon
    // of n points gives n - 2 triangles, and one with fewer than three gives none.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        for (const Vector2& unit : {polygon[0], polygon[i], polygon[i + 1]}) {
            UiVertices::Vertex(out, place(unit), Vector2(unit.x, 1.0f - unit.y), color);
        }
    }
}
}  // namespace

// Either argument may be empty: without a font, text is left out, and without a lookup, images are
// drawn with no picture.
UiDrawBuilder::UiDrawBuilder(const TextAtlas* font, SpriteLookup hasSprite)
    : m_font(font), m_hasSprite(std::move(hasSprite)) {}

std::vector<UiBatch> UiDrawBuilder::Build(const std::vector<UI::DrawItem>& items, float time) const {
    std::vector<UiBatch> batches;
    for (const UI::DrawItem& item : items) {
        std::optional<UiBatch> key = BatchFor(*item.graphic);
        if (!key) {
            continue;
        }
        key->clip = item.clip;
        const UiBatch* last = batches.empty() ? nullptr : &batches.back();
        // Only the last batch may be extended, since later items cover earlier ones: items with
        // keys A, B, A need three batches. The pointer is not used after the push below, which may
        // move the batches.
        if (!last || last->source != key->source || last->sprite != key->sprite || last->texture != key->texture ||
            last->clip != key->clip) {
            batches.push_back(std::move(*key));
        }
        Append(item, batches.back(), time, batches.back().vertices);
    }
    // A batch is opened before it is known whether its item draws anything, so items with no size
    // or no visible glyphs can leave empty ones.
    std::erase_if(batches, [](const UiBatch& batch) { return batch.vertices.empty(); });
    return batches;
}

// Names what the item must be drawn with, or nothing if it cannot be drawn. Images without a known
// picture, raw images without a texture and particles all keep the default key, so neighbours
// among them can share a batch.
std::optional<UiBatch> UiDrawBuilder::BatchFor(const Graphic& graphic) const {
    UiBatch key;
    if (dynamic_cast<const Text*>(&graphic)) {
        // AppendText uses the font without checking it, and relies on text being turned away here.
        if (!m_font || !m_font->loaded()) {
            return std::nullopt;
        }
        key.source = UiBatch::Source::Font;
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (!image->sprite().empty() && m_hasSprite && m_hasSprite(image->sprite().name)) {
            key.source = UiBatch::Source::Sprite;
            key.sprite = image->sprite().name;
        }
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (raw->texture()) {
            key.source = UiBatch::Source::RenderTexture;
            key.texture = raw->texture();
        }
    } else if (!dynamic_cast<const UIParticleEffect*>(&graphic)) {
        return std::nullopt;
    }
    return key;
}

void UiDrawBuilder::Append(const UI::DrawItem& item, const UiBatch& batch, float time, std::vector<float>& out) const {
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        AppendText(*text, item.color, time, out);
    } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        // The batch tells whether the picture was found; the sprite's name alone does not.
        // Particles below bring their own colours, so the item's colour is not passed on.
        AppendImage(*image, item.color, out, batch.source == UiBatch::Source::Sprite);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
        AppendRawImage(*raw, item.color, out);
    } else if (const auto* effect = dynamic_cast<const UIParticleEffect*>(item.graphic)) {
        AppendParticles(*effect, out);
    }
}

void UiDrawBuilder::AppendRawImage(const RawImage& image, const Color& color, std::vector<float>& out) {
    const Frame frame = FrameOf(image.rectTransform());
    if (glm::length(frame.right) <= 0.0f || glm::length(frame.up) <= 0.0f) {
        return;
    }
    const UIRect& uv = image.uvRect();
    const std::array<Vector2, 4> corners{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    std::array<Vector2, 4> placed{};
    std::array<Vector2, 4> uvs{};
    for (size_t i = 0; i < corners.size(); ++i) {
        placed[i] = frame.At(corners[i]);
        // The uv rect picks the part to show: position 0.25 and size 0.5 cover 0.25 to 0.75.
        // Unlike in AppendPolygon, v is not flipped, so the rect's lower-left corner takes the uv
        // position itself.
        uvs[i] = uv.position + corners[i] * uv.size;
    }
    UiVertices::Quad(out, placed, uvs, color);
}

void UiDrawBuilder::AppendParticles(const UIParticleEffect& effect, std::vector<float>& out) {
    const Transform& transform = effect.transform();
    const std::array<Vector2, 4> unit{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f),
                                      Vector2(-0.5f, 0.5f)};
    // v is 1 at the lower corners, because images are stored from the top row down.
    const std::array<Vector2, 4> uvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
    for (const UIParticleEffect::Particle& particle : effect.particles()) {
        const Color color = effect.ParticleColor(particle);
        if (color.a <= 0.0f || particle.size <= 0.0f) {
            continue;
        }
        // Built in the rect's own space so the canvas scale and the rect's turn apply as to any child.
        const float radians = glm::radians(particle.rotation);
        // The particle's own axes, both as long as its size, so it is a square turned about its
        // position. At 90 degrees across is (0, size) and up is (-size, 0): a counterclockwise
        // turn.
        const Vector2 across = Vector2(std::cos(radians), std::sin(radians)) * particle.size;
        const Vector2 up(-across.y, across.x);
        std::array<Vector2, 4> corners{};
        for (size_t i = 0; i < unit.size(); ++i) {
            const Vector2 local = particle.position + across * unit[i].x + up * unit[i].y;
            corners[i] = Vector2(transform.TransformPoint(Vector3(local, 0.0f)));
        }
        UiVertices::Quad(out, corners, uvs, color);
    }
}

// Cuts the shape down to the filled share and returns convex pieces, as AppendPolygon needs. An
// image that is not of the filled type, or is full, comes back whole; an amount of zero or less
// gives no pieces.
std::vector<UiDrawBuilder::Polygon> UiDrawBuilder::FilledPieces(const Image& image, const Polygon& shape) {
    const float amount = image.fillAmount();
    if (image.type() != ImageType::Filled || amount >= 1.0f) {
        return {shape};
    }
    if (amount <= 0.0f) {
        return {};
    }
    // An odd origin fills from the right or the top instead. With an amount of 0.3 the near fill
    // keeps x up to 0.3 and the far one x from 0.7.
    const bool far = image.fillOrigin() % 2 == 1;
    switch (image.fillMethod()) {
    case FillMethod::Horizontal:
        return {ClipHalfPlane(shape, [&](const Vector2& p) { return far ? p.x - (1.0f - amount) : amount - p.x; })};
    case FillMethod::Vertical:
        return {ClipHalfPlane(shape, [&](const Vector2& p) { return far ? p.y - (1.0f - amount) : amount - p.y; })};
    default: break;
    }
    // Radial fills are cut in wedges of at most 90 degrees, each convex.
    const RadialStart start = RadialStartFor(image.fillMethod(), image.fillOrigin());
    const float sweep = start.span * amount;
    std::vector<Polygon> pieces;
    // A half-turn fill at 0.75 sweeps 135 degrees and takes two wedges, of 90 and 45. One pair of
    // half planes could not describe a sweep beyond 180 degrees.
    for (float done = 0.0f; done < sweep; done += 90.0f) {
        const Vector2 from = Direction(start.angle - done);
        const Vector2 to = Direction(start.angle - std::min(done + 90.0f, sweep));
        // The fill runs clockwise, so the first cut keeps what lies counterclockwise of the
        // wedge's end and the second what lies clockwise of its start.
        Polygon piece = ClipHalfPlane(shape, [&](const Vector2& p) { return Cross(to, p - start.centre); });
        piece = ClipHalfPlane(piece, [&](const Vector2& p) { return -Cross(from, p - start.centre); });
        if (piece.size() >= 3) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void UiDrawBuilder::AppendImage(const Image& image, const Color& color, std::vector<float>& out, bool textured) const {
    const Frame frame = FrameOf(image.rectTransform());
    // Lengths of the edges rather than a bounding box, so turning the rect does not change its
    // size. Both must be above zero, as the aspect below divides by them.
    const Vector2 pixels(glm::length(frame.right), glm::length(frame.up));
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        return;
    }
    Vector2 innerMin(0.0f);
    Vector2 innerSize(1.0f);
    const Sprite& sprite = image.sprite();
    if (image.preserveAspect() && sprite.width > 0 && sprite.height > 0) {
        const float rectAspect = pixels.x / pixels.y;
        const float spriteAspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
        // The longer direction fills the rect and the other shrinks, centred. A square sprite in a
        // 200 x 100 rect gets a size of (0.5, 1) starting at (0.25, 0).
        innerSize = spriteAspect > rectAspect ? Vector2(1.0f, rectAspect / spriteAspect)
                                              : Vector2(spriteAspect / rectAspect, 1.0f);
        innerMin = (Vector2(1.0f) - innerSize) * 0.5f;
    }
    // A named sprite without a picture stands in as a rounded panel; no sprite is a plain rect unless asked.
    const bool rounded = !textured && (!sprite.empty() || image.rounded());
    // The rounding uses the size of the fitted area, not the rect, or its corners would come out
    // oval.
    const Polygon shape = rounded ? RoundedSquare(pixels * innerSize) : UnitSquare();
    for (const Polygon& piece : FilledPieces(image, shape)) {
        AppendPolygon(out, piece, frame, innerMin, innerSize, color);
    }
}

void UiDrawBuilder::AppendText(const Text& text, const Color& color, float time, std::vector<float>& out) const {
    const RectTransform& rect = text.rectTransform();
    const Frame frame = FrameOf(rect);
    const Vector2 box(glm::length(frame.right), glm::length(frame.up));
    const float localWidth = rect.rect().width();
    // Pixels per unit of the rect: 200 units shown 300 pixels wide give 1.5. A rect without width
    // falls back to 1 instead of dividing by zero.
    const float scale = localWidth > 0.0f ? box.x / localWidth : 1.0f;
    const std::vector<TextLine> lines =
        TextLayout::Lay(text.spans(), *m_font, {text.fontSize(), scale, box.x, text.wordWrap()});
    const std::vector<LinePlacement> placements =
        TextAlignment::Place(lines, *m_font, frame.origin, box, text.alignment());
    if (text.shadowColor().a > 0.0f) {
        // The shadow copies the glyphs' shape and coverage, in its own colour, under them.
        std::vector<float> glyphs;
        // Emitted once and used twice, so the shadow follows every shake, wave and slant of its
        // glyph.
        TextEmission::Emit(lines, placements, *m_font, color, time, glyphs);
        const Color& shade = text.shadowColor();
        const Vector2 offset = text.shadowOffset() * scale;
        // One vertex at a time: 0 to 2 are the position, 3 and 4 the texture position, 8 the
        // alpha. The alphas multiply, so the shadow of a half-faded glyph is half as strong.
        for (size_t i = 0; i + UiBatch::kStride <= glyphs.size(); i += UiBatch::kStride) {
            out.insert(out.end(), {glyphs[i] + offset.x, glyphs[i + 1] + offset.y, glyphs[i + 2], glyphs[i + 3],
                                   glyphs[i + 4], shade.r, shade.g, shade.b, glyphs[i + 8] * shade.a});
        }
        // The glyphs follow all the shadows, so no shadow falls on a neighbouring letter of the
        // same label.
        out.insert(out.end(), glyphs.begin(), glyphs.end());
        return;
    }
    TextEmission::Emit(lines, placements, *m_font, color, time, out);
}
