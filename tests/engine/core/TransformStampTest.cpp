/*
 * Checks that a transform's change stamp rises when its local pose or parent changes, and that
 * ChangedSince also reports changes made to a parent. Each test takes Transform::LatestChangeStamp
 * as a mark, acts, and then asks which transforms changed after it. The mark is shared by all
 * transforms, so a new one is needed before each action that is to be judged alone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TransformChanges.h"

namespace {

class TransformStampTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = &GameObject::Create("Parent")->transform();
        other = &GameObject::Create("Other")->transform();
        child = &GameObject::Create("Child", parent)->transform();
        sibling = &GameObject::Create("Sibling", parent)->transform();
        child->SetPosition(Vector3(1, 2, 3));
    }

    Transform* parent = nullptr;
    Transform* other = nullptr;
    Transform* child = nullptr;
    Transform* sibling = nullptr;
};

TEST_F(TransformStampTest, EveryWayToChangeALocalPoseRenewsTheStamp) {
    for (const TransformChange& change : EveryTransformChange()) {
        SCOPED_TRACE(change.name);
        for (Transform* changed : {child, parent}) {
            // Taken anew for each change, so that the earlier rounds count as old; the next line
            // confirms it.
            const uint64_t stamp = Transform::LatestChangeStamp();
            EXPECT_FALSE(child->ChangedSince(stamp));
            change.apply(*changed);
            EXPECT_GT(changed->changeStamp(), stamp);
            EXPECT_TRUE(child->ChangedSince(stamp));  // its own change or its parent's
            // A change to the child must leave its sibling alone, while a change to the parent
            // reaches both.
            EXPECT_EQ(sibling->ChangedSince(stamp), changed == parent);
        }
    }
}

TEST_F(TransformStampTest, ReparentingRenewsTheStampWithOrWithoutKeepingTheWorldPose) {
    // Each round goes from parent to other, to no parent and back to parent, so the second round
    // starts from the same hierarchy.
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        uint64_t stamp = Transform::LatestChangeStamp();
        ASSERT_TRUE(child->SetParent(other, worldPositionStays));
        EXPECT_TRUE(child->ChangedSince(stamp));
        EXPECT_FALSE(sibling->ChangedSince(stamp));
        stamp = Transform::LatestChangeStamp();
        ASSERT_TRUE(child->SetParent(nullptr, worldPositionStays));
        EXPECT_TRUE(child->ChangedSince(stamp));
        stamp = Transform::LatestChangeStamp();
        ASSERT_TRUE(child->SetParent(parent, worldPositionStays));
        EXPECT_TRUE(child->ChangedSince(stamp));
    }
    // A refused or empty reparent changes nothing.
    const uint64_t stamp = Transform::LatestChangeStamp();
    // The first call is refused because the child is below the parent. The second succeeds, as the
    // child is already there, yet must not renew anything.
    EXPECT_FALSE(parent->SetParent(child));
    EXPECT_TRUE(child->SetParent(parent));
    EXPECT_FALSE(parent->ChangedSince(stamp));
    EXPECT_FALSE(child->ChangedSince(stamp));
}

TEST_F(TransformStampTest, ReadingAndSiblingOrderLeaveTheStampAlone) {
    const uint64_t stamp = Transform::LatestChangeStamp();
    (void)child->position();
    (void)child->localToWorldMatrix();
    (void)child->TransformPoint(Vector3(1));
    // Sibling order has no part in the pose, so these moves must not look like changes.
    child->SetAsFirstSibling();
    child->SetAsLastSibling();
    sibling->SetSiblingIndex(1);
    EXPECT_FALSE(child->ChangedSince(stamp));
    EXPECT_FALSE(sibling->ChangedSince(stamp));
}

TEST_F(TransformStampTest, UiRectsCountAsChangedAlwaysAndSoDoTheirChildren) {
    // A rect's pose follows its anchors, pivot and size, which the stamps do not see.
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", nullptr);
    Transform* inside = &GameObject::Create("Inside", &panel->transform())->transform();
    const uint64_t stamp = Transform::LatestChangeStamp();
    // Nothing has moved since the mark, yet both answer true: the rect itself, and the plain
    // transform because it sits below a rect.
    EXPECT_TRUE(panel->transform().ChangedSince(stamp));
    EXPECT_TRUE(inside->ChangedSince(stamp));
    // Its SetPosition still renews its stamp.
    panel->transform().SetPosition(Vector3(3, 4, 0));
    EXPECT_GT(panel->transform().changeStamp(), stamp);
}

}  // namespace
