#pragma once

#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Places the children of its object. Children whose own active flag is off take no room. The
/// layout is redone at once when a child is switched on or off or resized, when the group's own
/// rectangle changes, and before every drawing.
class LayoutGroupComponent : public Behaviour {
public:
    static void Describe(TypeBuilder<LayoutGroupComponent>& type);

    void Rebuild();

    Vector4 padding; ///< Left, right, top, bottom in layout units.
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    virtual void Arrange(Vector2 size, std::span<LayoutItem> items) const = 0;
    LayoutPadding Padding() const { return {padding.x, padding.y, padding.z, padding.w}; }
    void OnEnable() override { Rebuild(); }

private:
    bool rebuilding = false;
};

/// Children side by side (`direction` row) or one above the other (column).
class LinearLayoutGroup : public LayoutGroupComponent {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandChildWidth = false;
    bool expandChildHeight = false;

protected:
    explicit LinearLayoutGroup(LinearLayout::Direction direction_)
        : direction(direction_)
    {
    }
    void Arrange(Vector2 size, std::span<LayoutItem> items) const override;

private:
    LinearLayout::Direction direction;
};

class RowLayoutGroup final : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<RowLayoutGroup>& type);
    RowLayoutGroup()
        : LinearLayoutGroup(LinearLayout::Direction::Row)
    {
    }
};

class ColumnLayoutGroup final : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<ColumnLayoutGroup>& type);
    ColumnLayoutGroup()
        : LinearLayoutGroup(LinearLayout::Direction::Column)
    {
    }
};

class GridLayoutGroup final : public LayoutGroupComponent {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 cellSize {100, 100};
    Vector2 spacing;
    GridLayout::Constraint constraint = GridLayout::Constraint::Flexible;
    int constraintCount = 2;

protected:
    void Arrange(Vector2 size, std::span<LayoutItem> items) const override;
};

} // namespace Engine
