// World poses are kept between reads: every change of a transform, of an ancestor or of the parent
// itself must show in the next read, at every depth below it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TransformChanges.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

// The world matrix derived afresh from the local poses up the chain.
glm::mat4 ChainMatrix(const Transform& t) {
    // Read from right to left: a point is scaled, then rotated, then moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    // Reads local values only, so a stale world pose kept by the engine cannot slip into the
    // expected result. The recursion ends at the transform without a parent.
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}

// Multiplies rotations only and leaves scale out, as a quaternion cannot hold it.
Quaternion ChainRotation(const Transform& t) {
    return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// glm matrices are indexed by column first, so the trace names the column before the row.
void ExpectNear(const glm::mat4& actual, const glm::mat4& expected) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(actual[column][row], expected[column][row], 1e-3f) << "at " << column << "," << row;
        }
    }
}

// Every world read of t agrees with its chain of local poses.
void ExpectFresh(const Transform& t) {
    SCOPED_TRACE(t.gameObject().name());
    const glm::mat4 expected = ChainMatrix(t);
    ExpectNear(t.localToWorldMatrix(), expected);
    ExpectNear(t.worldToLocalMatrix(), glm::inverse(expected));
    // Column 3 of the matrix holds the translation, which is the world position.
    const Vector3 position(expected[3]);
    EXPECT_NEAR(glm::distance(t.position(), position), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(t.TransformPoint(Vector3(1, 2, 3)), Vector3(expected * glm::vec4(1, 2, 3, 1))), 0.0f,
                1e-3f);
    // The transform's own world position must map back to its local origin.
    EXPECT_NEAR(glm::distance(t.InverseTransformPoint(position), Vector3(0.0f)), 0.0f, 1e-3f);
    // q and -q are the same rotation, so the dot product may be 1 or -1. The chain product is
    // normalized first because rounding can pull its length away from 1.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), glm::normalize(ChainRotation(t)))), 1.0f, 1e-4f);
}

class TransformWorldPoseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = &GameObject::Create("Root")->transform();
        middle = &GameObject::Create("Middle", root)->transform();
        leaf = &GameObject::Create("Leaf", middle)->transform();
        sibling = &GameObject::Create("Sibling", root)->transform();
        other = &GameObject::Create("Other")->transform();
        // Root is moved, turned and stretched, middle shifted and tilted, leaf offset. No level is
        // an identity, so leaving one out of the chain would show in the leaf.
        root->SetPositionAndRotation(Vector3(1, 2, 3), Quat::Euler(Vector3(0, 30, 0)));
        root->SetLocalScale(Vector3(2, 1, 1));
        middle->SetLocalPosition(Vector3(0, 1, 0));
        middle->SetLocalRotation(Quat::Euler(Vector3(20, 0, 0)));
        leaf->SetLocalPosition(Vector3(0, 0, 2));
        other->SetPositionAndRotation(Vector3(-5, 0, 0), Quat::Euler(Vector3(0, 0, 60)));
    }

    // Includes transforms outside the changed branch, which must stay right as well.
    std::vector<Transform*> All() const { return {root, middle, leaf, sibling, other}; }
    // Makes the engine work out its world poses before a change. Without these reads nothing would
    // be kept yet, and a change that failed to reach the transforms below would go unnoticed.
    void ReadAll() const {
        for (Transform* t : All()) {
            (void)t->localToWorldMatrix();
            (void)t->worldToLocalMatrix();
            (void)t->position();
            (void)t->rotation();
        }
    }

    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* sibling = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformWorldPoseTest, EveryChangeShowsBelowTheChangedTransformAtTheNextRead) {
    for (const TransformChange& change : EveryTransformChange()) {
        // Changes pile up from round to round without a reset. That is fine, since the expected
        // poses are derived from the current local values.
        for (Transform* changed : {root, middle, leaf}) {
            SCOPED_TRACE(change.name + " on " + changed->gameObject().name());
            ReadAll();
            change.apply(*changed);
            for (Transform* t : All()) {
                ExpectFresh(*t);
            }
        }
    }
}

TEST_F(TransformWorldPoseTest, ASubtreeMovedToAnotherParentFollowsItWithOrWithoutKeepingItsPose) {
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        ReadAll();
        // The leaf is watched rather than the moved transform, to show that keeping the pose holds
        // for what hangs below it too.
        const Vector3 leafBefore = leaf->position();
        ASSERT_TRUE(middle->SetParent(other, worldPositionStays));
        for (Transform* t : All()) {
            ExpectFresh(*t);
        }
        // With false the local pose is kept instead, so the leaf may land elsewhere and only the
        // chain check applies.
        if (worldPositionStays) {
            EXPECT_NEAR(glm::distance(leaf->position(), leafBefore), 0.0f, 1e-3f);
        }
        // The new parent moving carries the subtree along; the old one no longer does.
        other->Translate(Vector3(0, 10, 0), true);
        root->Translate(Vector3(0, -10, 0), true);
        for (Transform* t : All()) {
            ExpectFresh(*t);
        }
        // Read again before each reparenting, so that each one starts with kept poses that it has
        // to replace.
        ReadAll();
        ASSERT_TRUE(middle->SetParent(nullptr, worldPositionStays));
        ExpectFresh(*leaf);
        ReadAll();
        // Back under root, so that the second round starts from the same hierarchy.
        ASSERT_TRUE(middle->SetParent(root, worldPositionStays));
        ExpectFresh(*leaf);
    }
}

