// The world authoring aids: the truss staircase and the material blocks along a tower.

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/World/TrussGraphicModifier.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {

class WorldAidsTest : public EngineFixture {};

TEST_F(WorldAidsTest, SegmentsStepUpAndAlongByTheOffsets) {
    auto* tower = GameObject::Create("Tower")->AddComponent<TrussGraphicModifier>();
    for (int i = 0; i < 3; ++i) {
        GameObject::Create("Segment", &tower->transform());
    }
    // Positions follow from the child index alone: the third segment ends up at 2 * 14.654 =
    // 29.308 in both x and y.
    tower->SetTrusses();
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = tower->transform().GetChild(i)->localPosition();
        EXPECT_NEAR(at.x, 14.654f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.y, 14.654f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(at.z, 0.0f);
    }
}

TEST_F(WorldAidsTest, MaterialBlocksGrowAlongTheTowerAndNeverPassTheList) {
    struct Case {
        int groups;
        int materials;
        std::vector<int> blocks;
    };
    // The result holds one material index per group, in runs from the bottom up. Twelve groups
    // over three materials give runs of 5, 4 and 3. The last materials may go unused, as with 20
    // groups over 4, where index 3 does not occur. If either count is zero the result is empty.
    const Case cases[] = {
        {12, 3, {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2}},
        {20, 4, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {3, 5, {0, 1, 2}},
        {4, 4, {0, 0, 1, 2}},
        {4, 0, {}},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrussGraphicModifier::MaterialBlocks(c.groups, c.materials), c.blocks)
            << c.groups << " groups, " << c.materials << " materials";
    }
    // Sweeps many size pairs for the one rule that matters to callers: an index equal to the
    // material count would read past the end of the list.
    for (int groups = 1; groups < 60; ++groups) {
        for (int materials = 1; materials < 12; ++materials) {
            for (int block : TrussGraphicModifier::MaterialBlocks(groups, materials)) {
                ASSERT_LT(block, materials);
            }
        }
    }
}

TEST_F(WorldAidsTest, EveryRendererOfASegmentTakesItsBlocksMaterial) {
    auto* tower = GameObject::Create("Tower")->AddComponent<TrussGraphicModifier>();
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        GameObject* segment = GameObject::Create("Segment", &tower->transform());
        // The renderer sits on a child of the segment, so SetColors has to look below the segment
        // itself.
        GameObject* part = GameObject::Create("Part", &segment->transform());
        renderers.push_back(part->AddComponent<MeshRenderer>());
    }
    // Distinct shades let the red channel alone identify a material. With three segments and four
    // materials, each segment takes the material of its own index and the fourth stays unused.
    for (const float shade : {0.2f, 0.5f, 0.8f, 1.0f}) {
        Material material;
        material.color = Color(shade, shade, shade, 1.0f);
        tower->m_mats.push_back(material);
    }
    tower->SetColors();
    for (size_t i = 0; i < renderers.size(); ++i) {
        EXPECT_EQ(renderers[i]->material().color.r, tower->m_mats[i].color.r);
    }
}

}  // namespace
