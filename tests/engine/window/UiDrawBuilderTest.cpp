/*
 * Checks the triangles built for UI graphics: images, fills, labels, raw images and particles,
 * along with the font atlas that labels draw from. A test sets up objects on a canvas, collects
 * the draw list, builds batches and measures the packed vertices for bounds, area, colour and
 * texture coordinates. Batches keep drawing order, and a change of source, texture or clip starts
 * a new one. Positions are in screen pixels, so a smaller screen shrinks the expected numbers.
 */
#include "engine/window/UiDrawBuilder.h"
#include "engine/data/AssetPaths.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/window/TextAtlas.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <set>

namespace {
// Starts inside out, so the first vertex sets both corners. An empty list leaves min above max.
struct Bounds {
    Vector2 min{1e9f};
    Vector2 max{-1e9f};
};

Bounds BoundsOf(const std::vector<float>& v) {
    Bounds b;
    for (size_t i = 0; i < v.size(); i += UiBatch::kStride) {
        b.min = glm::min(b.min, Vector2(v[i], v[i + 1]));
        b.max = glm::max(b.max, Vector2(v[i], v[i + 1]));
    }
    return b;
}

// Adds up half the cross product of two edges for each triangle, with the sign dropped so that
// winding does not matter. Overlapping triangles count twice. The offsets 9 and 18 are one and two
// vertices on, so they hold as long as kStride is 9.
float AreaOf(const std::vector<float>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 3 * UiBatch::kStride <= v.size(); i += 3 * UiBatch::kStride) {
        const Vector2 a(v[i], v[i + 1]);
        const Vector2 b(v[i + 9], v[i + 10]);
        const Vector2 c(v[i + 18], v[i + 19]);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The colour fills floats 5 to 8, after three for position and two for texture coordinates.
Color ColorAt(const std::vector<float>& v, size_t vertex) {
    const size_t i = vertex * UiBatch::kStride;
    return {v[i + 5], v[i + 6], v[i + 7], v[i + 8]};
}

Vector2 PositionAt(const std::vector<float>& v, size_t vertex) {
    const size_t i = vertex * UiBatch::kStride;
    return {v[i], v[i + 1]};
}

Vector2 UvAt(const std::vector<float>& v, size_t vertex) {
    const size_t i = vertex * UiBatch::kStride;
    return {v[i + 3], v[i + 4]};
}

// Signed difference of two angles in degrees, in -180..180.
float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }
}  // namespace

// Holds a builder that knows the real font and a pretend list of pictures, so that tests can
// decide which sprites exist without any image files.
class UiDrawBuilderTest : public UiFixture {
protected:
    // Collects the draw list anew on each call, so changes made to objects between two builds show
    // up in the second. The time drives animated text.
    std::vector<UiBatch> Build(float time = 0.0f) { return builder.Build(UI::CollectDrawList(), time); }
    Text* Label(const std::string& text, const Vector2& size = Vector2(400, 100)) {
        GameObject* object = UI::CreateObject("Label", &canvas->transform());
        // Centred on (360, 640), the middle of the 720 x 1280 reference canvas. At the default
        // size the rect runs from x = 160 to 560.
        Rect(object).Place(Vector2(0.0f), Vector2(360, 640), size);
        auto* label = object->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(40.0f);
        return label;
    }

    // One atlas is shared by the tests, as it is static and const. The builder is given its
    // address, so it must outlive every fixture.
    static inline const TextAtlas font{AssetPaths::File("fonts/DejaVuSans.ttf")};
    std::set<std::string> sprites{"star"};
    // The lookup reads the set through this at the time of the call, so a test may change the set
    // before building.
    UiDrawBuilder builder{&font, [this](const std::string& name) { return sprites.contains(name); }};
};

TEST_F(UiDrawBuilderTest, APlainImageCoversItsRectInScreenPixels) {
    Screen::SetSize(360, 640);  // half the reference size: everything at half scale
    // At half scale the centre moves to (180, 320) and the size to 100 x 50, which gives x from
    // 130 to 230 and y from 295 to 345.
    Box("Panel", Vector2(360, 640), Vector2(200, 100))->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].source, UiBatch::Source::Plain);
    const Bounds b = BoundsOf(batches[0].vertices);
    EXPECT_NEAR(b.min.x, 130.0f, 0.01f);
    EXPECT_NEAR(b.max.x, 230.0f, 0.01f);
    EXPECT_NEAR(b.min.y, 295.0f, 0.01f);
    EXPECT_NEAR(b.max.y, 345.0f, 0.01f);
    EXPECT_NEAR(AreaOf(batches[0].vertices), 100.0f * 50.0f, 0.5f);
    EXPECT_EQ(ColorAt(batches[0].vertices, 0).r, 1.0f);
}

