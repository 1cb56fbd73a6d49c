/*
 * Takes a typed name for a child and sends it through the same input event that MakeChildWindow
 * fires with its default name.
 */
#include "Game/UI/Windows/NameChildWindow.h"

#include "Engine/Canvas/InputField.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"

void NameChildWindow::Describe(Engine::TypeBuilder<NameChildWindow>& type)
{
    type.template Base<WindowSingleton<NameChildWindow>>();
    type.Field("inputField", &NameChildWindow::inputField);
    type.Operation("CompleteNameChild", &NameChildWindow::CompleteNameChild);
    type.Operation("Back", &NameChildWindow::Back);
}

void NameChildWindow::OnEnable()
{
    // Clears the name left from an earlier showing, which could otherwise be submitted again.
    if (inputField)
        inputField->SetText("");
}

void NameChildWindow::CompleteNameChild()
{
    // An empty name sends nothing and leaves the window open for typing.
    if (!inputField || inputField->GetText().empty())
        return;
    Kestrum::Input::FireMakeChildPressed(inputField->GetText());
    Back();
}

void NameChildWindow::Back()
{
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}
