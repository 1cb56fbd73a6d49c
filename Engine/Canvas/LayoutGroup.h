#pragma once

#include <span>

#include "Engine/Canvas/Alignment.h"
#include "Engine/Canvas/RectLayout.h"

namespace Engine {

/// One child as a layout group sees it. Inactive children keep their place in the list but take
/// no room and are not moved.
struct LayoutItem {
    bool active = true;
    Vector2 preferredSize;        ///< The size the child asks for, in layout units.
    RectLayout* layout = nullptr; ///< Written by the group: anchors top left, position and size.
};

struct LayoutPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Children in a row (left to right) or a column (top to bottom).
struct LinearLayout {
    enum class Direction {
        Row,
        Column
    };

    Direction direction = Direction::Row;
    LayoutPadding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlWidth = false;  ///< Children take the width the group gives them.
    bool controlHeight = false; ///< Children take the height the group gives them.
    bool expandWidth = false;   ///< Spare width is shared among the children.
    bool expandHeight = false;  ///< Spare height is shared among the children.

    void Arrange(Vector2 parentSize, std::span<LayoutItem> items) const;
    /// The size that holds every active child with padding and spacing.
    Vector2 PreferredSize(std::span<const LayoutItem> items) const;
};

/// Children in equal cells, filled row by row from the upper left.
struct GridLayout {
    enum class Constraint {
        Flexible, ///< As many columns as fit.
        FixedColumns,
        FixedRows
    };

    LayoutPadding padding;
    Vector2 cellSize {100, 100};
    Vector2 spacing;
    Alignment childAlignment = Alignment::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(Vector2 parentSize, std::span<LayoutItem> items) const;
    /// Columns and rows used for the given number of active children.
    Vector2 CellCounts(Vector2 parentSize, int activeCount) const;
};

/// Places a child so its rectangle's upper-left corner is `topLeft` below and right of the
/// parent's upper-left corner, with the given size.
void PlaceFromTopLeft(RectLayout& layout, Vector2 topLeft, Vector2 size);

} // namespace Engine
