#include "Engine/Canvas/Selectable.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void Selectable::Describe(TypeBuilder<Selectable>& type) { type.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const
{
    if (!interactable)
        return false;
    for (const Engine::Transform* t = &Transform(); t != nullptr; t = t->Parent()) {
        for (const Ref<CanvasGroup>& group : t->Object().GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->interactable)
                return false;
        }
    }
    return true;
}

} // namespace Engine
