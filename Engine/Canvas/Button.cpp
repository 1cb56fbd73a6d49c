/*
 * Turns pointer events into clicks and keeps the target image in step with the state. Each change
 * of `pressed` is followed by ShowState, which picks the sprite and tint; RefreshLook calls it
 * again when the interactable state no longer matches the one last shown. A click raises
 * clickEvent first and then runs the onClick actions.
 */
#include "Engine/Canvas/Button.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
    type.Field("targetGraphic", &Button::targetGraphic);
    type.Field("pressedSprite", &Button::pressedSprite);
    type.Field("normalColour", &Button::normalColour);
    type.Field("pressedColour", &Button::pressedColour);
    type.Field("disabledColour", &Button::disabledColour);
    type.Operation("Click", &Button::Click);
}

Image* Button::Target() const
{
    if (targetGraphic)
        return targetGraphic.Get();
    return GetComponent<Image>().Get();
}

bool Button::HandlesPointer(PointerEventKind kind) const
{
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Button::OnPointer(PointerEventKind kind, const PointerEvent&)
{
    if (kind == PointerEventKind::Down) {
        pressed = IsInteractable();
        ShowState();
    } else if (kind == PointerEventKind::Up) {
        pressed = false;
        ShowState();
    } else if (kind == PointerEventKind::Click && IsInteractable()) {
        // Interactability is asked again at the click, since the button may be locked after the
        // press.
        Click();
    }
}

void Button::Click()
{
    clickEvent.Raise();
    InvokeActions(onClick);
}

void Button::OnEnable()
{
    pressed = false;
    ShowState();
}

void Button::OnDisable()
{
    pressed = false;
    ShowState();
}

void Button::RefreshLook()
{
    if (IsInteractable() != shownInteractable)
        ShowState();
}

void Button::ShowState()
{
    Image* image = Target();
    // Stored even without an image, or RefreshLook would call ShowState again at every draw after
    // a lock.
    shownInteractable = IsInteractable();
    if (image == nullptr)
        return;
    const bool held = pressed && IsActiveAndEnabled();
    if (!pressedSprite.empty()) {
        // The normal sprite is saved only when the pressed one is not yet showing, so repeated
        // calls while held cannot overwrite it. On release, a sprite other than the pressed one is
        // left alone.
        if (held && image->SpriteName() != pressedSprite) {
            normalSprite = image->SpriteName();
            image->SetSpriteName(pressedSprite);
        } else if (!held && image->SpriteName() == pressedSprite && !normalSprite.empty()) {
            image->SetSpriteName(normalSprite);
        }
        image->stateTint = shownInteractable ? normalColour : disabledColour;
        return;
    }
    image->stateTint = !shownInteractable ? disabledColour : (held ? pressedColour : normalColour);
}

} // namespace Engine