TEST_F(UiDrawBuilderTest, ASpriteWithAPictureIsTexturedAndOneWithoutIsARoundedPanel) {
    Box("Star", Vector2(200, 640), Vector2(100, 100))->GetComponent<Image>()->SetSprite({"star", 64, 64});
    // This name is not in the fixture's set, so the builder takes the picture as missing and falls
    // back to a panel.
    Box("Missing", Vector2(500, 640), Vector2(100, 100))->GetComponent<Image>()->SetSprite({"no-such-sprite", 64, 64});
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].source, UiBatch::Source::Sprite);
    EXPECT_EQ(batches[0].sprite, "star");
    EXPECT_NEAR(AreaOf(batches[0].vertices), 10000.0f, 0.5f);
    EXPECT_EQ(batches[1].source, UiBatch::Source::Plain);
    const float rounded = AreaOf(batches[1].vertices);
    // Rounding four corners of radius r removes about 0.86 * r * r. The two limits, 100 and 1000
    // pixels lost, therefore accept a radius from about 11 to 34.
    EXPECT_LT(rounded, 10000.0f - 100.0f);  // the corners are cut
    EXPECT_GT(rounded, 9000.0f);
    const Bounds b = BoundsOf(batches[1].vertices);
    EXPECT_NEAR(b.max.x - b.min.x, 100.0f, 0.01f);
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method: 0 and 1 are left and right for horizontal, bottom and top
    // for vertical. Radial360 uses 0 for bottom and 2 for top.
    int origin;
    float amount;
    float area;      // share of the rect
    Vector2 inside;  // a point of the unit square that must be covered
};

class UiFillTest : public UiDrawBuilderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFillTest, FilledImagesCoverTheirShare) {
    const FillCase& c = GetParam();
    // Centred on (100, 100) with sides of 200, the rect has its lower-left corner at the origin,
    // so a unit-square point only needs multiplying by 200.
    Image* image = Box("Bar", Vector2(100, 100), Vector2(200, 200))->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    const auto batches = Build();
    // An empty fill must give no batch at all, not a batch without area.
    if (c.area == 0.0f) {
        EXPECT_TRUE(batches.empty());
        return;
    }
    ASSERT_EQ(batches.size(), 1u);
    const auto& v = batches[0].vertices;
    // The whole rect is 200 * 200 = 40000 pixels, so this is the covered share.
    EXPECT_NEAR(AreaOf(v) / 40000.0f, c.area, 0.01f);
    // The point is inside one of the triangles.
    const Vector2 p = c.inside * 200.0f;
    bool covered = false;
    // 27 floats are one triangle: three vertices of nine.
    for (size_t i = 0; i + 27 <= v.size(); i += 27) {
        const Vector2 a(v[i], v[i + 1]), b(v[i + 9], v[i + 10]), d(v[i + 18], v[i + 19]);
        // The sign tells on which side of the line from o to e the point q lies; zero means on the
        // line.
        const auto side = [](Vector2 o, Vector2 e, Vector2 q) {
            return (e.x - o.x) * (q.y - o.y) - (e.y - o.y) * (q.x - o.x);
        };
        const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
        // A point is inside when it lies on the same side of all three edges. Both signs are
        // accepted, as the winding is not fixed, and a point on an edge counts as covered.
        covered = covered || ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0));
    }
    EXPECT_TRUE(covered);
}

