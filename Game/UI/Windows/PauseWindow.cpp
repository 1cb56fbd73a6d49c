/*
 * Leaves the pause either by opening the game window directly or by firing an input event and
 * leaving the scene change to whoever listens for it.
 */
#include "Game/UI/Windows/PauseWindow.h"

#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"

void PauseWindow::Describe(Engine::TypeBuilder<PauseWindow>& type)
{
    type.template Base<WindowSingleton<PauseWindow>>();
    type.Operation("Back", &PauseWindow::Back);
    type.Operation("ToMainMenu", &PauseWindow::ToMainMenu);
}

void PauseWindow::Back()
{
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}

void PauseWindow::ToMainMenu() { Kestrum::Input::FireToMainMenuPressed(); }
