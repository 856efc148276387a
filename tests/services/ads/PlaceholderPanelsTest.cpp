#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "services/ads/CollapFake.h"
#include "services/ads/V1_SizeBgInit.h"
#include "tests/support/EngineFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

namespace {

using PlaceholderPanelsTest = EngineFixture;

TEST_F(PlaceholderPanelsTest, TheCollapsiblePanelHidesOnItsButtonOrAfterFiveSecondsRestartedByEachShow) {
    GameObject* panelObject = UI::CreateObject("Collap");
    GameObject* display = UI::CreateObject("Display", &panelObject->transform());
    auto* close = UI::CreateObject("Close", &panelObject->transform())->AddComponent<ButtonEffectLogic>();
    display->SetActive(false);
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<CollapFake>();
    panel->objDisplay = display;
    panel->btnHide = close;

    panel->Hide();  // not shown: nothing
    EXPECT_FALSE(panelObject->activeSelf());

    panel->Show();
    Step();
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(display->activeSelf());
    close->onClick.Invoke();
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(display->activeSelf());
    EXPECT_FALSE(panelObject->activeSelf());

    panel->Show();
    engine().RunFor(3.0, 0.1);
    panel->Show();  // again while shown: the 5 s start over
    engine().RunFor(4.0, 0.1);
    EXPECT_TRUE(panel->isShown());
    engine().RunFor(1.2, 0.1);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(PlaceholderPanelsTest, TheBackgroundCoversTheScreenWithItsProportionsKept) {
    struct Case {
        Vector2 reference;
        Vector2 size;
        float width;
        float height;
        Vector2 expected;
    };
    const Case cases[] = {
        // Portrait, taller than the reference: height 1920 with the aspect kept, then x 1.25.
        {{1080, 1920}, {1000, 2000}, 1080, 2400, {960 * 1.25f, 1920 * 1.25f}},
        // Portrait at the reference's own shape: matched to the reference height, no scaling.
        {{1080, 1920}, {1000, 2000}, 1080, 1920, {960, 1920}},
        // Portrait, wider than the reference: scaled by (1920 x 1200) / (1080 x 1920).
        {{1080, 1920},
         {1080, 1920},
         1200,
         1920,
         {1080 * (1920.0f * 1200) / (1080 * 1920), 1920 * (1920.0f * 1200) / (1080 * 1920)}},
        // Landscape: matched to the reference width first.
        {{1920, 1080}, {1000, 500}, 2400, 1080, {1920 * 1.25f, 960 * 1.25f}},
        // A degenerate background or screen is left alone.
        {{1080, 1920}, {0, 500}, 1080, 2400, {0, 500}},
        {{1080, 1920}, {100, 100}, 0, 0, {100, 100}},
    };
    for (const Case& c : cases) {
        const Vector2 size = V1_SizeBgInit::CoverSize(c.reference, c.size, c.width, c.height);
        EXPECT_NEAR(size.x, c.expected.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.expected.y, 0.01f) << c.width << "x" << c.height;
    }

    // In a scene, the background is sized at creation from the canvas's reference and the screen.
    GameObject* canvas = UI::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    scaler->SetReferenceResolution({720, 1280});
    GameObject* bgObject = UI::CreateObject("Bg", &canvas->transform());
    auto& bg = static_cast<RectTransform&>(bgObject->transform());
    bg.SetSizeDelta({720, 1280});
    GameObject* holder = GameObject::Create("Sizer");
    holder->SetActive(false);
    auto* sizer = holder->AddComponent<V1_SizeBgInit>();
    sizer->canvasScaler = scaler;
    sizer->bg = &bg;
    holder->SetActive(true);
    EXPECT_NEAR(bg.sizeDelta().y, 1280.0f, 0.01f);  // the default screen has the reference's shape
}

}  // namespace
