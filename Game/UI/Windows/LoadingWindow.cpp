/*
 * Shows a loading title while background work runs and decides which window follows. The scene
 * events open it for the game scene and hand over to the game window through CompleteLoading().
 * The two explicit openings record the window they came from and rely on OnFrame(), which polls
 * IsBusy() and goes back once nothing is running.
 */
#include "Game/UI/Windows/LoadingWindow.h"

#include "Engine/Localisation/LocalisedText.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/SocialPlatformManager.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/MenuWindow.h"

void LoadingWindow::Describe(Engine::TypeBuilder<LoadingWindow>& type)
{
    type.template Base<WindowSingleton<LoadingWindow>>();
    type.Field("loadingTitle", &LoadingWindow::loadingTitle);
    type.Field("gameLoadingTerm", &LoadingWindow::gameLoadingTerm);
    type.Field("cloudSyncTerm", &LoadingWindow::cloudSyncTerm);
    type.Operation("OpenOnPlayWhileAuthorize", &LoadingWindow::OpenOnPlayWhileAuthorize);
    type.Operation("OpenOnCloudSync", &LoadingWindow::OpenOnCloudSync);
}

void LoadingWindow::OnInitialize()
{
    SceneController::changeActiveSceneEvent.Add(this, &LoadingWindow::OnChangeActiveScene);
    SceneController::sceneLoadingEvent.Add(this, &LoadingWindow::OnSceneLoading);
}

void LoadingWindow::OnDestroy()
{
    SceneController::changeActiveSceneEvent.Remove(this, &LoadingWindow::OnChangeActiveScene);
    SceneController::sceneLoadingEvent.Remove(this, &LoadingWindow::OnSceneLoading);
}

void LoadingWindow::OpenOnPlayWhileAuthorize()
{
    // Read before Open(), after which the current window may be this one and the way back would be
    // lost.
    prevWindow = CurWindow();
    SetTitle(gameLoadingTerm);
    Open();
}

void LoadingWindow::OpenOnCloudSync()
{
    prevWindow = CurWindow();
    SetTitle(cloudSyncTerm);
    Open();
}

void LoadingWindow::CompleteLoading()
{
    // Scene changes also arrive while this window is hidden; without the check each of them would
    // bring up the game window.
    if (!IsOpened())
        return;
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}

void LoadingWindow::OnChangeActiveScene(SceneController::SceneType) { CompleteLoading(); }

void LoadingWindow::OnSceneLoading(SceneController::SceneType sceneType)
{
    if (sceneType != SceneController::SceneType::Game)
        return;
    SetTitle(gameLoadingTerm);
    Open();
}

void LoadingWindow::SetTitle(const std::string& term)
{
    if (loadingTitle)
        loadingTitle->SetTerm(term);
}

bool LoadingWindow::IsBusy()
{
    const Engine::Ref<SocialPlatformManager> social = SocialPlatformManager::Instance();
    const Engine::Ref<SceneController> sceneController = SceneController::Instance();
    const Engine::Ref<SaveManager> save = SaveManager::Instance();
    // Saving counts here but not in MenuWindow::IsPlayBlocked(), so this window can go on waiting
    // for a save that does not hold up play.
    return (social && social->IsAuthenticating()) || (sceneController && sceneController->IsSceneLoading())
        || (save && (save->IsSaving() || save->IsLoading() || save->IsCloudServicesInitializing()));
}

void LoadingWindow::OnFrame()
{
    if (!IsOpened() || IsBusy())
        return;
    // If the window was opened while already current, prevWindow is this window itself and
    // reopening it would lead nowhere. The menu is used then, as it is when no window was
    // recorded.
    if (prevWindow && prevWindow.Get() != this)
        prevWindow->Open();
    else if (const Engine::Ref<MenuWindow> menuWindow = MenuWindow::Instance())
        menuWindow->Open();
}
