#include "Engine/Canvas/LayoutGroupComponent.h"

#include <vector>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void LayoutGroupComponent::Describe(TypeBuilder<LayoutGroupComponent>& type)
{
    type.Field("padding", &LayoutGroupComponent::padding);
    type.Field("childAlignment", &LayoutGroupComponent::childAlignment);
}

void LayoutGroupComponent::Rebuild()
{
    // Placing a child changes its rectangle, which asks this group to lay out again.
    if (rebuilding || !Enabled())
        return;
    const Ref<RectTransform> own = GetComponent<RectTransform>();
    if (!own)
        return;
    rebuilding = true;
    std::vector<RectLayout> layouts;
    std::vector<RectTransform*> children;
    Engine::Transform& transform = Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (Ref<RectTransform> child = transform.GetChild(i).Object().GetComponent<RectTransform>())
            children.push_back(child.Get());
    }
    layouts.resize(children.size());
    std::vector<LayoutItem> items(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        layouts[i].pivot = children[i]->Pivot();
        items[i] = {children[i]->Object().ActiveSelf(), children[i]->Size(), &layouts[i]};
    }
    Arrange(own->Size(), items);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!items[i].active)
            continue;
        RectTransform& child = *children[i];
        child.SetAnchorMin(layouts[i].anchorMin);
        child.SetAnchorMax(layouts[i].anchorMax);
        child.SetSizeDelta(layouts[i].sizeDelta);
        child.SetAnchoredPosition(layouts[i].anchoredPosition);
    }
    rebuilding = false;
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type)
{
    type.Base<LayoutGroupComponent>();
    type.Field("spacing", &LinearLayoutGroup::spacing);
    type.Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth);
    type.Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight);
    type.Field("expandChildWidth", &LinearLayoutGroup::expandChildWidth);
    type.Field("expandChildHeight", &LinearLayoutGroup::expandChildHeight);
}

void LinearLayoutGroup::Arrange(Vector2 size, std::span<LayoutItem> items) const
{
    LinearLayout layout;
    layout.direction = direction;
    layout.padding = Padding();
    layout.spacing = spacing;
    layout.childAlignment = childAlignment;
    layout.controlWidth = controlChildWidth;
    layout.controlHeight = controlChildHeight;
    layout.expandWidth = expandChildWidth;
    layout.expandHeight = expandChildHeight;
    layout.Arrange(size, items);
}

void RowLayoutGroup::Describe(TypeBuilder<RowLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

void ColumnLayoutGroup::Describe(TypeBuilder<ColumnLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Base<LayoutGroupComponent>();
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("constraint", &GridLayoutGroup::constraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::Arrange(Vector2 size, std::span<LayoutItem> items) const
{
    GridLayout layout;
    layout.padding = Padding();
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    layout.childAlignment = childAlignment;
    layout.constraint = constraint;
    layout.constraintCount = constraintCount;
    layout.Arrange(size, items);
}

} // namespace Engine
