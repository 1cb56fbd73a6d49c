/*
 * Leads back to the menu window; both registered operations end in the same Back, which does
 * nothing while there is no menu window instance.
 */
#include "Game/UI/Windows/SettingsWindow.h"

#include "Game/UI/Windows/MenuWindow.h"

void SettingsWindow::Describe(Engine::TypeBuilder<SettingsWindow>& type)
{
    type.template Base<WindowSingleton<SettingsWindow>>();
    type.Operation("Back", &SettingsWindow::Back);
    type.Operation("CloseWindow", &SettingsWindow::CloseWindow);
}

void SettingsWindow::Back()
{
    if (const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance())
        menuWindow->Open();
}
