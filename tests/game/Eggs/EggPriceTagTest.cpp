// A stand's price label follows the stand on screen and stays whole within the screen's sides.

#include "game/Eggs/EggPriceTag.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class EggPriceTagTest : public EngineFixture {};

TEST_F(EggPriceTagTest, TheLabelFollowsItsStandButKeepsWithinTheScreensSides) {
    GameObject* eye = GameObject::Create("Camera");
    const Camera* camera = eye->AddComponent<Camera>();
    GameObject* canvasObject = UI::CreateCanvas("Prices");
    const Canvas* canvas = canvasObject->GetComponent<Canvas>();
    // Half the label's width in canvas units, so a label held at a side is expected with its
    // centre 95 in from the edge.
    const float halfWidth = 95.0f;
    struct Case {
        float standX;
        const char* where;
    };
    // Sixty units sideways at a depth of 20 is three times the depth, which is meant to put the
    // outer stands past the screen's sides.
    for (const Case c : {Case{0.0f, "ahead"}, Case{-60.0f, "far left"}, Case{60.0f, "far right"}}) {
        SCOPED_TRACE(c.where);
        GameObject* stand = GameObject::Create("Stand");
        stand->transform().SetPosition({c.standX, 0.0f, 20.0f});
        GameObject* label = UI::CreateObject("Tag", &canvasObject->transform());
        auto& rect = dynamic_cast<RectTransform&>(label->transform());
        // The label starts far from every expected spot, so a tag that failed to move it could not
        // pass.
        rect.Place(Vector2(0.0f), Vector2(-1000.0f), Vector2(2.0f * halfWidth, 60.0f));
        auto* tag = label->AddComponent<EggPriceTag>();
        tag->m_target = &stand->transform();
        tag->m_canvas = canvasObject->GetComponent<Canvas>();
        Step();

        // WorldToScreenPoint gives pixels while the label is placed in canvas units, hence the
        // division by the scale: at a factor of 2, pixel 400 is unit 200.
        const float scale = canvas->scaleFactor();
        const Vector3 screen = camera->WorldToScreenPoint(stand->transform().position() + tag->m_offset);
        const float width = static_cast<float>(Screen::width()) / scale;
        // Only x is held inside the sides; y is compared with the stand's projected height in
        // every case.
        const float expected = c.standX < 0.0f ? halfWidth : c.standX > 0.0f ? width - halfWidth : screen.x / scale;
        EXPECT_NEAR(rect.anchoredPosition().x, expected, 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition().y, screen.y / scale, 1e-3f);
        Destroy(stand);
        Destroy(label);
    }
}

}  // namespace
