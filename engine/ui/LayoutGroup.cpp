/*
 * Shared steps for the layout components: picking the children, resizing the group, aligning a
 * block and placing a child. Layout coordinates run right and down from the group's top-left
 * corner, and only PlaceChild() converts them to anchored positions, where y runs up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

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

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, const Vector2& size) const {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The position refers to the pivot, not the corner: a 100 x 40 child with a centred pivot at
    // (10, 20) gets (60, -40).
    child.SetAnchoredPosition(Vector2(x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)));
}

Vector2 LayoutGroup::AlignmentOffset(const Vector2& blockSize) const {
    const Vector2 area = rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 extra = area - blockSize;
    const int index = static_cast<int>(childAlignment);
    // The alignment is read as row * 3 + column, so value 5 gives column 1.0 (right) and row 0.5
    // (middle).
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
    Vector2 delta = own.sizeDelta();
    if (fitWidth) {
        // Adjusting by the difference, rather than assigning the size, also works when the anchors
        // are stretched.
        delta.x += wanted.x - current.x;
    }
    if (fitHeight) {
        delta.y += wanted.y - current.y;
    }
    own.SetSizeDelta(delta);
}
