#pragma once

#include "Game/UI/Common/Window.h"

/// Offers a child under the default name; the family controller decides whether one is made.
class MakeChildWindow final : public WindowSingleton<MakeChildWindow> {
public:
    static void Describe(Engine::TypeBuilder<MakeChildWindow>& type);

    static constexpr const char* defaultChildName = "Child";

    /// Asks for a child named "Child", then returns to the game window.
    void MakeChild();
    /// Back to the game window without a child.
    void Back();

protected:
    void OnInitialize() override { }
};
