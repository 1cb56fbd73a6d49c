/*
 * Drives PointerDispatcher with Down, Move and Up calls against FakeCanvas, an in-memory
 * PointerTargets, and compares what was delivered with an expected log. The dispatcher asks the
 * fake what lies under a point, who its parent is, what it handles and whether it is live; the
 * fake answers from its element list. Deliver logs the kind, element id, '#' and pointer id, so
 * "down2#0" is a press by pointer 0 on the second element added. It then runs the element's
 * callback, which lets a test change the canvas while the dispatcher is still inside a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Canvas/PointerDispatcher.h"
#include "Engine/Math/Rect.h"

using namespace Engine;

namespace {

/// A small canvas: elements in drawing order, each with a rectangle, a parent and handlers.
struct FakeCanvas : PointerTargets {
    struct Element {
        // In canvas space, not relative to the parent: HitTest compares it with the point
        // directly, and a child may reach outside its parent.
        Rect rect;
        PointerElementId parent = 0;
        bool active = true;
        // Affects hit tests only; an element with this off can still receive events that bubble up
        // from a child.
        bool takesHits = true;
        std::set<PointerEventKind> handles;
        std::function<void(PointerEventKind)> onEvent;
    };

    // The id is the index plus one, which keeps 0 free for "no element". Adding order is drawing
    // order, so a later element covers an earlier one.
    PointerElementId Add(Rect rect, PointerElementId parent, std::set<PointerEventKind> handles = {})
    {
        elements.push_back({rect, parent, true, true, std::move(handles), {}});
        return elements.size();
    }
    // The id must not be 0, and the reference is good only until the next Add, which may move the
    // elements.
    Element& operator[](PointerElementId id) { return elements[id - 1]; }

    PointerElementId HitTest(Vector2 point) const override
    {
        // Walks from the last element added, the topmost, to the first. i is the id rather than
        // the index, so the unsigned counter can stop at 0.
        for (std::size_t i = elements.size(); i > 0; --i) {
            const Element& e = elements[i - 1];
            if (IsLive(i) && e.takesHits && e.rect.Contains(point))
                return i;
        }
        return 0;
    }
    PointerElementId Parent(PointerElementId id) const override { return elements[id - 1].parent; }
    bool IsLive(PointerElementId id) const override
    {
        // One inactive ancestor, or an inactive canvas, makes the element dead even if its own
        // flag is still set.
        for (; id != 0; id = elements[id - 1].parent) {
            if (!elements[id - 1].active || !canvasActive)
                return false;
        }
        return true;
    }
    bool Handles(PointerElementId id, PointerEventKind kind) const override
    {
        // Looks at the element's own set only; climbing to a parent is left to the dispatcher.
        return elements[id - 1].handles.count(kind) != 0;
    }
    void Deliver(PointerElementId id, PointerEventKind kind, const PointerEvent& event) override
    {
        // Indexed by the enum's value, so the order must match PointerEventKind.
        static const char* names[] = {"down", "up", "click", "drag"};
        // Logged before the handler runs, so an event stays on record even if the handler hides
        // its own element.
        log.push_back(
            std::string(names[static_cast<int>(kind)]) + std::to_string(id) + "#" + std::to_string(event.pointerId));
        lastEvent = event;
        // The handler is copied out first, so it survives a callback that adds elements or
        // replaces the handler.
        if (auto handler = (*this)[id].onEvent)
            handler(kind);
    }

    std::vector<Element> elements;
    bool canvasActive = true;
    std::vector<std::string> log;
    PointerEvent lastEvent;
};

const std::set<PointerEventKind> all {
    PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click, PointerEventKind::Drag};

} // namespace

TEST(PointerDispatcher, TopmostTakesTheHitAndBubblesToNearestHandler)
{
    FakeCanvas canvas;
    const auto panel = canvas.Add({0, 0, 100, 100}, 0, all);
    const auto button = canvas.Add({10, 10, 50, 50}, panel, {PointerEventKind::Click});
    const auto icon = canvas.Add({20, 20, 10, 10}, button); // draws over the button, no handlers
    const auto cover = canvas.Add({0, 0, 5, 5}, 0);         // topmost, handles nothing
    canvas[cover].takesHits = true;

    PointerDispatcher dispatcher;
    // The point lies inside the panel, button and icon, ids 1, 2 and 3; the icon was added last of
    // these and is hit first.
    dispatcher.Down(canvas, 0, {25, 25});
    dispatcher.Up(canvas, 0, {25, 25});
    // Down and up bubble past the button (click only) to the panel; the click stops at the button.
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down1#0", "up1#0", "click2#0"}));
    (void)icon;

    canvas.log.clear();
    dispatcher.Down(canvas, 0, {2, 2}); // the cover is on top and has no handler above it
    dispatcher.Up(canvas, 0, {2, 2});
    EXPECT_TRUE(canvas.log.empty());

    // An element that does not take hits lets the one beneath answer.
    canvas[cover].takesHits = false;
    dispatcher.Down(canvas, 0, {2, 2});
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down1#0"}));
}

TEST(PointerDispatcher, ClickNeedsDownAndUpOnOneElement)
{
    FakeCanvas canvas;
    const auto left = canvas.Add({0, 0, 50, 50}, 0, all);
    const auto right = canvas.Add({50, 0, 50, 50}, 0, all);
    PointerDispatcher dispatcher;

    dispatcher.Down(canvas, 0, {10, 10});
    // x = 70 is over the right element, yet the drag is logged for element 1, where the press
    // began.
    dispatcher.Move(canvas, 0, {70, 10});
    dispatcher.Up(canvas, 0, {70, 10});
    // Drag and up stay with the pressed element; no click on either.
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down1#0", "drag1#0", "up1#0"}));
    // pressPosition keeps the point of the press while the pointer moves on.
    EXPECT_EQ(canvas.lastEvent.pressPosition, Vector2(10, 10));

    canvas.log.clear();
    dispatcher.Down(canvas, 0, {10, 10});
    dispatcher.Move(canvas, 0, {70, 10});
    // Leaving the element does not by itself cancel the click; here the release is over the
    // pressed element again.
    dispatcher.Move(canvas, 0, {20, 10}); // back onto the pressed element
    dispatcher.Up(canvas, 0, {20, 10});
    EXPECT_EQ(canvas.log.back(), "click1#0");
    (void)left;
    (void)right;

    // A release without a press, and a second release, do nothing.
    canvas.log.clear();
    dispatcher.Up(canvas, 0, {20, 10});
    // Pointer 5 was never pressed, so its move has no target.
    dispatcher.Move(canvas, 5, {20, 10});
    EXPECT_TRUE(canvas.log.empty());
}

TEST(PointerDispatcher, SeveralPointersAtOnce)
{
    FakeCanvas canvas;
    const auto stick = canvas.Add({0, 0, 50, 50}, 0, all);
    const auto button = canvas.Add({100, 0, 50, 50}, 0, all);
    PointerDispatcher dispatcher;

    dispatcher.Down(canvas, 3, {10, 10});
    // The mouse is tracked beside the touches under an id of its own, which the log shows as -1.
    dispatcher.Down(canvas, PointerDispatcher::MousePointerId, {120, 10});
    EXPECT_EQ(dispatcher.DownCount(), 2);
    dispatcher.Move(canvas, 3, {30, 10});
    // The delta runs from this pointer's own last position, 30 - 10 = 20; the mouse press in
    // between does not disturb it.
    EXPECT_EQ(canvas.lastEvent.delta, Vector2(20, 0));
    // Released one unit away without a Move, so the log has no drag for the mouse.
    dispatcher.Up(canvas, PointerDispatcher::MousePointerId, {121, 11});
    dispatcher.Move(canvas, 3, {35, 15});
    dispatcher.Up(canvas, 3, {35, 15});
    EXPECT_EQ(canvas.log,
        (std::vector<std::string> {
            "down1#3", "down2#-1", "drag1#3", "up2#-1", "click2#-1", "drag1#3", "up1#3", "click1#3"}));
    EXPECT_EQ(dispatcher.DownCount(), 0);
    (void)stick;
    (void)button;
}

TEST(PointerDispatcher, DeactivatedPressTargetGetsNothingMore)
{
    FakeCanvas canvas;
    const auto button = canvas.Add({0, 0, 50, 50}, 0, all);
    PointerDispatcher dispatcher;
    // The press handler hides its own button, as a window's close control does.
    canvas[button].onEvent = [&](PointerEventKind kind) {
        if (kind == PointerEventKind::Down)
            canvas[button].active = false;
    };
    // The target is live when the press is delivered and dead once this call returns, so the move
    // and release that follow log nothing.
    dispatcher.Down(canvas, 0, {10, 10});
    dispatcher.Move(canvas, 0, {12, 10});
    dispatcher.Up(canvas, 0, {12, 10});
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down1#0"}));
}

TEST(PointerDispatcher, SurvivesHandlerThatDeactivatesTheCanvas)
{
    FakeCanvas canvas;
    const auto root = canvas.Add({0, 0, 100, 100}, 0, all);
    // Without Down in the set, both presses bubble to the root, and the callback first runs on the
    // release.
    const auto button = canvas.Add({0, 0, 50, 50}, root, {PointerEventKind::Up, PointerEventKind::Click});
    canvas[button].onEvent = [&](PointerEventKind) { canvas.canvasActive = false; };
    PointerDispatcher dispatcher;
    dispatcher.Down(canvas, 0, {10, 10});
    dispatcher.Down(canvas, 1, {20, 20});
    dispatcher.Up(canvas, 0, {10, 10});
    // The canvas went inactive inside the release: no click, and the other pointer is still
    // tracked and released safely.
    dispatcher.Up(canvas, 1, {20, 20});
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down1#0", "down1#1", "up2#0"}));
    // A release on a dead canvas delivers nothing but must still forget the pointer, or the count
    // would stay at 1.
    EXPECT_EQ(dispatcher.DownCount(), 0);
}

TEST(PointerDispatcher, DraggingAParentCancelsTheClickAndEndsTheDrag)
{
    FakeCanvas canvas;
    // The two sets split the gesture: only the parent handles Drag and only the button handles
    // Click.
    const auto scroll
        = canvas.Add({0, 0, 100, 300}, 0, {PointerEventKind::Down, PointerEventKind::Drag, PointerEventKind::Up});
    const auto button
        = canvas.Add({0, 0, 100, 50}, scroll, {PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click});
    PointerDispatcher dispatcher;
    dispatcher.Down(canvas, 0, {10, 10});
    // Thirty units of travel start a drag on the parent. The release then goes to both, the button
    // for its press and the parent for the drag, and no click follows.
    dispatcher.Move(canvas, 0, {10, 40});
    dispatcher.Up(canvas, 0, {10, 40});
    EXPECT_EQ(canvas.log, (std::vector<std::string> {"down2#0", "drag1#0", "up2#0", "up1#0"}));

    // A small wobble still clicks.
    canvas.log.clear();
    dispatcher.Down(canvas, 0, {10, 10});
    // About 3.6 units of travel, against 30 above. Only the last log entry is checked, so the test
    // does not settle whether so small a move is delivered as a drag.
    dispatcher.Move(canvas, 0, {12, 13});
    dispatcher.Up(canvas, 0, {12, 13});
    EXPECT_EQ(canvas.log.back(), "click2#0");
    (void)button;
}
