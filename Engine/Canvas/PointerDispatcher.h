#pragma once

#include <cstdint>
#include <map>

#include "Engine/Math/Vector2.h"

namespace Engine {

/// An element of a canvas as pointer dispatch knows it; 0 is none. Ids are only compared and
/// handed back, so a destroyed element simply stops being live.
using PointerElementId = std::uint64_t;

enum class PointerEventKind {
    Down,
    Up,
    Click,
    Drag,
};

/// What a handler learns about one pointer. Positions are screen pixels, origin bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;               ///< Movement since the previous event of this pointer.
    Vector2 pressPosition;       ///< Where this pointer went down.
    PointerElementId target = 0; ///< The element the event is delivered to.
};

/// The canvases' side of dispatch: which element is under a point, the parent chain, and which
/// element handles which event.
class PointerTargets {
public:
    virtual ~PointerTargets() = default;
    /// The topmost element that takes hits at the screen point, or 0. Transparency does not
    /// matter here: an element drawn fully transparent still takes hits.
    virtual PointerElementId HitTest(Vector2 screenPoint) const = 0;
    virtual PointerElementId Parent(PointerElementId element) const = 0;
    /// Active in the hierarchy, on an active canvas, and not destroyed.
    virtual bool IsLive(PointerElementId element) const = 0;
    virtual bool Handles(PointerElementId element, PointerEventKind kind) const = 0;
    virtual void Deliver(PointerElementId element, PointerEventKind kind, const PointerEvent& event) = 0;
};

/// Turns raw pointer input into element events. Any number of pointers may be down at once; the
/// mouse is one more pointer with its own id. A press remembers the elements that took it, so
/// drags and the release go there even after the pointer has left them, unless they were
/// deactivated meanwhile. A click needs the press and the release on the same element, and is
/// dropped when the pointer dragged something else (a scroll view under a button) some way.
class PointerDispatcher {
public:
    static constexpr int MousePointerId = -1;
    /// Pixels a pointer may travel while dragging another element before its click is dropped.
    static constexpr float ClickSlop = 12;

    void Down(PointerTargets& targets, int pointerId, Vector2 position);
    void Move(PointerTargets& targets, int pointerId, Vector2 position);
    void Up(PointerTargets& targets, int pointerId, Vector2 position);
    /// Forgets every press without sending anything, as when the application loses focus.
    void CancelAll() { presses.clear(); }

    bool IsDown(int pointerId) const { return presses.count(pointerId) != 0; }
    int DownCount() const { return static_cast<int>(presses.size()); }

    /// The nearest element from `element` upward (itself first) that handles `kind`, or 0.
    static PointerElementId Bubble(const PointerTargets& targets, PointerElementId element, PointerEventKind kind);

private:
    struct Press {
        PointerElementId up = 0;
        PointerElementId click = 0;
        PointerElementId drag = 0;
        Vector2 pressPosition;
        Vector2 lastPosition;
        float travelled = 0; ///< Pixels moved since the press.
    };

    static void Send(PointerTargets& targets, PointerElementId element, PointerEventKind kind, PointerEvent event);

    std::map<int, Press> presses; ///< By pointer id, ordered so that nothing depends on addresses.
};

} // namespace Engine
