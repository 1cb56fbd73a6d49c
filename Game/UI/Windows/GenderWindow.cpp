/*
 * Asks for the cat's gender in the menu scene until one has been chosen, then passes on to the
 * main menu. Scene changes decide when the window opens, and ChooseGender records the answer that
 * keeps it from opening again.
 */
#include "Game/UI/Windows/GenderWindow.h"

#include "Game/Kestrum/Input.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/UI/Windows/MenuWindow.h"

void GenderWindow::Describe(Engine::TypeBuilder<GenderWindow>& type)
{
    type.template Base<WindowSingleton<GenderWindow>>();
    type.Operation("ChooseGender", &GenderWindow::ChooseGender);
}

void GenderWindow::OnInitialize()
{
    SceneController::changeActiveSceneEvent.Add(this, &GenderWindow::OnChangeActiveScene);
    if (const Engine::Ref<SceneController> sceneController = SceneController::Instance())
        OnChangeActiveScene(sceneController->CurActiveScene());
}

void GenderWindow::OnDestroy()
{
    SceneController::changeActiveSceneEvent.Remove(this, &GenderWindow::OnChangeActiveScene);
}

void GenderWindow::OnChangeActiveScene(SceneController::SceneType newActiveScene)
{
    if (newActiveScene != SceneController::SceneType::Menu)
        return;
    const Engine::Ref<Window> current = CurWindow();
    // The banner keeps its place if it is current. Testing current first stops two null pointers
    // from counting as a match.
    if (current && current.Get() == BannerWindow::Instance().Get())
        return;
    if (!GameConfigManager::Instance()->isGenderChoosed)
        Open();
}

void GenderWindow::ChooseGender(bool isMaleGender)
{
    // The gender and the flag are stored before the event fires, so its handlers already see the
    // new choice.
    PlayerManager::Instance()->gender
        = isMaleGender ? FamilyManager::GenderType::Male : FamilyManager::GenderType::Female;
    GameConfigManager::Instance()->isGenderChoosed = true;
    Kestrum::Input::FireChangeGenderPressed();
    if (const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance())
        menuWindow->Open();
}