// The inside point tells apart fills of equal area. A clockwise quarter from the bottom covers the
// lower left, hence (0.2, 0.2). Three quarters from the top leave the upper left open, so (0.8,
// 0.2) is covered. Half of a Radial90 from the lower-left corner is the triangle above the
// diagonal, which holds (0.2, 0.8). The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Methods, UiFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.5f, 0.5f, {0.2f, 0.5f}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.25f, 0.25f, {0.9f, 0.5f}},
        FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, 0.3f, 0.3f, {0.5f, 0.1f}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, 1, 0.5f, 0.5f, {0.5f, 0.9f}},
        FillCase{"Radial360FromBottom", FillMethod::Radial360, 0, 0.25f, 0.25f, {0.2f, 0.2f}},  // bottom, clockwise
        FillCase{"Radial360FromTop", FillMethod::Radial360, 2, 0.75f, 0.75f, {0.8f, 0.2f}},
        FillCase{"Radial180FromBottom", FillMethod::Radial180, 0, 0.5f, 0.5f, {0.2f, 0.5f}},
        FillCase{"Radial90FromBottomLeft", FillMethod::Radial90, 0, 0.5f, 0.5f, {0.2f, 0.8f}},
        FillCase{"Empty", FillMethod::Radial360, 0, 0.0f, 0.0f, {0, 0}},
        FillCase{"Full", FillMethod::Radial360, 0, 1.0f, 1.0f, {0.5f, 0.5f}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(UiDrawBuilderTest, CanvasGroupAlphaReachesTheVertices) {
    GameObject* panel = Box("Panel", Vector2(360, 640), Vector2(100, 100));
    panel->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.8f));
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(ColorAt(batches[0].vertices, 0).a, 0.4f);
}

TEST_F(UiDrawBuilderTest, ALabelDrawsGlyphsCentredInItsRect) {
    Label("Clicks: 0");
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].source, UiBatch::Source::Font);
    // Nine characters, one of them a space, leave 8 glyphs of two triangles each.
    EXPECT_EQ(batches[0].vertexCount(), 8u * 6u);  // the space draws nothing
    const Bounds b = BoundsOf(batches[0].vertices);
    // The vertices bound the drawn glyphs, not the line box, so their middle may sit a few pixels
    // off the rect's centre.
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 360.0f, 6.0f);
    EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 640.0f, 10.0f);
    EXPECT_GT(b.min.x, 160.0f);
    EXPECT_LT(b.max.x, 560.0f);
}

TEST_F(UiDrawBuilderTest, ColourTagsColourTheirGlyphs) {
    Text* label = Label("a<color=red>b</color>");
    label->SetColor(Color(0, 0, 1, 1));
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    // Colour is stored per vertex, so the tag does not split the batch. Six vertices per glyph put
    // the tagged letter at vertex 6.
    ASSERT_EQ(batches[0].vertexCount(), 12u);
    EXPECT_EQ(ColorAt(batches[0].vertices, 0).b, 1.0f);
    EXPECT_EQ(ColorAt(batches[0].vertices, 6).r, 1.0f);
    // The tag replaces the label's blue instead of mixing with it.
    EXPECT_EQ(ColorAt(batches[0].vertices, 6).b, 0.0f);
}

TEST_F(UiDrawBuilderTest, AnimatedTagsMoveAndRecolourOverTime) {
    Label("<shake>ab</shake><rainb>cd</rainb>");
    const auto early = Build(0.0f);
    const auto later = Build(0.3f);
    ASSERT_EQ(early.size(), 1u);
    ASSERT_EQ(later.size(), 1u);
    const auto& a = early[0].vertices;
    const auto& b = later[0].vertices;
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0], b[0]);  // the shaking glyph moved
    // The two shaking letters take vertices 0 to 11, so the first rainbow letter starts at vertex
    // 12.
    const size_t rainbow = 12 * UiBatch::kStride;
    EXPECT_EQ(a[rainbow], b[rainbow]);  // the rainbow glyph stays put...
    // Folds red and green into one number. Different sums prove that the colour changed, though
    // equal ones would not prove that it stayed.
    EXPECT_NE(ColorAt(a, 12).r + 2 * ColorAt(a, 12).g,
              ColorAt(b, 12).r + 2 * ColorAt(b, 12).g);  // ...and changes colour
}

TEST_F(UiDrawBuilderTest, LongTextWrapsBetweenWords) {
    Text* label = Label("one two three four five six", Vector2(200, 300));
    // Built before wrapping is switched off, so despite its name oneLine holds the wrapped layout.
    auto oneLine = Build();
    label->SetWordWrap(false);
    const auto unwrapped = Build();
    const Bounds wrapped = BoundsOf(oneLine[0].vertices);
    const Bounds flat = BoundsOf(unwrapped[0].vertices);
    EXPECT_LE(wrapped.max.x - wrapped.min.x, 200.5f);
    // More than twice the height of the unwrapped line means that the text really broke into
    // several lines.
    EXPECT_GT(wrapped.max.y - wrapped.min.y, 2.0f * (flat.max.y - flat.min.y));
    EXPECT_GT(flat.max.x - flat.min.x, 200.0f);
}

