#include "Engine/Canvas/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int CountActive(std::span<const LayoutItem> items)
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const LayoutItem& i) { return i.active; }));
}

} // namespace

void PlaceFromTopLeft(RectLayout& layout, Vector2 topLeft, Vector2 size)
{
    layout.anchorMin = {0, 1};
    layout.anchorMax = {0, 1};
    layout.sizeDelta = size;
    layout.anchoredPosition = {topLeft.x + layout.pivot.x * size.x, -(topLeft.y + (1 - layout.pivot.y) * size.y)};
}

Vector2 LinearLayout::PreferredSize(std::span<const LayoutItem> items) const
{
    const int main = direction == Direction::Row ? 0 : 1;
    const int cross = 1 - main;
    Vector2 size;
    int count = 0;
    for (const LayoutItem& item : items) {
        if (!item.active)
            continue;
        size[main] += item.preferredSize[main];
        size[cross] = std::max(size[cross], item.preferredSize[cross]);
        ++count;
    }
    if (count > 1)
        size[main] += spacing * static_cast<float>(count - 1);
    return size + Vector2 {padding.left + padding.right, padding.top + padding.bottom};
}

void LinearLayout::Arrange(Vector2 parentSize, std::span<LayoutItem> items) const
{
    const int main = direction == Direction::Row ? 0 : 1;
    const int cross = 1 - main;
    const bool control[2] = {controlWidth, controlHeight};
    const bool expand[2] = {expandWidth, expandHeight};
    const Vector2 inner = parentSize - Vector2 {padding.left + padding.right, padding.top + padding.bottom};
    const int count = CountActive(items);
    if (count == 0)
        return;

    const Vector2 content = PreferredSize(items) - Vector2 {padding.left + padding.right, padding.top + padding.bottom};
    const float spare = std::max(0.0f, inner[main] - content[main]);
    const float share = expand[main] ? spare / static_cast<float>(count) : 0.0f;
    const float used = content[main] + share * static_cast<float>(count);

    // Fractions along each axis measured from the top left, as placement works downward.
    const Vector2 align = AlignmentFraction(childAlignment);
    const Vector2 fromTopLeft {align.x, 1 - align.y};
    float cursor = (main == 0 ? padding.left : padding.top) + (inner[main] - used) * fromTopLeft[main];

    for (LayoutItem& item : items) {
        if (!item.active || item.layout == nullptr)
            continue;
        const float slot = item.preferredSize[main] + share;
        Vector2 size = item.preferredSize;
        if (control[main])
            size[main] = slot;
        if (control[cross] && expand[cross])
            size[cross] = inner[cross];
        Vector2 topLeft;
        topLeft[main] = cursor + (slot - size[main]) * fromTopLeft[main];
        topLeft[cross] = (cross == 0 ? padding.left : padding.top) + (inner[cross] - size[cross]) * fromTopLeft[cross];
        PlaceFromTopLeft(*item.layout, topLeft, size);
        cursor += slot + spacing;
    }
}

Vector2 GridLayout::CellCounts(Vector2 parentSize, int activeCount) const
{
    if (activeCount <= 0)
        return {0, 0};
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    if (constraint == Constraint::FixedColumns) {
        columns = fixed;
    } else if (constraint == Constraint::FixedRows) {
        columns = (activeCount + fixed - 1) / fixed;
    } else {
        const float inner = parentSize.x - padding.left - padding.right;
        const float step = cellSize.x + spacing.x;
        if (step > 0)
            columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 0.001f)));
    }
    columns = std::min(columns, activeCount);
    const int rows = (activeCount + columns - 1) / columns;
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayout::Arrange(Vector2 parentSize, std::span<LayoutItem> items) const
{
    const Vector2 counts = CellCounts(parentSize, CountActive(items));
    const int columns = static_cast<int>(counts.x);
    if (columns == 0)
        return;
    const Vector2 block {
        counts.x * cellSize.x + (counts.x - 1) * spacing.x, counts.y * cellSize.y + (counts.y - 1) * spacing.y};
    const Vector2 inner = parentSize - Vector2 {padding.left + padding.right, padding.top + padding.bottom};
    const Vector2 align = AlignmentFraction(childAlignment);
    const Vector2 origin {
        padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * (1 - align.y)};

    int index = 0;
    for (LayoutItem& item : items) {
        if (!item.active)
            continue;
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        if (item.layout == nullptr)
            continue;
        const Vector2 topLeft = origin + Vector2 {column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)};
        PlaceFromTopLeft(*item.layout, topLeft, cellSize);
    }
}

} // namespace Engine
