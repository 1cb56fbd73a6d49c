#pragma once

#include "Game/UI/Common/Window.h"

/// The settings page of the menu. Its controls are settings components of their own; the window
/// only leads back to the menu.
class SettingsWindow final : public WindowSingleton<SettingsWindow> {
public:
    static void Describe(Engine::TypeBuilder<SettingsWindow>& type);

    void CloseWindow();

protected:
    void OnInitialize() override { }
};
