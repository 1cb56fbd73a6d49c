#pragma once

#include <string>

#include "Engine/Canvas/CanvasAction.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

namespace Engine {

class Image;

/// A control that answers a click: a press and a release on it. While held it shows its
/// pressed sprite (or tint); content binds the click, code listens to `clickEvent`.
class Button final : public Selectable, public PointerHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    Event<> clickEvent;
    CanvasActionList onClick;

    Ref<Image> targetGraphic;  ///< Shows the state; the object's own image when none.
    std::string pressedSprite; ///< Swapped in while held; empty to tint instead.
    Color normalColour = Color::White();
    Color pressedColour = Color(0.85f, 0.85f, 0.85f);
    Color disabledColour = Color(0.75f, 0.75f, 0.75f, 0.6f);

    bool IsPressed() const { return pressed; }
    /// Clicks in code, as a press and release would.
    void Click();

    /// Follows a lock or unlock by the groups above; the canvas calls it while drawing, so an
    /// idle button costs nothing per frame.
    void RefreshLook();

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowState();
    Image* Target() const;

    bool pressed = false;
    bool shownInteractable = true;
    std::string normalSprite; ///< The target's sprite before the press swapped it.
};

} // namespace Engine
