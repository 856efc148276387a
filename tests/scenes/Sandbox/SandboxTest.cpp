/*
 * Checks the sandbox scene with two short tests: the capsule stays on the ground and walks while a
 * key is held, and the button's label counts its presses. SetUp installs a build list holding just
 * this scene, so it loads by index 0.
 */
#include "scenes/Sandbox/Sandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class SandboxTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::SetBuildList({{Sandbox::kSceneName, [] { Sandbox::Build(); }}});
        SceneManager::LoadScene(0);
        Step();
    }
};

TEST_F(SandboxTest, TheCapsuleStandsOnTheGroundAndWalksWithTheKeys) {
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    // Lets the capsule settle first, so the start position has no fall left in it.
    Frames(30);
    const Vector3 start = player->transform().position();
    EXPECT_NEAR(start.y, Sandbox::kPlayerStart.y, 0.1f);
    Input::SetKey(KeyCode::W, true);
    Frames(60);
    Input::SetKey(KeyCode::W, false);
    const Vector3 end = player->transform().position();
    // Only the distance along the ground counts here, whatever its direction; the height is
    // checked separately below.
    EXPECT_GT(glm::length(Vector3(end.x - start.x, 0.0f, end.z - start.z)), 1.0f);
    EXPECT_NEAR(end.y, start.y, 0.1f);
}

TEST_F(SandboxTest, TheButtonCountsClicksOnItsLabel) {
    const auto buttons = FindObjectsOfType<Button>();
    ASSERT_EQ(buttons.size(), 1u);
    Text* label = buttons.front()->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), Sandbox::ClickLabel(0));
    // Two presses without a frame between them must both count, and the label must already show 2.
    buttons.front()->Press();
    buttons.front()->Press();
    EXPECT_EQ(label->text(), Sandbox::ClickLabel(2));
}

}  // namespace
