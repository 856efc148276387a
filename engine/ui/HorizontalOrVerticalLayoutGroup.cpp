/*
 * Lays children out in one line, with the same code serving rows and columns by indexing vectors
 * with a main and a cross axis. SetLayout() fits the group's own rect, settles the size of each
 * child, aligns the resulting block and then walks along it placing children. PreferredSize() sums
 * along the main axis and takes the largest child across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int main = m_vertical ? 1 : 0;
    const int cross = 1 - main;
    const std::vector<RectTransform*> children = LayoutChildren();
    Vector2 total(0.0f);
    for (const RectTransform* child : children) {
        const Vector2 size = child->size();
        total[main] += size[main];
        total[cross] = std::max(total[cross], size[cross]);
    }
    if (!children.empty()) {
        total[main] += spacing * static_cast<float>(children.size() - 1);
    }
    return total + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    FitOwnSize();
    const int main = m_vertical ? 1 : 0;
    const int cross = 1 - main;
    const std::vector<RectTransform*> children = LayoutChildren();
    // Leaving early also keeps the even share below from dividing by zero.
    if (children.empty()) {
        return;
    }
    const Vector2 area = rect().size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const bool controlMain = m_vertical ? childControlHeight : childControlWidth;
    const bool expandMain = m_vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool controlCross = m_vertical ? childControlWidth : childControlHeight;
    const float count = static_cast<float>(children.size());
    // The gaps come off before sharing: 320 of space, 3 children and spacing 10 give (320 - 20) /
    // 3 = 100 each.
    const float evenShare = (area[main] - spacing * (count - 1.0f)) / count;

    std::vector<Vector2> sizes;
    Vector2 block(0.0f);
    for (const RectTransform* child : children) {
        Vector2 size = child->size();
        // Both flags are needed to resize along the main axis; otherwise the child keeps its own
        // size there.
        if (controlMain && expandMain) {
            size[main] = std::max(0.0f, evenShare);
        }
        if (controlCross) {
            size[cross] = area[cross];
        }
        sizes.push_back(size);
        block[main] += size[main];
        block[cross] = std::max(block[cross], size[cross]);
    }
    block[main] += spacing * (count - 1.0f);

    const Vector2 start = AlignmentOffset(block);
    float along = start[main];
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 at(0.0f);
        at[main] = along;
        // Each child is aligned across on its own, within the block.
        Vector2 own = block;
        own[cross] = sizes[i][cross];
        // Only the cross part of this offset is used. A child 40 tall in a padded height of 100,
        // aligned to the middle, starts (100 - 40) * 0.5 = 30 below the top padding.
        own = AlignmentOffset(own);
        at[cross] = own[cross];
        PlaceChild(*children[i], at.x, at.y, sizes[i]);
        along += sizes[i][main] + spacing;
    }
}
