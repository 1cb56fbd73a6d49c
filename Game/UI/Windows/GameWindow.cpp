/*
 * Opens the game window when the game scene becomes active, unless the loading window is open.
 */
#include "Game/UI/Windows/GameWindow.h"

#include "Game/UI/Windows/LoadingWindow.h"

void GameWindow::OnInitialize()
{
    SceneController::changeActiveSceneEvent.Add(this, &GameWindow::OnChangeActiveScene);
    // The event reports only later changes, so a scene that is already active is handled here.
    if (const Engine::Ref<SceneController> sceneController = SceneController::Instance())
        OnChangeActiveScene(sceneController->CurActiveScene());
}

void GameWindow::OnDestroy() { SceneController::changeActiveSceneEvent.Remove(this, &GameWindow::OnChangeActiveScene); }

void GameWindow::OnChangeActiveScene(SceneController::SceneType newActiveScene)
{
    if (newActiveScene != SceneController::SceneType::Game)
        return;
    const Engine::Ref<LoadingWindow> loadingWindow = LoadingWindow::Instance();
    // An absent loading window counts as not open.
    if (!loadingWindow || !loadingWindow->IsOpened())
        Open();
}
