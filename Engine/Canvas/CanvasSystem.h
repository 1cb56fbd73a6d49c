#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Canvas/GlyphAtlas.h"
#include "Engine/Canvas/PointerDispatcher.h"
#include "Engine/Canvas/TextLayout.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Subsystem.h"

namespace Engine {

class Canvas;
class InputField;
class Object;
class TextShaper;

/// Keys a focused text field understands.
enum class TextKey {
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Submit, ///< Enter: ends editing.
    Cancel  ///< Escape: ends editing.
};

/// Runs every canvas: pointer dispatch over them all, layout and drawing each frame.
///
/// The application adds it to the world as a subsystem and tells it the screen size (again on
/// every resize). Input hands it each touch and the mouse as pointers, in screen pixels with the
/// origin at the bottom left, during its frame-start hook; while HasTextFocus() holds, keys go to
/// TypeText and PressKey instead of steering. After Present, the renderer draws DrawLists() in
/// order over the world with an orthographic projection of the screen: each batch is one draw of
/// its texture (uploaded again when its version changes; none means white), blended with straight
/// alpha, clipped to the batch's rectangle when it has one.
class CanvasSystem final : public Subsystem, public PointerTargets {
public:
    static CanvasSystem& Instance();

    /// The screen (or render target) size in pixels; canvases refit at once.
    void SetScreenSize(Vector2 size);
    Vector2 ScreenSize() const { return screenSize; }

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    /// Drops every press, as when the application goes to the background.
    void CancelPointers() { dispatcher.CancelAll(); }
    /// Whether some element that takes hits lies under the point.
    bool IsOverInterface(Vector2 screenPosition) const { return HitTest(screenPosition) != 0; }

    /// Typed text and keys go to the focused text field; while one has focus, keys do not steer.
    bool HasTextFocus() const;
    void TypeText(std::string_view utf8);
    void PressKey(TextKey key);
    void SetFocus(InputField* field);
    InputField* Focused() const;

    /// Lays out and draws every active canvas; what the renderer reads after Present.
    void Present() override;
    /// Whether the frames are drawn. Without drawing, Present lays out and moves the scroll views
    /// and buttons on, but builds no draw lists (they are left empty).
    void SetDrawing(bool value) { drawing = value; }
    /// The draw lists of the active canvases in drawing order, valid until the next Present.
    const std::vector<const CanvasDrawList*>& DrawLists() const { return drawLists; }
    /// The canvases whose lists DrawLists() holds, in the same order.
    const std::vector<const Canvas*>& DrawnCanvases() const { return drawnCanvases; }
    /// The draws the last Present asks of the renderer: the non-empty batches of every list.
    int LastDraws() const;

    /// Text setting with the system fonts; none (reported once) when they are missing.
    const TextLayout* Layout();
    GlyphAtlas& Atlas() { return atlas; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    PointerElementId HitTest(Vector2 screenPoint) const override;
    PointerElementId Parent(PointerElementId element) const override;
    bool IsLive(PointerElementId element) const override;
    bool Handles(PointerElementId element, PointerEventKind kind) const override;
    void Deliver(PointerElementId element, PointerEventKind kind, const PointerEvent& event) override;

private:
    CanvasSystem() = default;

    /// Canvases in drawing order: sorting order, then creation.
    std::vector<Canvas*> Ordered() const;
    void ListOrdered(std::vector<Canvas*>& into) const;
    void Draw(Canvas& canvas);
    /// What Draw does besides drawing: scroll views glide and buttons show their state.
    void Advance(const Object& object, float delta);

    Vector2 screenSize {1280, 720};
    std::vector<Canvas*> canvases;
    std::vector<const CanvasDrawList*> drawLists;
    std::vector<const Canvas*> drawnCanvases;
    std::vector<Canvas*> presentOrder; ///< The canvases a frame lays out, kept from frame to frame.
    PointerDispatcher dispatcher;
    GlyphAtlas atlas;
    std::shared_ptr<TextShaper> shaper;
    std::unique_ptr<TextLayout> layout;
    bool fontsTried = false;
    bool drawing = true;
    std::uint64_t focusedSerial = 0; ///< The focused field's element, 0 for none.
};

} // namespace Engine