TEST_F(UiDrawBuilderTest, ClippedGraphicsGetTheirOwnBatch) {
    GameObject* view = Box("View", Vector2(360, 640), Vector2(300, 300));
    auto* scroll = view->AddComponent<ScrollRect>();
    // The view is its own viewport: its child is clipped to the 300-pixel rect, while its own
    // image is not.
    scroll->SetViewport(&dynamic_cast<RectTransform&>(view->transform()));
    Box("Item", Vector2(0, 0), Vector2(100, 100), &view->transform());
    Box("Outside", Vector2(100, 100), Vector2(50, 50));
    const auto batches = Build();
    // All three graphics are plain, so it is the clip of the middle one that keeps them apart.
    // Drawing order is parent, child, then the later sibling.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].clip.has_value());
    ASSERT_TRUE(batches[1].clip.has_value());
    EXPECT_NEAR(batches[1].clip->width(), 300.0f, 0.01f);
    EXPECT_FALSE(batches[2].clip.has_value());
}

TEST(TextAtlasTest, DecodesUtf8AndMarksMalformedBytes) {
    EXPECT_EQ(TextAtlas::Decode("a\xC3\xA9"), (std::vector<char32_t>{U'a', U'\u00E9'}));
    EXPECT_EQ(TextAtlas::Decode("\xE2\x82\xAC"), (std::vector<char32_t>{U'\u20AC'}));
    // A lead byte whose continuation is missing becomes one replacement character.
    EXPECT_EQ(TextAtlas::Decode("\xC3"), (std::vector<char32_t>{U'\uFFFD'}));
    // The escape ends before x, which is not a hex digit, so the string is byte FF followed by a
    // plain x. The bad byte must not swallow the character after it.
    EXPECT_EQ(TextAtlas::Decode("\xFFx"), (std::vector<char32_t>{U'\uFFFD', U'x'}));
}

TEST(TextAtlasTest, AMissingFontLaysOutNothing) {
    // Logging is off just while the atlas tries the missing file, then comes back on for the tests
    // that follow.
    Debug::SetLogEnabled(false);
    const TextAtlas missing("/nonexistent/font.ttf");
    Debug::SetLogEnabled(true);
    EXPECT_FALSE(missing.loaded());
    // An atlas without a font must still answer queries: no glyph is found and text has no width.
    EXPECT_EQ(missing.Find(U'a'), nullptr);
    EXPECT_EQ(missing.Width("abc", 40.0f), 0.0f);
}

TEST(TextAtlasTest, BakingSaysWhyAFontIsMissingForTheCallerToLog) {
    const TextAtlas missing = TextAtlas::Bake("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.loaded());
    // Bake hands the reason back as text that names the path; a successful bake leaves it empty.
    EXPECT_NE(missing.error().find("/nonexistent/font.ttf"), std::string::npos);
    const TextAtlas baked = TextAtlas::Bake(AssetPaths::File("fonts/DejaVuSans.ttf"));
    EXPECT_TRUE(baked.loaded());
    EXPECT_TRUE(baked.error().empty());
}

// Adds a helper for raw images, placed by their centre in canvas units.
class UiDrawBuilderGraphicsTest : public UiDrawBuilderTest {
protected:
    RawImage* Raw(const std::string& name, const Vector2& center, const Vector2& size) {
        GameObject* object = UI::CreateObject(name, &canvas->transform());
        Rect(object).Place(Vector2(0.0f), center, size);
        return object->AddComponent<RawImage>();
    }
};

TEST_F(UiDrawBuilderGraphicsTest, ARawImageShowsThePickedPartOfItsTextureOverItsRect) {
    Screen::SetSize(360, 640);
    auto preview = std::make_shared<RenderTexture>(256, 256, "Preview");
    RawImage* raw = Raw("Preview", Vector2(360, 640), Vector2(200, 100));
    raw->SetTexture(preview);
    // The uv rect is given as corner and size, so it spans u from 0.25 to 0.75 and v from 0.5 to
    // 0.75.
    raw->SetUvRect({Vector2(0.25f, 0.5f), Vector2(0.5f, 0.25f)});
    raw->SetColor(Color(1, 1, 1, 0.5f));
    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].source, UiBatch::Source::RenderTexture);
    EXPECT_EQ(batches[0].texture, preview);
    ASSERT_EQ(batches[0].vertexCount(), 6u);
    const Bounds b = BoundsOf(batches[0].vertices);
    EXPECT_NEAR(b.min.x, 130.0f, 0.01f);
    EXPECT_NEAR(b.max.y, 345.0f, 0.01f);
    // The texture's v runs up like the screen's y: the lower-left corner shows the uv rect's lower-left.
    for (size_t i = 0; i < batches[0].vertexCount(); ++i) {
        // Turns a vertex into its place within the rect, 0 to 1 on each axis. The upper-right
        // corner (1, 1) must then carry uv (0.75, 0.75).
        const Vector2 unit = (PositionAt(batches[0].vertices, i) - b.min) / (b.max - b.min);
        const Vector2 uv = UvAt(batches[0].vertices, i);
        EXPECT_NEAR(uv.x, 0.25f + unit.x * 0.5f, 1e-4f);
        EXPECT_NEAR(uv.y, 0.5f + unit.y * 0.25f, 1e-4f);
    }
    EXPECT_FLOAT_EQ(ColorAt(batches[0].vertices, 0).a, 0.5f);
}

