#pragma once

#include <cstdint>

#include "Engine/Canvas/RectLayout.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// The rectangle of an interface element. It drives the object's Transform: the local position
/// is the pivot's place inside the parent's rectangle, so the world position of an element on a
/// canvas is its pivot in screen pixels, while anchored position, size and offsets are layout
/// units. Every change applies at once, down the subtree, whether or not the object is active;
/// a move made through the Transform is taken into the anchored position.
class RectTransform final : public Behaviour {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const { return layout.anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return layout.anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return layout.pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return layout.sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The own rectangle relative to the pivot, in layout units.
    Engine::Rect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    /// The rectangle's corners on screen (lower left, upper left, upper right, lower right).
    void GetWorldCorners(Vector2 corners[4]) const;
    /// The screen area the rectangle covers, axis aligned.
    Engine::Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// A screen point in the rectangle's own space; false when the element is collapsed.
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;

    /// The parent's rectangle (zero for a root), in the parent's own space.
    Engine::Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    /// Never reused, so pointer dispatch can tell a replaced element from the one it pressed.
    std::uint64_t Serial() const { return serial; }
    static RectTransform* FindBySerial(std::uint64_t serial);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Takes a move made through the Transform into the anchored position.
    void Reconcile() const;
    /// Writes the local position from the layout and carries the change to the children.
    void Apply();
    void NotifyParentLayout();

    mutable RectLayout layout;
    mutable Vector2 lastApplied; ///< The local position this component last wrote.
    mutable bool applied = false;
    std::uint64_t serial;
};

} // namespace Engine
