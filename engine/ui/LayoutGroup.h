#pragma once
// Base of the components that place their active children in a row, a column or a grid.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    // The groups that lay out now (live, active and enabled, on a RectTransform, in a scene that is walked),
    // every group before the groups below it, and a game object's groups in the order added. Only a group's
    // ancestors and the groups on its own object change what it does, so this gives the same rects as the
    // scene's pre-order without a walk of every object.
    static std::vector<LayoutGroup*> InLayoutOrder();

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now; the UI does it for every group before hit tests and drawing.
    virtual void SetLayout() = 0;
    // The size the children need (padding included), for content that grows with its items.
    virtual Vector2 PreferredSize() const = 0;
    // With these set the group's own rect is resized to the preferred size along that axis.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    RectTransform& rect() const;
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child with its top-left corner at (x, y) from the group's top-left, with a size.
    void PlaceChild(RectTransform& child, float x, float y, const Vector2& size) const;
    // The offset that aligns a block of the given size within the padded area.
    Vector2 AlignmentOffset(const Vector2& blockSize) const;
    void FitOwnSize();

private:
    // Every group made, in the order made.
    static inline std::vector<LayoutGroup*> s_groups;
};
