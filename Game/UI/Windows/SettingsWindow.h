#pragma once

#include "Game/UI/Common/Window.h"

/// The settings page of the menu. Its controls are widgets and setting components of their own;
/// the window only leads back to the menu.
class SettingsWindow final : public WindowSingleton<SettingsWindow> {
public:
    static void Describe(Engine::TypeBuilder<SettingsWindow>& type);

    /// Opens the menu window.
    void Back();
    void CloseWindow() { Back(); }

protected:
    void OnInitialize() override { }
};
