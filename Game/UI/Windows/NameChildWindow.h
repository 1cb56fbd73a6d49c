#pragma once

#include "Engine/Core/Ref.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class InputField;
} // namespace Engine

/// Asks for a child under the name the player types; the field starts empty at every showing.
class NameChildWindow final : public WindowSingleton<NameChildWindow> {
public:
    static void Describe(Engine::TypeBuilder<NameChildWindow>& type);

    /// Nothing while the field is empty; otherwise asks for a child of that name and returns to the game.
    void CompleteNameChild();
    /// Back to the game window without a child.
    void Back();

    Engine::Ref<Engine::InputField> inputField;

protected:
    void OnInitialize() override { }

private:
    void OnEnable() override;
};
