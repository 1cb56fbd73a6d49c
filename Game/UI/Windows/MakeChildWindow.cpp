/*
 * Sends the request for a child with a fixed default name through the input event, then returns to
 * the game window without waiting for an answer.
 */
#include "Game/UI/Windows/MakeChildWindow.h"

#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"

void MakeChildWindow::Describe(Engine::TypeBuilder<MakeChildWindow>& type)
{
    type.template Base<WindowSingleton<MakeChildWindow>>();
    type.Operation("MakeChild", &MakeChildWindow::MakeChild);
    type.Operation("Back", &MakeChildWindow::Back);
}

void MakeChildWindow::MakeChild()
{
    Kestrum::Input::FireMakeChildPressed(defaultChildName);
    Back();
}

void MakeChildWindow::Back()
{
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}
