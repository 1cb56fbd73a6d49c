#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Shared by the controls: whether the control, and every canvas group above it, lets the
/// player use it.
class Selectable : public Behaviour {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool interactable = true;
    bool IsInteractable() const;
};

} // namespace Engine