TEST_F(UiDrawBuilderGraphicsTest, RawImagesBatchByTextureAndWithoutOneDrawAPlainRect) {
    auto first = std::make_shared<RenderTexture>(64, 64);
    auto second = std::make_shared<RenderTexture>(64, 64);
    Raw("A", Vector2(100, 100), Vector2(50, 50))->SetTexture(first);
    Raw("B", Vector2(200, 100), Vector2(50, 50))->SetTexture(first);
    Raw("C", Vector2(300, 100), Vector2(50, 50))->SetTexture(second);
    RawImage* blank = Raw("D", Vector2(400, 100), Vector2(50, 50));
    blank->SetColor(Color(0, 1, 0, 1));
    const auto batches = Build();
    // A and B share a texture and merge into 12 vertices. C has the same size and format but is
    // another object, so it starts a batch, and D has no texture at all.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, first);
    EXPECT_EQ(batches[0].vertexCount(), 12u);
    EXPECT_EQ(batches[1].texture, second);
    EXPECT_EQ(batches[2].source, UiBatch::Source::Plain);
    EXPECT_EQ(batches[2].texture, nullptr);
    EXPECT_NEAR(AreaOf(batches[2].vertices), 50.0f * 50.0f, 0.5f);
    EXPECT_EQ(ColorAt(batches[2].vertices, 0).g, 1.0f);
}

TEST_F(UiDrawBuilderGraphicsTest, EachParticleIsATurnedSquareAtItsPlaceInItsColour) {
    Screen::SetSize(360, 640);  // half scale: a particle of 14 canvas units is 7 pixels wide
    GameObject* holder = UI::CreateObject("Holder", &canvas->transform());
    Rect(holder).Place(Vector2(0.0f), Vector2(360, 640), Vector2(100, 100));
    // The holder's turn and alpha are there to show that a parent's rotation and group alpha both
    // reach the particles.
    holder->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    holder->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* object = UI::CreateObject("Confetti", &holder->transform());
    Rect(object).Place(Vector2(0.5f), Vector2(0.0f), Vector2(100, 100));
    UIParticleEffect::Settings settings;
    settings.burstCount = 5;
    settings.size = 14.0f;
    auto* effect = object->AddComponent<UIParticleEffect>(settings);
    effect->Play();
    // Advances the burst by a fifth of a second before it is measured.
    effect->Simulate(0.2f);
    ASSERT_EQ(effect->particles().size(), 5u);

    const auto batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].source, UiBatch::Source::Plain);
    const std::vector<float>& v = batches[0].vertices;
    ASSERT_EQ(batches[0].vertexCount(), 5u * 6u);
    for (size_t i = 0; i < effect->particles().size(); ++i) {
        SCOPED_TRACE(i);
        const UIParticleEffect::Particle& particle = effect->particles()[i];
        const size_t first = i * 6;
        // Vertices 0 and 2 of each quad are opposite corners.
        const Vector2 centre = (PositionAt(v, first) + PositionAt(v, first + 2)) * 0.5f;
        const Vector3 expected = effect->WorldPosition(particle);
        EXPECT_NEAR(centre.x, expected.x, 1e-3f);
        EXPECT_NEAR(centre.y, expected.y, 1e-3f);
        // The first two vertices span one side of the square, which gives both its length, 14 *
        // 0.5 = 7 pixels, and its angle.
        const Vector2 edge = PositionAt(v, first + 1) - PositionAt(v, first);
        EXPECT_NEAR(glm::length(edge), 7.0f, 1e-3f);
        const float angle = glm::degrees(std::atan2(edge.y, edge.x));
        // Compared as a wrapped difference, since atan2 stays within half a turn while the
        // particle's rotation plus 90 may not.
        EXPECT_NEAR(AngleBetween(angle, particle.rotation + 90.0f), 0.0f, 1e-2f);  // the holder's turn adds on
        // Cuts out this particle's six vertices; a square of side 7 covers 49 pixels.
        EXPECT_NEAR(AreaOf({v.begin() + static_cast<std::ptrdiff_t>(first * UiBatch::kStride),
                            v.begin() + static_cast<std::ptrdiff_t>((first + 6) * UiBatch::kStride)}),
                    49.0f, 1e-2f);
        const Color colour = effect->ParticleColor(particle);
        EXPECT_FLOAT_EQ(ColorAt(v, first).r, colour.r);
        // Looks at the quad's last vertex, so the alpha is seen to reach beyond the first one.
        EXPECT_FLOAT_EQ(ColorAt(v, first + 5).a, particle.color.a * 0.5f);
    }
}

