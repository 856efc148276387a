// The scenes' bots: how many each scene has, where the spawner puts them, their pets, and that they climb and
// slide beside the player with the race bar following.

#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AI/AIPetRotation.h"
#include "game/AI/AIPetSetter.h"
#include "game/AI/BotSpawner.h"
#include "game/AI/SlideAI.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "game/Pet/PetRenderer.h"
#include "game/UI/ProgressBar.h"
#include "game/World/SphereVisualizer.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/Slide/Slide.h"
#include "tests/scenes/MinigameSceneFixture.h"

namespace {

class BotsTest : public MinigameSceneFixture {
protected:
    // Every bot at spawn height inside its area, with three pet models that took a catalogue pet's mesh.
    static void ExpectPlaced(const BotSpawner& spawner) {
        for (const BotSpawner::Bot& entry : spawner.m_bots) {
            const Vector3 at = entry.bot->m_pos;
            EXPECT_FLOAT_EQ(at.y, BotSpawner::kSpawnHeight);
            const Vector3 centre = entry.spawnArea->centre();
            EXPECT_LE(Vec3::Magnitude(Vector3(at.x - centre.x, 0.0f, at.z - centre.z)), entry.spawnArea->Radius);
            const auto* pets = entry.bot->gameObject().GetComponentInChildren<AIPetRotation>();
            ASSERT_NE(pets, nullptr);
            ASSERT_EQ(pets->m_ren.size(), 3u);
            for (const Ref<PetRenderer>& model : pets->m_ren) {
                EXPECT_NE(model->m_filter->mesh(), nullptr);
            }
        }
    }
};

TEST_F(BotsTest, TheClimbAndJumpScenesBotsClimbBesideThePlayerAndRiseOnTheBar) {
    OpenScene(ClimbAndJump::kSceneName);
    auto* spawner = FindObjectOfType<BotSpawner>();
    ASSERT_NE(spawner, nullptr);
    const std::vector<VezezIvuDidoAI*> bots = FindObjectsOfType<VezezIvuDidoAI>();
    EXPECT_GE(bots.size(), 10u);
    EXPECT_EQ(spawner->m_bots.size(), bots.size());
    spawner->Respawn(2.0f);
    ExpectPlaced(*spawner);
    for (VezezIvuDidoAI* bot : bots) {
        EXPECT_TRUE(bot->m_isWandering);
        // Twice the base speed, plus twice the bonus of the wing the bot was dressed in.
        EXPECT_FLOAT_EQ(bot->m_currentGlobalMultiplier, 2.0f);
        EXPECT_GE(bot->m_climbSpeed, 20.0f);
    }

    auto* bar = FindObjectOfType<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->m_icons.size(), bots.size());
    // Bots that meet, or meet the tower, climb it.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (VezezIvuDidoAI* bot : bots) {
                if (bot->isClimbing() && bot->m_pos.y > 20.0f) {
                    return true;
                }
            }
            return false;
        },
        60.0, 1.0 / 30.0));
    float highest = 0.0f;
    for (const Ref<Image>& icon : bar->m_icons) {
        highest = std::max(highest, dynamic_cast<RectTransform&>(icon->transform()).anchoredPosition().y);
    }
    EXPECT_GT(highest, 0.0f);
}

TEST_F(BotsTest, TheSlideScenesBotsSlideDownOnTheirFloaties) {
    OpenScene(Slide::kSceneName);
    auto* spawner = FindObjectOfType<BotSpawner>();
    ASSERT_NE(spawner, nullptr);
    const std::vector<SlideAI*> bots = FindObjectsOfType<SlideAI>();
    EXPECT_GE(bots.size(), 4u);
    spawner->Respawn(1.0f);
    ExpectPlaced(*spawner);
    EXPECT_NE(FindObjectOfType<ProgressBar>(), nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (SlideAI* bot : bots) {
                if (bot->m_isSliding) {
                    return true;
                }
            }
            return false;
        },
        90.0, 1.0 / 30.0));
    EXPECT_FALSE(Logged("FloatieSwapper"));
}

}  // namespace
