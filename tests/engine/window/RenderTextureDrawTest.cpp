// Draws through real GL in a window, so it runs only when asked, on a display such as Xvfb:
//   SKYTRUSS_GL_TESTS=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a test_engine_window
// (kept out of ordinary runs: it would open windows on a desktop, and drivers leak under the leak checker).
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetPaths.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/window/DesktopWindow.h"
#include "tests/support/EngineFixture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {
using Pixel = std::array<int, 3>;

// Allows each channel to be off by up to 12, so 140 still passes for 128 and 141 does not.
bool Near(const Pixel& pixel, const Pixel& expected) {
    for (size_t i = 0; i < 3; ++i) {
        if (std::abs(pixel[i] - expected[i]) > 12) {
            return false;
        }
    }
    return true;
}
}  // namespace

// Opens a small real window for each test and turns its drawn frame into pixels that can be looked
// up by position. Shoot has to run before At, which reads the copy left by the latest shot.
class RenderTextureDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A skip here also skips the test body, but TearDown still runs, so it has to cope with a
        // window that was not opened.
        if (!std::getenv("SKYTRUSS_GL_TESTS") || !std::getenv("DISPLAY")) {
            GTEST_SKIP() << "GL drawing tests run with SKYTRUSS_GL_TESTS=1 on a display";
        }
        window = DesktopWindow::Open({"render texture test", 180, 320, false});
        if (!window) {
            GTEST_SKIP() << "no GL 3.3 context";
        }
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the window goes while the engine state beneath it still exists.
        window.reset();
        EngineFixture::TearDown();
    }

    // Draws a frame and reads it back, top row first.
    void Shoot() {
        // The process id in the name keeps runs going on at the same time from overwriting each
        // other's picture.
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("render-texture-test-" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
        int channels = 0;
        // Asking for 3 channels gives three bytes per pixel whatever the PNG holds; At relies on
        // that.
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        // Removed before the check, so a picture that cannot be decoded leaves no file behind.
        std::filesystem::remove(file);
        ASSERT_NE(data, nullptr);
        pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        stbi_image_free(data);
    }
    // x from the left, y from the bottom.
    Pixel At(int x, int y) const {
        // Rows are stored top first, so y is flipped. In a 180 x 320 shot, At(4, 4) reads row 315,
        // which starts the pixel at byte (315 * 180 + 4) * 3 = 170112. Neither coordinate is
        // checked against the size.
        const size_t i =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<DesktopWindow> window;
    // Holds width * height * 3 bytes from the latest shot; the three fields change together in
    // Shoot.
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

TEST_F(RenderTextureDrawTest, ACameraAskedForAPictureDrawsItIntoTheTextureARawImageShows) {
    // Far to the side of the screen's view: only the preview camera sees the red box.
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition(Vector3(100.0f, 0.0f, 2.0f));
    box->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Box));
    Material red;
    red.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    red.unlit = true;
    box->AddComponent<MeshRenderer>(red);

    auto preview = std::make_shared<RenderTexture>(32, 32, "Preview");
    GameObject* eye = GameObject::Create("PreviewCamera");
    eye->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    camera->SetTargetTexture(preview);
    camera->SetEnabled(false);  // pictures on request only
    // Asks for one picture. Shoot draws it, and the pending count is back at 0 afterwards.
    camera->Render();

    GameObject* canvas = UI::CreateCanvas("Canvas");
    GameObject* shown = UI::CreateObject("Preview", &canvas->transform());
    // Covers the left half of a 720 x 1280 canvas. In the 180-pixel window that is x from 0 to 90,
    // so 45 is the image's middle and 135 lies well outside it.
    dynamic_cast<RectTransform&>(shown->transform()).Place(Vector2(0.0f), Vector2(180, 640), Vector2(360, 1280));
    shown->AddComponent<RawImage>()->SetTexture(preview);
    Step();

    Shoot();
    // The positions below assume one pixel per window point; a denser screen would shift them.
    ASSERT_EQ(width, 180);
    const Pixel sky{135, 191, 242};
    EXPECT_TRUE(Near(At(45, 160), {255, 0, 0})) << "the box in the middle of the picture";
    EXPECT_TRUE(Near(At(4, 4), {0, 255, 0})) << "the camera's background at its corner";
    EXPECT_TRUE(Near(At(135, 160), sky)) << "the screen's own view beside the image";
    EXPECT_EQ(camera->pendingRenderRequests(), 0);

    // Without a new request the texture keeps its picture, even once the box is gone.
    box->SetActive(false);
    Shoot();
    EXPECT_TRUE(Near(At(45, 160), {255, 0, 0}));
    // The box is inactive by now, so a fresh picture shows just the green background. No Step is
    // needed between the request and the shot.
    camera->Render();
    Shoot();
    EXPECT_TRUE(Near(At(45, 160), {0, 255, 0}));
}