TEST_F(UiDrawBuilderGraphicsTest, ClearParticlesAndAnIdleEffectDrawNothing) {
    GameObject* object = UI::CreateObject("Confetti", &canvas->transform());
    Rect(object).Place(Vector2(0.0f), Vector2(360, 640), Vector2(100, 100));
    UIParticleEffect::Settings settings;
    // The palette's one colour has zero alpha, so even a running effect has nothing visible.
    settings.palette = {Color(1, 1, 1, 0)};
    auto* effect = object->AddComponent<UIParticleEffect>(settings);
    EXPECT_TRUE(Build().empty());
    effect->Play();
    // Without this check the empty result could simply mean that the effect had not started.
    ASSERT_TRUE(effect->isPlaying());
    EXPECT_TRUE(Build().empty());
}

TEST_F(UiDrawBuilderTest, AShadowedLabelDrawsItsGlyphsOnceMoreBehindInTheShadowColourAndOffset) {
    Text* label = Label("a<color=red>b</color>");
    label->SetColor(Color(0, 0, 1, 0.5f));
    const auto plain = Build();
    // Screen y runs up, so this offset moves the shadow 4 pixels right and 6 down.
    label->SetShadow(Color(0, 0, 0, 0.5f), Vector2(4.0f, -6.0f));
    const auto shadowed = Build();
    ASSERT_EQ(shadowed.size(), 1u);
    const std::vector<float>& glyphs = plain[0].vertices;
    const std::vector<float>& both = shadowed[0].vertices;
    // The shadow goes into the same font batch, so the vertex list doubles: first the shadow's
    // copy, then the glyphs.
    ASSERT_EQ(both.size(), glyphs.size() * 2);
    const size_t count = plain[0].vertexCount();
    for (size_t i = 0; i < count; ++i) {
        // Behind: the shadow comes first, every glyph (whatever its tag colour) in the shadow's colour.
        EXPECT_NEAR(PositionAt(both, i).x, PositionAt(glyphs, i).x + 4.0f, 1e-3f);
        EXPECT_NEAR(PositionAt(both, i).y, PositionAt(glyphs, i).y - 6.0f, 1e-3f);
        EXPECT_EQ(ColorAt(both, i).r, 0.0f);
        // Shadow alpha is multiplied by the glyph's own: 0.5 * 0.5 = 0.25 for the untagged letter.
        // A fading label thus fades its shadow too.
        EXPECT_NEAR(ColorAt(both, i).a, ColorAt(glyphs, i).a * 0.5f, 1e-5f);
        // The glyphs themselves must be exactly what they were without a shadow, hence the
        // comparison without tolerance.
        EXPECT_EQ(PositionAt(both, count + i), PositionAt(glyphs, i));
        EXPECT_EQ(ColorAt(both, count + i), ColorAt(glyphs, i));
    }
}

TEST_F(UiDrawBuilderTest, ARoundedImageWithoutASpriteIsARoundedPanel) {
    Image* panel = Box("Panel", Vector2(360, 640), Vector2(100, 100))->GetComponent<Image>();
    // Measured before rounding is switched on, so both areas come from the same panel.
    const float square = AreaOf(Build()[0].vertices);
    panel->SetRounded(true);
    const float rounded = AreaOf(Build()[0].vertices);
    EXPECT_NEAR(square, 10000.0f, 0.5f);
    EXPECT_LT(rounded, square - 100.0f);
    EXPECT_GT(rounded, 9000.0f);
}
