/*
 * Checks how anchors, pivots, scale and rotation turn into world positions, measured in screen
 * pixels from the lower-left corner. Some tests change the screen or the canvas scaler and read
 * the root canvas; others build small parent and child pairs and compare corners, bounds and hit
 * tests with values worked out by hand. Results are read right after the setters, with no frame
 * step between, so they must be current on demand.
 */
#include "engine/math/Quat.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

using RectTransformTest = UiFixture;

namespace {
// Rotation and scaling leave small rounding errors, so each axis may differ by a thousandth of a
// pixel.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}
}  // namespace

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    const auto corners = Rect(canvas).GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right.
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {720, 1280, 0});
}

TEST_F(RectTransformTest, ScalerFollowsTheScreenWidthOrHeight) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // Match 0 follows the width against 720, match 1 the height against 1280. In between the two
    // ratios are blended by powers: for 1440 x 1280 they are 2 and 1, and a match of 0.5 gives the
    // square root of 2, not 1.5.
    const Case cases[] = {{1080, 1920, 0.0f, 1.5f},
                          {1080, 2400, 0.0f, 1.5f},
                          {1080, 2560, 1.0f, 2.0f},
                          {720, 1280, 0.5f, 1.0f},
                          {1440, 1280, 0.5f, 1.41421356f}};
    for (const Case& c : cases) {
        canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        // Whatever the scale factor, the canvas still covers exactly the real screen.
        const UIRect bounds = Rect(canvas).WorldBounds();
        EXPECT_NEAR(bounds.width(), static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(bounds.height(), static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(RectTransformTest, AnchorsStretchAndPlaceWithinTheParent) {
    GameObject* panel = UI::CreateObject("Panel", &canvas->transform());
    // The first pair insets the lower-left corner, the second the upper-right: 720 - 30 = 690 and
    // 1280 - 40 = 1240.
    Rect(panel).Stretch(Vector2(10, 20), Vector2(30, 40));
    EXPECT_EQ(Rect(panel).WorldBounds(), UIRect::MinMax(Vector2(10, 20), Vector2(690, 1240)));

    GameObject* corner = UI::CreateObject("Corner", &panel->transform());
    RectTransform& rect = Rect(corner);
    // With the pivot in its upper-right corner, the box hangs from the point (685, 1235), which is
    // 5 px in from the panel's corner, and extends left and down.
    rect.SetPivot(Vector2(1, 1));
    rect.Place(Vector2(1, 1), Vector2(-5, -5), Vector2(100, 50));
    EXPECT_EQ(rect.WorldBounds(), UIRect::MinMax(Vector2(585, 1185), Vector2(685, 1235)));
}

TEST_F(RectTransformTest, ChildrenOfARotatedAndScaledParentSitWhereTheParentTurnedThem) {
    GameObject* parent = Box("Parent", Vector2(360, 640), Vector2(200, 100));
    Rect(parent).SetLocalEulerAngles(Vector3(0, 0, 90));
    Rect(parent).SetLocalScale(Vector3(2, 2, 1));
    GameObject* child = Box("Child", Vector2(50, 0), Vector2(20, 10), &parent->transform());

    // 50 to the right of the parent's centre, turned a quarter anticlockwise and doubled: 100 up.
    ExpectNear(Rect(child).position(), {360, 740, 0});
    // Corners keep their local order, so the child's own lower-left corner now appears at the
    // lower right on the screen.
    const auto corners = Rect(child).GetWorldCorners();
    ExpectNear(corners[0], {370, 720, 0});  // lower-left (-10, -5) -> (+5*2, -10*2) turned
    // On the screen the child spans x 350 to 370 and y 720 to 760, as its width and height have
    // changed places.
    EXPECT_TRUE(Rect(child).ContainsScreenPoint(Vector2(360, 740)));
    EXPECT_TRUE(Rect(child).ContainsScreenPoint(Vector2(365, 725)));
    EXPECT_FALSE(Rect(child).ContainsScreenPoint(Vector2(380, 740)));  // would be inside unrotated
}

TEST_F(RectTransformTest, SettingTheWorldPositionMovesTheAnchoredPosition) {
    GameObject* parent = Box("Parent", Vector2(100, 100), Vector2(200, 200));
    Rect(parent).SetLocalEulerAngles(Vector3(0, 0, 180));
    GameObject* child = Box("Child", Vector2(0, 0), Vector2(10, 10), &parent->transform());
    // The target is (20, -10) away from the parent's centre. Half a turn flips both signs, so the
    // anchored position becomes (-20, 10).
    Rect(child).SetPosition(Vector3(120, 90, 0));
    ExpectNear(Rect(child).position(), {120, 90, 0});
    EXPECT_NEAR(Rect(child).anchoredPosition().x, -20.0f, 1e-3f);
    EXPECT_NEAR(Rect(child).anchoredPosition().y, 10.0f, 1e-3f);
}
