#pragma once

#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"

/// The window over the game scene: the controls and the player's panels sit in it. It opens when
/// the game scene becomes active while the loading window is not shown.
class GameWindow final : public WindowSingleton<GameWindow> {
public:
    static void Describe(Engine::TypeBuilder<GameWindow>& type) { type.template Base<WindowSingleton<GameWindow>>(); }

protected:
    void OnInitialize() override;

private:
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
};
