#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

class Window;

/// The interface root in the menu scene. It hides every window below it when it is created and,
/// when it first becomes active, initialises the windows and then every other interface element
/// below it, so every window's Instance exists before any widget sets up.
class UIInitializer final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UIInitializer>& type);

private:
    void OnCreate() override;
    void OnBegin() override;

    /// Every window below the root, inactive ones included, in hierarchy order.
    std::vector<Engine::Ref<Window>> windows;
};
