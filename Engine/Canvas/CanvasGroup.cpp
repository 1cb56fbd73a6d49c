/*
 * Registers alpha through its clamping setter, so loaded values stay within 0..1, and the switches
 * as plain fields.
 */
#include "Engine/Canvas/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace Engine