TEST_F(TransformWorldPoseTest, AnObjectMadeUnderAReadParentStartsFromItsPose) {
    ReadAll();
    Transform* late = &GameObject::Create("Late", leaf)->transform();
    late->SetLocalPosition(Vector3(1, 0, 0));
    ExpectFresh(*late);
    // Objects going from the tree leave what stays in it right.
    Destroy(&sibling->gameObject());
    // Destruction takes effect at the end of the frame; before this the sibling is only marked.
    Step();
    // The new scale has to reach late three levels down, through middle and leaf, after root has
    // lost a child.
    root->SetLocalScale(Vector3(0.5f));
    ExpectFresh(*late);
}

TEST_F(TransformWorldPoseTest, UiRectsAndWhatTheyHoldFollowTheirAnchorsPivotAndSize) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas", nullptr);
    // The cast holds because CreateWith<RectTransform> gave the object a RectTransform as its
    // transform.
    auto& canvasRect = static_cast<RectTransform&>(canvas->transform());
    canvasRect.Place(Vector2(0.0f), Vector2(400, 300), Vector2(800, 600));
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", &canvasRect);
    auto& panelRect = static_cast<RectTransform&>(panel->transform());
    // Stretched over the canvas, the panel depends on the canvas's size, so a change there can
    // move it without touching its own values.
    panelRect.Stretch(Vector2(10), Vector2(20));
    GameObject* label = GameObject::CreateWith<RectTransform>("Label", &panelRect);
    auto& labelRect = static_cast<RectTransform&>(label->transform());
    labelRect.Place(Vector2(1.0f), Vector2(-5, -5), Vector2(50, 20));
    // A plain transform at the bottom of the chain, to check that rect changes also reach what is
    // not a rect.
    Transform* marker = &GameObject::Create("Marker", &labelRect)->transform();
    marker->SetLocalPosition(Vector3(3, 0, 0));

    using RectChange = std::function<void(RectTransform&)>;
    // The last three are setters that plain transforms have as well; on a rect they must show in
    // the next read like the others.
    const std::vector<std::pair<std::string, RectChange>> changes = {
        {"SetAnchorMin", [](RectTransform& r) { r.SetAnchorMin(Vector2(0.25f)); }},
        {"SetAnchorMax", [](RectTransform& r) { r.SetAnchorMax(Vector2(0.75f, 1.0f)); }},
        {"SetAnchors", [](RectTransform& r) { r.SetAnchors(Vector2(0.0f), Vector2(0.5f)); }},
        {"SetPivot", [](RectTransform& r) { r.SetPivot(Vector2(0.0f, 1.0f)); }},
        {"SetAnchoredPosition", [](RectTransform& r) { r.SetAnchoredPosition(Vector2(7, -3)); }},
        {"SetSizeDelta", [](RectTransform& r) { r.SetSizeDelta(Vector2(120, 40)); }},
        {"Place", [](RectTransform& r) { r.Place(Vector2(0.5f), Vector2(1, 2), Vector2(30, 30)); }},
        {"Stretch", [](RectTransform& r) { r.Stretch(Vector2(4), Vector2(6)); }},
        {"SetLocalPosition", [](RectTransform& r) { r.SetLocalPosition(Vector3(11, 12, 1)); }},
        {"SetPosition", [](RectTransform& r) { r.SetPosition(Vector3(200, 100, 0)); }},
        {"SetLocalScale", [](RectTransform& r) { r.SetLocalScale(Vector3(2, 2, 1)); }},
    };
    const std::vector<Transform*> chain = {&canvasRect, &panelRect, &labelRect, marker};
    for (const auto& [name, apply] : changes) {
        // The marker is left out because the changes need a RectTransform; it is still read and
        // checked with the rest.
        for (RectTransform* changed : {&canvasRect, &panelRect, &labelRect}) {
            SCOPED_TRACE(name + " on " + changed->gameObject().name());
            for (Transform* t : chain) {
                (void)t->localToWorldMatrix();
                (void)t->position();
            }
            apply(*changed);
            for (Transform* t : chain) {
                ExpectFresh(*t);
            }
        }
    }
}

}  // namespace
