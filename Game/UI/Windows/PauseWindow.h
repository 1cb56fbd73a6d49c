#pragma once

#include "Game/UI/Common/Window.h"

/// The game stands still behind it; it leads back to the game or to the main menu.
class PauseWindow final : public WindowSingleton<PauseWindow> {
public:
    static void Describe(Engine::TypeBuilder<PauseWindow>& type);

    void Back();
    /// The scene controller makes the menu scene active; the menu window opens there.
    void ToMainMenu();

protected:
    void OnInitialize() override { }
};
