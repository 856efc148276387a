#pragma once
// Places the children in cells of one size, row by row (or column by column).

#include "engine/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    // Horizontal fills rows first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
    // Columns and rows for the current children (at least one of each).
    int ColumnCount() const;
    int RowCount() const;
};
