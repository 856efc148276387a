/*
 * Shared machinery for components that arrange child rects. Groups register themselves in a static
 * list, from which InLayoutOrder picks those that take part now and sorts them parents first. The
 * remaining helpers serve the derived layouts: LayoutChildren gathers the children,
 * AlignmentOffset finds where the block starts, PlaceChild positions each one, and FitOwnSize
 * resizes the group from PreferredSize.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

LayoutGroup::LayoutGroup() { s_groups.push_back(this); }

LayoutGroup::~LayoutGroup() { std::erase(s_groups, this); }

std::vector<LayoutGroup*> LayoutGroup::InLayoutOrder() {
    std::vector<std::pair<int, LayoutGroup*>> ranked;
    const World* world = World::Find();
    if (!world) {
        return {};
    }
    const int activeScene = world->activeSceneHandle();
    for (LayoutGroup* group : s_groups) {
        const GameObject& object = group->gameObject();
        const int scene = object.sceneHandle();
        if (!group->IsAlive() || object.IsDestroyRequested() || !group->isActiveAndEnabled() ||
            (scene != activeScene && scene != World::kPersistentScene) ||
            !dynamic_cast<const RectTransform*>(&group->transform())) {
            continue;
        }
        int depth = 0;
        for (const Transform* up = group->transform().parent(); up; up = up->parent()) {
            ++depth;
        }
        ranked.emplace_back(depth, group);
    }
    // Depth counts ancestors, so a parent's group runs before groups inside it, which depend on
    // the size it gives them. The sort must be stable: groups at equal depth, such as two on one
    // object, keep their construction order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LayoutGroup*> groups;
    groups.reserve(ranked.size());
    for (const auto& [depth, group] : ranked) {
        groups.push_back(group);
    }
    return groups;
}

// The reference cast throws std::bad_cast when the object has no RectTransform; InLayoutOrder
// leaves such groups out.
RectTransform& LayoutGroup::rect() const { return dynamic_cast<RectTransform&>(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        auto* rectChild = dynamic_cast<RectTransform*>(child);
        if (rectChild && rectChild->IsAlive() && rectChild->gameObject().activeSelf()) {
            children.push_back(rectChild);
        }
    }
    return children;
}

// Turns top-left coordinates with y down into an anchored position with y up, measured to the
// child's pivot. A 100x40 child with a centred pivot at x 10, y 20 gets (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, const Vector2& size) const {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    child.SetAnchoredPosition(Vector2(x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)));
}

Vector2 LayoutGroup::AlignmentOffset(const Vector2& blockSize) const {
    const Vector2 area = rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 extra = area - blockSize;
    // The anchor's value is read as a cell of a 3x3 grid, row by row. Index 5 gives column 1 and
    // row 0.5: all the spare width goes to the left and half the spare height above. A block
    // larger than the area makes the spare negative, so it starts before the padding.
    const int index = static_cast<int>(childAlignment);
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float row = static_cast<float>(index / 3) * 0.5f;
    return {padding.left + extra.x * column, padding.top + extra.y * row};
}

void LayoutGroup::FitOwnSize() {
    if (!fitWidth && !fitHeight) {
        return;
    }
    RectTransform& own = rect();
    const Vector2 wanted = PreferredSize();
    const Vector2 current = own.size();
    // The size delta leaves out the span of the anchors, so it is adjusted by the difference
    // rather than overwritten. A current width of 300 with delta -20 and a wanted width of 350
    // gives delta 30.
    Vector2 delta = own.sizeDelta();
    if (fitWidth) {
        delta.x += wanted.x - current.x;
    }
    if (fitHeight) {
        delta.y += wanted.y - current.y;
    }
    own.SetSizeDelta(delta);
}
