/*
 * Checks the layout and UI aids by building small object trees, calling one method and comparing
 * positions, directions or sizes. No frame is stepped, so the methods must take effect within the
 * call itself. The canvas test needs no tree and only compares the match value for given screen
 * sizes.
 */
#include "utilities/DEV/DEV_FORMATION.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using DevAidsTest = EngineFixture;

// Ten children cover the centre, the whole first ring at radius 1 and the first place of the
// second ring at radius 2.
TEST_F(DevAidsTest, RingsOfEightThenSixteenAroundTheCentre) {
    auto* formation = GameObject::Create("Formation")->AddComponent<DEV_FORMATION>();
    for (int i = 0; i < 10; ++i) {
        formation->childTransforms.emplace_back(&GameObject::Create("c" + std::to_string(i))->transform());
    }
    formation->DEV_FORMATION_GROUP_POS();
    auto at = [&](size_t i) { return formation->childTransforms[i]->position(); };
    EXPECT_NEAR(glm::length(at(0)), 0.0f, 1e-5f);
    for (size_t i = 1; i <= 8; ++i) {
        // Child 1 sits at angle 0 and each next one 45 degrees further: child 3 is at 90 degrees,
        // so x is 0 and z is 1.
        const float angle = static_cast<float>(i - 1) * 45.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(at(i).x, std::cos(angle), 1e-5f) << i;
        EXPECT_NEAR(at(i).z, std::sin(angle), 1e-5f) << i;
    }
    EXPECT_NEAR(glm::length(at(9) - Vector3(2, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(DevAidsTest, AHorizontalLineCanLookBack) {
    auto* formation = GameObject::Create("Formation")->AddComponent<DEV_FORMATION>();
    formation->formationType = FORMATION_TYPE::HORIZONTAL;
    formation->rotationType = FORMATION_ROTATION::LOOK_BACK;
    formation->offsetCircle = 2.0f;
    for (int i = 0; i < 3; ++i) {
        formation->childTransforms.emplace_back(&GameObject::Create("c")->transform());
    }
    formation->DEV_FORMATION_GROUP_POS();
    // The line starts at the origin and advances by offsetCircle along x, so index 2 lands at 2 *
    // 2 = 4.
    EXPECT_NEAR(glm::length(formation->childTransforms[2]->position() - Vector3(4, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(formation->childTransforms[1]->forward() - Vector3(0, 0, -1)), 0.0f, 1e-5f);
}

}  // namespace

#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "utilities/DEV/DEV_UI_PROCESSING.h"
#include "utilities/UI/CanvasScalerFitter.h"

namespace {

TEST_F(DevAidsTest, EveryDescendantRectIsScaledOnce) {
    GameObject* root = UI::CreateObject("Root");
    GameObject* child = UI::CreateObject("Child", &root->transform());
    GameObject* grandchild = UI::CreateObject("Grandchild", &child->transform());
    GameObject::Create("Plain", &child->transform());  // no rectangle: skipped
    for (GameObject* object : {root, child, grandchild}) {
        // The cast relies on UI::CreateObject having given these objects a rectangle; the plain
        // object is left out of the loop for that reason.
        static_cast<RectTransform&>(object->transform()).SetSizeDelta(Vector2(100.0f, 50.0f));
    }
    auto* aid = root->AddComponent<DEV_UI_PROCESSING>();
    aid->scaleRatio = 2.0f;
    aid->DEV_SCALE_UI_ELEMENT();
    auto size = [](GameObject* o) { return static_cast<RectTransform&>(o->transform()).sizeDelta(); };
    EXPECT_EQ(size(root), Vector2(100.0f, 50.0f));
    EXPECT_EQ(size(child), Vector2(200.0f, 100.0f));
    // The grandchild doubles once to 200 x 100. Scaling it again through its parent would give 400
    // x 200.
    EXPECT_EQ(size(grandchild), Vector2(200.0f, 100.0f));
    // The root is left alone by default and joins the scaling only with this switch.
    aid->scaleParent = true;
    aid->DEV_SCALE_UI_ELEMENT();
    EXPECT_EQ(size(root), Vector2(200.0f, 100.0f));
}

TEST_F(DevAidsTest, CanvasMatchFollowsTheAspectRatio) {
    const CanvasScalerFitter& fitter = *GameObject::Create("Canvas")->AddComponent<CanvasScalerFitter>();
    // Width over height decides: 1080 / 2400 = 0.45 gives 0, while 720 / 1280 = 0.5625 and 1536 /
    // 2048 = 0.75 give 1. A zero height gives 0 instead of a division.
    EXPECT_EQ(fitter.MatchFor(1080, 2400), 0.0f);
    EXPECT_EQ(fitter.MatchFor(1536, 2048), 1.0f);
    EXPECT_EQ(fitter.MatchFor(720, 1280), 1.0f);
    EXPECT_EQ(fitter.MatchFor(720, 0), 0.0f);
}

}  // namespace