TEST_F(RenderTextureDrawTest, SpritesDrawTheirPictureOrTheirColourBlendedOverMeshes) {
    // A blue picture in a folder of its own; "missing" has none.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sprite-draw-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sprites");
    std::vector<unsigned char> picture(4 * 4 * 4, 0);
    for (size_t i = 0; i < picture.size(); i += 4) {
        // Sets blue and alpha in each texel; red and green keep their zeros.
        picture[i + 2] = 255;
        picture[i + 3] = 255;
    }
    // The last argument is the row length in bytes, 4 texels of 4. The function returns 0 on
    // failure.
    ASSERT_NE(stbi_write_png((root / "sprites" / "blue.png").string().c_str(), 4, 4, 4, picture.data(), 16), 0);
    AssetPaths::SetRoot(root);

    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    // The black background would show up wherever the white wall failed to draw.
    eye->AddComponent<Camera>()->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    wall->transform().SetLocalScale(Vector3(40.0f, 40.0f, 1.0f));
    wall->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Box));
    Material white;
    white.unlit = true;
    wall->AddComponent<MeshRenderer>(white);

    // Each sprite is declared as 100 x 100, whatever the picture's own 4 x 4 size, and the
    // renderer is returned so that a caller can switch it off.
    auto sprite = [](const std::string& name, const Vector3& position, const Color& color) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite{name, 100, 100});
        renderer->SetColor(color);
        return renderer;
    };
    sprite("blue", Vector3(-1.5f, 2.0f, 0.0f), Color::white);
    sprite("missing", Vector3(1.5f, 2.0f, 0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    sprite("missing", Vector3(0.0f, -2.0f, 0.0f), Color(1.0f, 0.0f, 0.0f, 0.5f));
    SpriteRenderer* hidden = sprite("missing", Vector3(0.0f, -5.0f, 0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    hidden->SetEnabled(false);
    Step();

    Shoot();
    // The root is reset and the folder deleted only after the shot, because the picture must still
    // be there when it is drawn.
    AssetPaths::SetRoot({});
    std::filesystem::remove_all(root);
    // At 10 units the 180 x 320 view is about 6.5 units wide and 11.5 high.
    EXPECT_TRUE(Near(At(49, 216), {0, 0, 255})) << "the picture";
    EXPECT_TRUE(Near(At(131, 216), {255, 0, 0})) << "no picture: the plain colour";
    // Half red over white leaves green and blue at 0.5 * 255, about 128.
    EXPECT_TRUE(Near(At(90, 104), {255, 128, 128})) << "half see-through over the white wall";
    EXPECT_TRUE(Near(At(90, 20), {255, 255, 255})) << "a disabled sprite draws nothing";
}

TEST_F(RenderTextureDrawTest, SolidsShowTheirNearFacesPlacedMirroredAndFromInsideAndUnseenOnesCostNoDraw) {
    // A box whose faces towards the camera (-Z) are green and the rest red: where back faces were skipped
    // wrongly, the red far side would show through, or from inside nothing would.
    const auto& box = *Mesh::Primitive(PrimitiveType::Box);
    std::vector<MeshVertex> vertices = box.vertices();
    for (MeshVertex& vertex : vertices) {
        vertex.color = vertex.normal.z < -0.5f ? Color(0.0f, 1.0f, 0.0f, 1.0f) : Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    const auto painted = std::make_shared<const Mesh>(std::move(vertices), box.indices());
    Material unlit;
    unlit.unlit = true;
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>();
    GameObject* solid = GameObject::Create("Solid");
    solid->AddComponent<MeshFilter>()->SetMesh(painted);
    solid->AddComponent<MeshRenderer>(unlit);

    const struct {
        const char* name;
        Vector3 eye;
        Vector3 scale;
        Pixel centre;
    } cases[] = {
        {"from outside", {0, 0, -10}, {2, 2, 2}, {0, 255, 0}},
        {"mirrored", {0, 0, -10}, {-2, 2, 2}, {0, 255, 0}},
        {"from inside: its far face", {0, 0, 0}, {40, 40, 40}, {255, 0, 0}},
        {"cut open by the near plane", {0, 0, -1.1f}, {2, 2, 2}, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        eye->transform().SetPosition(c.eye);
        solid->transform().SetLocalScale(c.scale);
        Step();
        Shoot();
        EXPECT_TRUE(Near(At(90, 160), c.centre)) << c.name;
    }

    const int drawn = window->renderer().lastFrame().drawCalls;
    GameObject* aside = GameObject::Create("Aside");
    aside->transform().SetPosition(Vector3(1000.0f, 0.0f, 0.0f));
    aside->AddComponent<MeshFilter>()->SetMesh(painted);
    aside->AddComponent<MeshRenderer>(unlit);
    Step();
    Shoot();
    EXPECT_EQ(window->renderer().lastFrame().drawCalls, drawn) << "a mesh out of view is not drawn";
}

TEST_F(RenderTextureDrawTest, TheSkyRisesAboveTheHorizonAndAFlatSurfaceIsLitAsAnyOther) {
    RenderSettings& look = RenderSettings::Get();
    look.skyHorizonColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    look.skyColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    look.fog = false;
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>();
    // Level: the horizon is the middle row. The rows below show the horizon's colour (the clear), those
    // above turn towards the zenith's.
    Step();
    Shoot();
    const int withSky = window->renderer().lastFrame().drawCalls;
    EXPECT_TRUE(Near(At(90, 10), {255, 128, 0}));
    EXPECT_TRUE(Near(At(90, 150), {255, 128, 0}));
    EXPECT_GT(At(90, 300)[2], 150) << "high up, the sky is mostly the zenith's blue";
    EXPECT_LT(At(90, 300)[0], 100);
    EXPECT_GT(At(90, 175)[2], 20) << "just above the horizon it already turns";
    // Looking down, no pixel can show sky: the sky is not drawn, and the picture is the horizon's colour.
    eye->transform().SetEulerAngles({80.0f, 0.0f, 0.0f});
    Step();
    Shoot();
    EXPECT_EQ(window->renderer().lastFrame().drawCalls, withSky - 1);
    EXPECT_TRUE(Near(At(90, 300), {255, 128, 0}));

    // A flat plane (lit with one normal for all of it) against the same plane with an off-plane triangle
    // far out of sight (lit per pixel): the same colour where both show.
    eye->transform().SetPosition({0, 5, 0});
    const auto& plane = *Mesh::Primitive(PrimitiveType::Plane);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetLocalScale({10, 1, 10});
    ground->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Plane));
    ground->AddComponent<MeshRenderer>(Material{});
    Step();
    Shoot();
    const Pixel flat = At(90, 160);
    std::vector<MeshVertex> vertices = plane.vertices();
    std::vector<uint32_t> indices = plane.indices();
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vector3& corner : {Vector3(400, 5, 0), Vector3(400, 5, 1), Vector3(401, 5, 0)}) {
        MeshVertex vertex;
        vertex.position = corner;
        vertices.push_back(vertex);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2});
    const auto bent = std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    ASSERT_TRUE(plane.FlatNormal());
    ASSERT_FALSE(bent->FlatNormal());
    ground->GetComponent<MeshFilter>()->SetMesh(bent);
    Step();
    Shoot();
    const Pixel perPixel = At(90, 160);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(flat[i], perPixel[i], 1) << "channel " << i;
    }
    EXPECT_FALSE(Near(flat, {255, 128, 0})) << "the plane is drawn";
}
