#pragma once

#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"

/// A new player's first screen: is the cat a tom or a queen? Then the main menu, for good.
class GenderWindow final : public WindowSingleton<GenderWindow> {
public:
    static void Describe(Engine::TypeBuilder<GenderWindow>& type);

    void ChooseGender(bool isMaleGender);

protected:
    void OnInitialize() override;

private:
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
};
