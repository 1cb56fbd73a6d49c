/*
 * Starts the interface in two steps: OnCreate collects and closes the windows, and OnBegin
 * initialises them before the other elements, since widgets may look windows up through Instance.
 */
#include "Game/UI/Common/UIInitializer.h"

#include "Engine/Scene/Object.h"
#include "Game/UI/Common/IInitializableUI.h"
#include "Game/UI/Common/Window.h"

void UIInitializer::Describe(Engine::TypeBuilder<UIInitializer>&) { }

void UIInitializer::OnCreate()
{
    windows = Object().GetComponentsInChildren<Window>(true);
    for (const Engine::Ref<Window>& window : windows)
        if (window)
            window->Close();
}

void UIInitializer::OnBegin()
{
    // The qualified call bypasses virtual dispatch, so the base registration runs even for a
    // window that overrides OnInitializeUI.
    for (const Engine::Ref<Window>& window : windows)
        if (window)
            window->Window::OnInitializeUI();
    // Windows are done; now the widgets, in hierarchy order, inactive ones too.
    const std::vector<Engine::Ref<Engine::Component>> components
        = Object().GetComponentsInChildren<Engine::Component>(true);
    for (const Engine::Ref<Engine::Component>& component : components) {
        if (!component || dynamic_cast<Window*>(component.Get()))
            continue;
        if (auto* element = dynamic_cast<IInitializableUI*>(component.Get()))
            element->OnInitializeUI();
    }
}
