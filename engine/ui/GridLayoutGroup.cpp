/*
 * Works out how many columns and rows the active children need, then gives each child a cell by
 * its sibling index. ColumnCount() and RowCount() feed both PreferredSize() and SetLayout(), so
 * the fitted size and the placement agree on the grid. SetLayout() fits the group's own rect
 * first, because a flexible column count depends on its width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

int GridLayoutGroup::ColumnCount() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount: return fixed;
    // Integer division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
    case Constraint::Flexible: break;
    }
    const float width = rect().size().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small 0.001 keeps float error from
    // dropping a column that fits exactly.
    const int fits = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
    return std::max(1, fits);
}

int GridLayoutGroup::RowCount() const {
    const int count = static_cast<int>(LayoutChildren().size());
    if (constraint == Constraint::FixedRowCount) {
        return std::max(1, constraintCount);
    }
    const int columns = ColumnCount();
    return std::max(1, (count + columns - 1) / columns);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const float columns = static_cast<float>(ColumnCount());
    const float rows = static_cast<float>(RowCount());
    return {columns * cellSize.x + (columns - 1.0f) * spacing.x + padding.left + padding.right,
            rows * cellSize.y + (rows - 1.0f) * spacing.y + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    FitOwnSize();
    const std::vector<RectTransform*> children = LayoutChildren();
    const int columns = ColumnCount();
    const int rows = RowCount();
    // With fewer children than columns only the occupied cells are aligned, so 2 children in 5
    // columns are centred as a pair.
    const int used = std::min(columns, static_cast<int>(children.size()));
    const Vector2 block(static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(0, used - 1)) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    const Vector2 start = AlignmentOffset(block);
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
        const int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
        PlaceChild(*children[i], start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                   start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}
