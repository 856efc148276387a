/*
 * Checks the change stamps that let a caller ask whether a transform's pose may have changed since
 * it last looked. The tests take LatestChangeStamp, do something, and pass that value to
 * ChangedSince, which answers for the transform's own changes and its parent's. Setting a pose or
 * moving to another parent renews the stamp, while reading or reordering siblings does not. UI
 * rects are the exception and count as changed even against the newest stamp.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds two roots, Parent and Other, with Child and Sibling under Parent. The sibling is the
// control: it may count as changed when the parent does, but not when the child does.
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

    // Borrowed from the game objects made in SetUp; the tests do not delete them.
    Transform* parent = nullptr;
    Transform* other = nullptr;
    Transform* child = nullptr;
    Transform* sibling = nullptr;
};

TEST_F(TransformStampTest, EveryWayToChangeALocalPoseRenewsTheStamp) {
    // One way to change a pose. The name goes into the trace, so a failure says which setter it
    // came from.
    struct Change {
        std::string name;
        std::function<void(Transform&)> apply;
    };
    const std::vector<Change> changes = {
        {"SetLocalPosition", [](Transform& t) { t.SetLocalPosition(Vector3(4, 0, 0)); }},
        {"SetPosition", [](Transform& t) { t.SetPosition(Vector3(0, 4, 0)); }},
        {"SetLocalRotation", [](Transform& t) { t.SetLocalRotation(Quat::Euler(Vector3(0, 30, 0))); }},
        {"SetRotation", [](Transform& t) { t.SetRotation(Quat::Euler(Vector3(10, 0, 0))); }},
        {"SetLocalEulerAngles", [](Transform& t) { t.SetLocalEulerAngles(Vector3(0, 0, 45)); }},
        {"SetEulerAngles", [](Transform& t) { t.SetEulerAngles(Vector3(0, 90, 0)); }},
        {"SetLocalScale", [](Transform& t) { t.SetLocalScale(Vector3(2)); }},
        {"SetPositionAndRotation",
         [](Transform& t) { t.SetPositionAndRotation(Vector3(1), Quat::Euler(Vector3(0, 5, 0))); }},
        {"SetForward", [](Transform& t) { t.SetForward(Vector3(1, 0, 0)); }},
        {"Translate", [](Transform& t) { t.Translate(Vector3(0, 0, 1)); }},
        {"Translate world", [](Transform& t) { t.Translate(Vector3(0, 0, 1), true); }},
        {"Rotate", [](Transform& t) { t.Rotate(Vector3(0, 10, 0)); }},
        {"Rotate world", [](Transform& t) { t.Rotate(Vector3(0, 10, 0), true); }},
        {"RotateAround", [](Transform& t) { t.RotateAround(Vector3(0), Vector3(0, 1, 0), 20); }},
        {"LookAt", [](Transform& t) { t.LookAt(Vector3(5, 5, 5)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Poses are not reset between rounds, so each change starts from what the earlier ones
        // left. A new row should set a pose that differs from that, since nothing here settles
        // whether an equal value renews the stamp.
        for (Transform* changed : {child, parent}) {
            // Taken afresh for every change. Nothing has changed since the newest stamp, which the
            // next line confirms, so a true answer later can come only from this round's change.
            const uint64_t stamp = Transform::LatestChangeStamp();
            EXPECT_FALSE(child->ChangedSince(stamp));
            change.apply(*changed);
            // Asked of the transform that was changed. When that is the parent, the child is
            // checked through ChangedSince alone, as its own stamp need not move.
            EXPECT_GT(changed->changeStamp(), stamp);
            EXPECT_TRUE(child->ChangedSince(stamp));  // its own change or its parent's
            EXPECT_EQ(sibling->ChangedSince(stamp), changed == parent);
        }
    }
}

TEST_F(TransformStampTest, ReparentingRenewsTheStampWithOrWithoutKeepingTheWorldPose) {
    // Each pass takes the child from Parent to Other, to the root and back to Parent, so the
    // second pass starts from the same hierarchy as the first.
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        uint64_t stamp = Transform::LatestChangeStamp();
        ASSERT_TRUE(child->SetParent(other, worldPositionStays));
        EXPECT_TRUE(child->ChangedSince(stamp));
        // Losing its neighbour leaves the sibling's own pose and parent as they were.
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
    // The child lies below the parent, so this would close a loop and is refused with false. The
    // next call names the parent the child already has: it succeeds, but renews no stamp.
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
    // Order among siblings is not part of a pose, so neither the moved transform nor its neighbour
    // counts as changed.
    child->SetAsFirstSibling();
    child->SetAsLastSibling();
    sibling->SetSiblingIndex(1);
    EXPECT_FALSE(child->ChangedSince(stamp));
    EXPECT_FALSE(sibling->ChangedSince(stamp));
}

TEST_F(TransformStampTest, UiRectsCountAsChangedAlwaysAndSoDoTheirChildren) {
    // A rect's pose follows its anchors, pivot and size, which the stamps do not see.
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", nullptr);
    // A plain transform placed under a rect. Its pose depends on the panel's, so it has to answer
    // as the panel does.
    Transform* inside = &GameObject::Create("Inside", &panel->transform())->transform();
    const uint64_t stamp = Transform::LatestChangeStamp();
    // The stamp is the newest there is, for which a plain transform would answer false.
    EXPECT_TRUE(panel->transform().ChangedSince(stamp));
    EXPECT_TRUE(inside->ChangedSince(stamp));
    // Its SetPosition still renews its stamp.
    panel->transform().SetPosition(Vector3(3, 4, 0));
    EXPECT_GT(panel->transform().changeStamp(), stamp);
}

}  // namespace
